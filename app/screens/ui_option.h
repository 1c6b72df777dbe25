#pragma once
// The settings dialog of the game screen: the suit count of new games (a change, once confirmed,
// starts a new game), hints, left hand, restricted deal, sound, music, notifications, the
// orientation, and the language picker and games service buttons. Every change goes through the
// settings store; the dialog then posts the change or calls the service it concerns.
#include "app/screens/view_names.h"
#include "app/ui/ui_dialog.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Node;
class Toggle;
}  // namespace engine

namespace app {

class ToggleGroupExtension;
class UIMessageBox;

class UIOption : public UIDialog {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIOption;
  static constexpr std::string_view SUIT_CHANGED_KEY = "option.suitChanged";
  static constexpr std::string_view SETTING_DEAL_EVENT = "Setting_Deal";
  static constexpr std::string_view SETTING_ORIENTATION_EVENT = "Setting_Orientation";
  static constexpr std::string_view SETTING_SUIT_EVENT = "Setting_Suit";

  engine::Weak<engine::Toggle> hintToggle;
  engine::Weak<engine::Toggle> musicToggle;
  engine::Weak<engine::Toggle> soundToggle;
  engine::Weak<engine::Toggle> leftHandToggle;
  engine::Weak<engine::Toggle> restrictedDealToggle;
  engine::Weak<engine::Toggle> notificationToggle;
  engine::Weak<engine::Toggle> skipWinAnimToggle;  // shown by no operation
  engine::Weak<ToggleGroupExtension> colorCountToggle;
  engine::Weak<ToggleGroupExtension> orientationToggle;
  engine::Weak<engine::Button> languageButton;
  engine::Weak<engine::Button> leaderboardButton;
  engine::Weak<engine::Button> achementButton;
  engine::Weak<engine::Button> quitGameButton;
  engine::Weak<engine::Button> removeAdsButton;
  engine::Weak<engine::Node> quitGameCell;
  engine::Weak<engine::Node> removeAdsCell;
  engine::Weak<engine::Node> giftIcon;  // the kit's gift icon; none in this build

  bool newGameOnClose = false;

  void Init() override;
  void Refresh() override;
  void OnClose() override;

  // The suit choice switched to index v (0, 1, 2 = one, two, four suits).
  void OnSuitChosen(int v);
  // The suit count as the analytics event carries it: "2" for 1, "4" for 2, else "1".
  static std::string_view SuitEventValue(int v);

 private:
  void AddListeners();
  void ConfirmSuitChange(int v);
  // The box closed without an answer (the back key): the stored choice shows again.
  // Takes no handle as a parameter: g++ 12 mishandles class-type coroutine parameters made from
  // temporaries (a double release at the routine's end), so the box is a member.
  engine::Routine CancelUnansweredSuitBox(int stored);
  bool suitAnswered_ = false;
  engine::Weak<UIMessageBox> suitBox_;
};

// "Prefabs/UIOption"
void RegisterUIOptionTemplate();

}  // namespace app
