/*
 * Fills a fixed grid of day cells with one month of the daily challenge and keeps one day selected
 * for Play or Replay. Init binds the player's daily record and builds the cells, and Refresh then
 * draws a month and starts an award if one was passed in. Every redraw goes through
 * ShowMonthCalendar, which stores the shown month in the record, so a later opening returns to it.
 * Selecting a cell fills the details panel, and starting a day reads its date back from the
 * selected cell.
 */
#include "app/screens/ui_daily.h"

#include <string>

#include <fmt/format.h>

#include "app/audio/i18n_manager.h"
#include "app/records/data_daily.h"
#include "app/records/player_manager.h"
#include "app/screens/deal_request.h"
#include "app/screens/ui_daily_parts.h"
#include "core/bus/msg_type.h"
#include "core/res/res_manager.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace app {
namespace {

std::string MonthName(int month) {
  const I18NManager& i18n = I18NManager::Instance();
  // Month 5 gives the key "Month_5". The format is a named constant handed over as a runtime
  // string, so a bad pattern would surface only when this runs.
  return i18n.Localize(fmt::format(fmt::runtime(UIDaily::MONTH_KEY_FORMAT), month));
}

void SetShown(const engine::Weak<engine::Button>& b, bool on) {
  if (b) b->node().SetActive(on);
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UIDaily::Init() {
  UIDialog::Init();
  dataDaily = &PlayerManager::Instance().GetDataDaily();
  CreateDayItems();
  AddListeners();
}

void UIDaily::CreateDayItems() {
  if (!calendarGrid) return;
  // Six rows are needed: a 31-day month with first = 6 ends in cell 36, beyond the 35 cells of
  // five rows.
  for (int i = 0; i < ROWS * COLUMNS; ++i) {
    engine::Node* n = core::ResManager::Load(UIDailyDayItem::TEMPLATE, calendarGrid.Get());
    auto* cell = n ? n->GetComponent<UIDailyDayItem>() : nullptr;
    // A failed load ends the loop, so dayItems may hold fewer than 42 cells. Code that indexes it
    // checks its size first.
    if (!cell) break;
    n->SetActive(true);
    cell->onItemClick = [this](engine::Node& cellNode) { OnDayItemClick(cellNode); };
    cell->Clear();
    dayItems.push_back(cell);
  }
}

void UIDaily::AddListeners() {
  // Both arrows work from today's date, not from the month on screen, so the calendar moves
  // between just two months.
  if (nextMonthButton) nextMonthButton->onClick.AddListener([this] { ShowCurrentMonth(); });
  if (preMonthButton) preMonthButton->onClick.AddListener([this] { ShowPreviousMonth(); });
  if (playButton) playButton->onClick.AddListener([this] { PlaySelectedDay(); });
  if (replayButton) replayButton->onClick.AddListener([this] { ReplaySelectedDay(); });
}

// ---- showing ------------------------------------------------------------------------------------

void UIDaily::Refresh() {
  if (getCrownAnim) getCrownAnim->Hide();
  if (getMetalAnim) getMetalAnim->Hide();
  // The month is drawn before an award starts, because the award looks up its cell by the date
  // this drawing puts there.
  ShowRememberedMonth();
  const UDDaily* award = DataAs<UDDaily>();
  if (!award) return;
  // The medal takes precedence: with both flags set, the crown overlay is not played.
  if (award->showMedalAnim) {
    StartRoutine(DoShowDailyWinMedalAni(award->date, award->showMedalIndex));
  } else if (award->showCrownAnim) {
    StartRoutine(DoShowUIDailyWinCrownAni(award->date));
  }
}

void UIDaily::ShowRememberedMonth() {
  // Zero in either field means that no month has been remembered yet.
  if (dataDaily && dataDaily->showingYear != 0 && dataDaily->showingMonth != 0) {
    ShowMonthCalendar(dataDaily->showingYear, dataDaily->showingMonth);
  } else {
    ShowCurrentMonth();
  }
}

void UIDaily::ShowCurrentMonth() {
  SetShown(nextMonthButton, false);
  SetShown(preMonthButton, true);
  const engine::LocalDateTime today = engine::WallClock::Now();
  ShowMonthCalendar(today.year, today.month);
}

void UIDaily::ShowPreviousMonth() {
  SetShown(nextMonthButton, true);
  SetShown(preMonthButton, false);
  const engine::LocalDateTime today = engine::WallClock::Now();
  // January steps back into the year before: from January 2024 to December 2023.
  if (today.month == 1) {
    ShowMonthCalendar(today.year - 1, DataDaily::MONTHS_PER_YEAR);
  } else {
    ShowMonthCalendar(today.year, today.month - 1);
  }
}

// Draws a month into the cells and chooses the selected day. The loop selects each unsolved
// playable day in turn, so the latest one wins. Cells outside the month are cleared.
void UIDaily::ShowMonthCalendar(int year, int month) {
  engine::Log::Info("ShowMonthCalendar year = " + std::to_string(year) + " , month " + std::to_string(month));
  if (!dataDaily) return;
  dataDaily->showingYear = year;
  dataDaily->showingMonth = month;
  // Another month: the old selection would hold a date of that month under a cell of this one.
  if ((year != lastShownYear_ || month != lastShownMonth_) && selectedItem) {
    selectedItem->SetSelected(false);
    selectedItem.Reset();
  }
  lastShownYear_ = year;
  lastShownMonth_ = month;
  if (monthTitleText) monthTitleText->SetText(MonthName(month));
  const int n = DataDaily::DaysInMonth(year, month);
  if (statisticsTitleText) statisticsTitleText->SetText(std::to_string(n));
  const int first = DataDaily::Weekday(year, month, 1);
  const engine::LocalDateTime today = engine::WallClock::Now();
  const bool thisMonth = year == today.year && month == today.month;
  // Index of the last playable cell. With first = 3 and today the 10th, it is 12, and cell 12
  // shows day 12 - 3 + 1 = 10. An earlier month of 30 days would give 32, its final day.
  const int last = first + (thisMonth ? today.day : n) - 1;
  ShowMedalProgress(year, month);

  for (int i = 0; i < int(dayItems.size()); ++i) {
    UIDailyDayItem* cell = dayItems[size_t(i)].Get();
    if (!cell) continue;
    if (i < first || i >= first + n) {
      cell->Clear();
      continue;
    }
    const int d = i - first + 1;
    cell->Show(true);
    cell->ShowNewTip(false);
    cell->Set(year, month, d, false, false, i <= last);
    // Must precede SelectDayItem, which refuses a cell that is not clickable. This is also what
    // keeps coming days, which have no score, from being selected.
    cell->SetClickable(i <= last);
    if (dataDaily->GetScore(year, month, d) <= 0) {
      SelectDayItem(cell);
    } else {
      cell->ShowCrown(true, false);
    }
  }
  if (thisMonth && !dataDaily->Solved(today.year, today.month, today.day) && last < int(dayItems.size())) {
    if (UIDailyDayItem* cell = dayItems[size_t(last)].Get()) {
      // Takes off only the mark, to make way for the "new" sign. selectedItem is untouched, so
      // Play still starts the selected day.
      cell->SetSelected(false);
      cell->ShowNewTip(true);
    }
  }
  // Reached without a selection when no playable day is unsolved; the last playable day is then
  // taken.
  if (!selectedItem && last >= 0 && last < int(dayItems.size())) SelectDayItem(dayItems[size_t(last)].Get());
}

// Tip boxes close even when the cell is refused. The details come from the date stored in the
// cell, so Set must have run on it before.
void UIDaily::SelectDayItem(UIDailyDayItem* cell) {
  HideMedalTipBoxes();
  if (!cell || !cell->clickable) return;
  if (selectedItem) selectedItem->SetSelected(false);
  selectedItem = cell;
  cell->SetSelected(true);
  ShowDayDetails(cell->year, cell->month, cell->day);
}

void UIDaily::OnDayItemClick(engine::Node& cell) {
  if (IsClosing()) return;
  SelectDayItem(cell.GetComponent<UIDailyDayItem>());
}

void UIDaily::ShowDayDetails(int year, int month, int day) {
  if (!dataDaily) return;
  const int score = dataDaily->GetScore(year, month, day);
  // A score of zero or less counts as unsolved, the same test the month drawing uses.
  const bool solved = score > 0;
  if (statisticsTitleText) statisticsTitleText->SetText(MonthName(month) + " " + std::to_string(day));
  if (statisticsTotalText) statisticsTotalText->SetText(std::to_string(dataDaily->totalCrown()));
  const I18NManager& i18n = I18NManager::Instance();
  if (statisticsStateText) {
    statisticsStateText->SetText(
        solved ? std::string(SOLVED_OPEN) + i18n.Localize("daily.solved") + std::string(SOLVED_CLOSE)
               : std::string(UNSOLVED_OPEN) + i18n.Localize("daily.unsolved") + std::string(UNSOLVED_CLOSE));
  }
  SetShown(replayButton, solved);
  SetShown(playButton, !solved);
  for (size_t i = 0; i < statisticsStateImages.size(); ++i) {
    // Image 0 belongs to the unsolved state and image 1 to the solved one.
    if (statisticsStateImages[i]) statisticsStateImages[i]->node().SetActive(int(i) == (solved ? 1 : 0));
  }
}

void UIDaily::ShowMedalProgress(int year, int month) {
  if (!dataDaily) return;
  const int c = dataDaily->GetCompleteCount(year, month);
  const int n = DataDaily::DaysInMonth(year, month);
  // The third goal is the month's own length. In a 30-day month, 20 solved days light the first
  // two icons and put the slider at about 0.67.
  const int thresholds[] = {FIRST_MEDAL_DAYS, SECOND_MEDAL_DAYS, n};
  for (size_t i = 0; i < medalCompleteIcon.size() && i < std::size(thresholds); ++i) {
    if (medalCompleteIcon[i]) medalCompleteIcon[i]->SetActive(c >= thresholds[i]);
  }
  if (medalSlider) medalSlider->SetValue(float(c) / float(n));
  if (medalDaysText) medalDaysText->SetText(std::to_string(n));
}

void UIDaily::OpenMedalTipBox(int medal) {
  if (!dataDaily || medal < 0 || medal >= int(medalTipBoxList.size())) return;
  // Closing all boxes first leaves at most one open.
  HideMedalTipBoxes();
  const int year = dataDaily->showingYear, month = dataDaily->showingMonth;
  const int c = dataDaily->GetCompleteCount(year, month);
  const int goals[] = {FIRST_MEDAL_DAYS, SECOND_MEDAL_DAYS, DataDaily::DaysInMonth(year, month)};
  // The clamp keeps the index inside the three goals even if the template lists more boxes.
  const int goal = goals[std::min(medal, 2)];
  const I18NManager& i18n = I18NManager::Instance();
  // Medals count from 0 but their text keys from 1, so medal 1 reads "daily.medal2".
  const std::string state = i18n.Localize(fmt::format("daily.medal{0}", medal + 1)) + "\n" +
                            i18n.Localize(c >= goal ? "daily.achieved" : "daily.notAchieved");
  if (UIMedalTipBox* box = medalTipBoxList[size_t(medal)].Get()) {
    // Progress is capped at the goal: 12 solved days against a goal of 10 read "10/10".
    box->Show(state, fmt::format("{0}/{1}", std::min(c, goal), goal));
  }
}

// ---- playing ------------------------------------------------------------------------------------

void UIDaily::PlaySelectedDay() { StartSelectedDay(); }

void UIDaily::ReplaySelectedDay() {
  if (selectedItem) engine::Log::Info(selectedItem->ToString());
  StartSelectedDay();
}

void UIDaily::StartSelectedDay() {
  if (IsClosing()) return;  // one start per close
  UIDailyDayItem* cell = selectedItem.Get();
  // With no day selected the calendar just closes, without asking for a deal.
  if (!cell) {
    Hide();
    return;
  }
  engine::LocalDateTime date;
  date.year = cell->year;
  date.month = cell->month;
  date.day = cell->day;
  RequestDeal(core::MsgType::UI_Menu_DailyGame, date, this);
}

void UIDaily::Hide() {
  UIDialog::Hide();
  HideMedalTipBoxes();
}

void UIDaily::Layout() {
  HideMedalTipBoxes();
  // The parts change parents while the view is inactive; the group is laid out once they are in
  // place and the view is active again.
  node().SetActive(false);
  UIDialog::Layout();
  engine::Node* target = isLandscape ? horizontalLayout.Get() : verticalLayout.Get();
  // Without a container for this orientation the parts stay under their present parent.
  if (target) {
    for (auto& part : layoutTrans) {
      if (part) part->SetParent(target, false);
    }
  }
  node().SetActive(true);
  if (target) {
    if (auto* group = target->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) group->SetLayout();
  }
}

void UIDaily::HideMedalTipBoxes() {
  for (auto& box : medalTipBoxList) {
    if (box) box->Hide();
  }
}

// ---- awards -------------------------------------------------------------------------------------

bool UIDaily::ShowsMonthOf(const engine::LocalDateTime& date) const {
  return dataDaily && dataDaily->showingYear == date.year && dataDaily->showingMonth == date.month;
}

// Gives null when no cell holds the date, so callers must check the result.
UIDailyDayItem* UIDaily::AwardCell(const engine::LocalDateTime& date) const {
  for (const auto& cell : dayItems) {
    if (cell && cell->Equal(date)) return cell.Get();
  }
  return nullptr;
}

// Not a coroutine itself: it logs at once and hands back the routine made by ShowAward.
engine::Routine UIDaily::DoShowDailyWinMedalAni(engine::LocalDateTime date, int index) {
  engine::Log::Info("DoShowDailyWinMedalAni DateTime = " + DateText(date));
  return ShowAward(date, index);
}

engine::Routine UIDaily::DoShowUIDailyWinCrownAni(engine::LocalDateTime date) {
  engine::Log::Info("DoShowUIDailyWinCrownAni DateTime = " + DateText(date));
  return ShowAward(date, CROWN_AWARD);
}

void UIDaily::ShowAwardOverlay(int medal, bool show) {
  if (medal == CROWN_AWARD) {
    if (getCrownAnim) show ? getCrownAnim->Show() : getCrownAnim->Hide();
  } else if (getMetalAnim) {
    show ? getMetalAnim->Show(medal) : getMetalAnim->Hide();
  }
}

// The date is taken by value because a coroutine keeps its parameters across waits, while a
// reference could outlive the award data it points to.
engine::Routine UIDaily::ShowAward(engine::LocalDateTime date, int medal) {
  // The month drawing has already put a crown on a solved day. It is swapped back for the number
  // so that the crown can appear after the overlay.
  if (UIDailyDayItem* cell = ShowsMonthOf(date) ? AwardCell(date) : nullptr) cell->ShowCrown(false, false);
  ShowAwardOverlay(medal, true);
  co_await engine::WaitSeconds(AWARD_OVERLAY_SECONDS);
  ShowAwardOverlay(medal, false);
  // Looked up again, since another month may have been drawn during the three-second wait. In that
  // case no cell is animated.
  if (UIDailyDayItem* cell = ShowsMonthOf(date) ? AwardCell(date) : nullptr) cell->ShowCrown(true, true);
  co_await engine::WaitSeconds(AWARD_CROWN_SECONDS);
  // Redraws the month on screen at this moment, which need not be the award's month.
  if (dataDaily) ShowMonthCalendar(dataDaily->showingYear, dataDaily->showingMonth);
}

}  // namespace app
