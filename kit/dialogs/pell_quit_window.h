#pragma once
// The plain quit window: "Exit" sends the app to the background, "Cancel" only closes.
#include <string_view>

#include "kit/dialogs/pell_float_dialog.h"

namespace kit {

class PellQuitWindow : public PellFloatDialog {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "PellQuitWindow";
  // its texts in the kit's text table
  static constexpr std::string_view TITLE_KEY = "quit.title";
  static constexpr std::string_view MESSAGE_KEY = "quit.message";
  static constexpr std::string_view EXIT_KEY = "quit.exit";
  static constexpr std::string_view CANCEL_KEY = "Cancel";

  void Exit();
  void Cancel();
};

}  // namespace kit
