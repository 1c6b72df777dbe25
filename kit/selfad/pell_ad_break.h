#pragma once
// The plain ad-break view shown around some interstitials; its look is all in "PellAdBreak".
#include <string_view>

#include "kit/dialogs/pell_float_dialog.h"

namespace kit {

class PellAdBreak : public PellFloatDialog {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "PellAdBreak";
};

}  // namespace kit
