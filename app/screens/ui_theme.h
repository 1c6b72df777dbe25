#pragma once
// Previews of the chosen backdrop, card face and card back, each opening its picker. The previews
// follow a picker's choice also while this dialog is shown beneath it.
#include "app/screens/view_names.h"
#include "app/ui/ui_dialog.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace app {

class UITheme : public UIDialog {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UITheme;
  // the front preview: the king (13) of spades (3) in the chosen style
  static constexpr const char* FRONT_PREVIEW_FORMAT = "card_s{0}_{1}_{2}";
  static constexpr int PREVIEW_SUIT = 3;
  static constexpr int PREVIEW_RANK = 13;

  engine::Weak<engine::Image> backdropImage;
  engine::Weak<engine::Image> frontStyleImage;
  engine::Weak<engine::Image> backStyleImage;
  engine::Weak<engine::Button> backdropButton;
  engine::Weak<engine::Button> frontStyleButton;
  engine::Weak<engine::Button> backStyleButton;

  void Init() override;
  void Refresh() override;

  void ShowBackdrop();
  void ShowCardBack();
  void ShowCardFront();
};

// "Prefabs/UITheme"
void RegisterUIThemeTemplate();

}  // namespace app
