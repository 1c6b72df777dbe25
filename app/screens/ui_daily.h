#pragma once
// The daily challenge calendar: the current month or the one before it, a day's details with Play
// or Replay, the crown total and the month's way to its three medals. Shown with a UDDaily after a
// won daily game, it plays that award first.
#include <vector>

#include "app/screens/ud_game_score.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_dialog.h"
#include "engine/core/wall_clock.h"
#include "engine/routine/routine.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Image;
class LayoutGroup;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace app {

class DataDaily;
class UIDailyDayItem;
class UIGetCrown;
class UIGetMedal;
class UIMedalTipBox;

class UIDaily : public UIDialog {
 public:
  static constexpr std::string_view VIEW_NAME = ViewNames::UIDaily;
  static constexpr int ROWS = 6;
  static constexpr int COLUMNS = 7;
  static constexpr int FIRST_MEDAL_DAYS = 10;
  static constexpr int SECOND_MEDAL_DAYS = 20;
  static constexpr double AWARD_OVERLAY_SECONDS = 3.0;
  static constexpr double AWARD_CROWN_SECONDS = 1.0;
  static constexpr std::string_view MONTH_KEY_FORMAT = "Month_{0}";
  static constexpr std::string_view SOLVED_OPEN = "<color=#6D5746FF>";
  static constexpr std::string_view SOLVED_CLOSE = " </color>";
  static constexpr std::string_view UNSOLVED_OPEN = "<color=#ff001e>";
  static constexpr std::string_view UNSOLVED_CLOSE = "</color>";

  // ---- set in the template ------------------------------------------------------------------
  engine::Weak<engine::Node> horizontalLayout;
  engine::Weak<engine::Node> verticalLayout;
  std::vector<engine::Weak<engine::Node>> layoutTrans;
  engine::Weak<engine::Node> calendarBackground;
  engine::Weak<engine::Node> calendarGrid;
  engine::Weak<engine::Button> nextMonthButton;
  engine::Weak<engine::Button> preMonthButton;
  engine::Weak<engine::Text> monthTitleText;
  engine::Weak<engine::Text> statisticsTitleText;
  engine::Weak<engine::Text> statisticsStateText;
  engine::Weak<engine::Text> statisticsTotalText;
  std::vector<engine::Weak<engine::Image>> statisticsStateImages;
  engine::Weak<engine::Button> replayButton;
  engine::Weak<engine::Button> playButton;
  engine::Weak<engine::Text> medalDaysText;
  engine::Weak<engine::Slider> medalSlider;
  std::vector<engine::Weak<engine::Node>> medalCompleteIcon;
  engine::Weak<UIGetCrown> getCrownAnim;
  engine::Weak<UIGetMedal> getMetalAnim;
  std::vector<engine::Weak<UIMedalTipBox>> medalTipBoxList;
  std::vector<engine::Weak<engine::Node>> medalTipBgList;

  // ---- the calendar's own -------------------------------------------------------------------
  std::vector<engine::Weak<UIDailyDayItem>> dayItems;
  engine::Weak<UIDailyDayItem> selectedItem;
  DataDaily* dataDaily = nullptr;

  void Init() override;
  void Refresh() override;
  void Layout() override;
  void Hide() override;
  UIMode GetUIMode() const override { return UIMode::None; }

  void OnTapedView() { HideMedalTipBoxes(); }
  void ShowCurrentMonth();
  void ShowPreviousMonth();
  void ShowMonthCalendar(int year, int month);
  void SelectDayItem(UIDailyDayItem* cell);
  void OnDayItemClick(engine::Node& cell);
  void ShowDayDetails(int year, int month, int day);
  void ShowMedalProgress(int year, int month);
  void PlaySelectedDay();
  void ReplaySelectedDay();
  void HideMedalTipBoxes();
  // The tip box of a medal, opened by the medal's own button.
  void OpenMedalTipBox(int medal);

 private:
  void CreateDayItems();
  void AddListeners();
  void ShowRememberedMonth();
  void StartSelectedDay();
  bool ShowsMonthOf(const engine::LocalDateTime& date) const;
  UIDailyDayItem* AwardCell(const engine::LocalDateTime& date) const;
  engine::Routine DoShowDailyWinMedalAni(engine::LocalDateTime date, int index);
  engine::Routine DoShowUIDailyWinCrownAni(engine::LocalDateTime date);
  // Both awards: the overlay for a while, then the crown appearing on the day, then the month again.
  static constexpr int CROWN_AWARD = -1;  // else the medal's index
  engine::Routine ShowAward(engine::LocalDateTime date, int medal);
  void ShowAwardOverlay(int medal, bool show);
  int lastShownYear_ = 0;
  int lastShownMonth_ = 0;
};

// "Prefabs/UIDaily" and "Prefabs/UIDailyDayItem"
void RegisterUIDailyTemplates();

}  // namespace app
