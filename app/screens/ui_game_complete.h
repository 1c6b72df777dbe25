#pragma once
// The dialog of a won game: score, moves, time, the best score and today's best; then a new game,
// or for a daily game the calendar, where the day's crown or a month's medal is awarded.
#include "app/screens/ud_game_score.h"
#include "app/ui/ui_view.h"
#include "engine/scene/weak.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace kit {
class UIGiftIcon;
}

namespace app {

class DataDaily;

class UIGameComplete : public UIView {
 public:
  static constexpr std::string_view VIEW_NAME = "UIGameComplete";
  // The solved days before this win that earn a medal with it: the 10th and the 20th day.
  static constexpr int FIRST_MEDAL_COUNT = 9;
  static constexpr int SECOND_MEDAL_COUNT = 19;
  static constexpr int FIRST_MEDAL = 0;
  static constexpr int SECOND_MEDAL = 1;
  static constexpr int MONTH_MEDAL = 2;

  engine::Weak<engine::Text> scoreText;
  engine::Weak<engine::Text> moveText;
  engine::Weak<engine::Text> timeText;
  engine::Weak<engine::Text> recordScoreText;
  engine::Weak<engine::Text> todayText;
  engine::Weak<engine::Button> newGameButton;
  engine::Weak<engine::Button> removeAdsButton;
  engine::Weak<engine::Button> dailyCompleteButton;
  engine::Weak<engine::Node> nomalBtns;
  engine::Weak<engine::Node> dailyBtns;
  engine::Weak<kit::UIGiftIcon> giftIcon;
  UDDaily dailyData;

  void Init() override;
  void Active() override;
  void Refresh() override;
  void Hide() override;

  // The medal and crown rule for a daily win on `date` with `score`; stores the day's score
  // unless the day was solved before.
  static UDDaily CheckDailyMedal(DataDaily& daily, const engine::LocalDateTime& date, int score);

  void OnNewGameClick();
  void OnDailyCompleteClick();

 private:
  static void StartNewGame(bool withInterstitial);
  const UDGameScore* Result() const { return DataAs<UDGameScore>(); }
};

// "Prefabs/UIGameComplete"
void RegisterUIGameCompleteTemplate();

}  // namespace app
