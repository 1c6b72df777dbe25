#pragma once
// The home screen: shown when start-up ends and from the pause dialog. New game, continue (when a
// game is under way) and the daily challenge, in a portrait and a landscape arrangement, with the
// statistics and the small options dialog in the corners.
#include "app/screens/view_names.h"
#include "app/ui/ui_view.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace app {

class UIHome : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIHome;

  engine::Weak<engine::Node> verticalGo;
  engine::Weak<engine::Node> horizontalGo;
  engine::Weak<engine::Button> startBtn;
  engine::Weak<engine::Button> continueBtn;
  engine::Weak<engine::Button> dailyBtn;
  engine::Weak<engine::Button> startBtn_horizontal;
  engine::Weak<engine::Button> continueBtn_horizontal;
  engine::Weak<engine::Button> dailyBtn_horizontal;
  engine::Weak<engine::Button> statisticsBtn;
  engine::Weak<engine::Button> settingBtn;
  // the table's backdrop behind the home screen
  engine::Weak<engine::Image> backdrop;

  void Init() override;
  void Refresh() override;
  void Layout() override;

  void OnStartClick();
  void OnContinueClick();
  void OnDailyClick();
  void OnStatisticsClick();
  void OnSettingClick();
};

// "Prefabs/UIHome"
void RegisterUIHomeTemplate();

}  // namespace app
