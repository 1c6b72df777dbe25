#pragma once
// The home screen's small options dialog: sound and notification switches, the language, the
// games service's screens, and the remove-ads and quit rows.
#include "app/screens/view_names.h"
#include "app/ui/ui_dialog.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Node;
class Text;
class Toggle;
}  // namespace engine

namespace app {

class UIHomeOption : public UIDialog {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIHomeOption;

  engine::Weak<engine::Toggle> soundToggle;
  engine::Weak<engine::Toggle> notificationToggle;
  engine::Weak<engine::Button> languageButton;
  engine::Weak<engine::Node> quitGameCell;
  engine::Weak<engine::Button> quitGameButton;
  engine::Weak<engine::Button> removeAdsButton;
  engine::Weak<engine::Button> leaderboardButton;
  engine::Weak<engine::Button> achementButton;
  // the language button's caption: the current language in its own tongue
  engine::Weak<engine::Text> languageText;

  void Init() override;
  void Refresh() override;
  void ShowLanguage();
  UIMode GetUIMode() const override { return UIMode::None; }
};

// "Prefabs/UIHomeOption"
void RegisterUIHomeOptionTemplate();

}  // namespace app
