#pragma once
// The player's statistics, one row per suit count, rebuilt at every show; a reset after a
// confirmation.
#include "app/screens/view_names.h"
#include "app/ui/ui_dialog.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Node;
class Text;
}  // namespace engine

namespace app {

class DataStatistics;
struct SuitStatistics;

class UIStatisticsItem : public engine::Behaviour {
 public:
  engine::Weak<engine::Text> suitTitleText;
  engine::Weak<engine::Text> gameTimeText;
  engine::Weak<engine::Text> winText;
  engine::Weak<engine::Text> continuousWinText;
  engine::Weak<engine::Text> winRateText;
  engine::Weak<engine::Text> bestStepText;
  engine::Weak<engine::Text> bestTimeText;
  engine::Weak<engine::Text> bestScoreText;
  engine::Weak<engine::Text> totalScoreText;

  void SetStatistics(const SuitStatistics& record);
  // "Suits: 2"
  static std::string SuitTitle(int difficulty);
};

class UIStatistics : public UIDialog {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIStatistics;
  static constexpr std::string_view ITEM_TEMPLATE = "Prefabs/UIStatisticsItem";
  // one row per suit count: stacked in portrait, side by side in landscape
  static constexpr engine::Vec2 PORTRAIT_ROW{612.f, 232.f};
  static constexpr engine::Vec2 LANDSCAPE_ROW{344.f, 430.f};

  engine::Weak<engine::Node> gridTrans;
  engine::Weak<engine::Button> resetButton;
  engine::Weak<engine::GridLayoutGroup> gridLayout;
  DataStatistics* dataStatistics = nullptr;  // the player's, kept for the run

  void Init() override;
  void Refresh() override;
  void Layout() override;
  UIMode GetUIMode() const override { return UIMode::None; }

  void ConfirmReset();
  void ResetStatistics();

 private:
  engine::Routine CreateItems();
};

// "Prefabs/UIStatistics" and "Prefabs/UIStatisticsItem"
void RegisterUIStatisticsTemplates();

}  // namespace app
