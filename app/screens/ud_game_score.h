#pragma once
// The result of a won game, built by the flow director for the game-complete dialog.
#include <string>

#include "core/play/game_state.h"
#include "engine/core/wall_clock.h"

namespace app {

struct UDGameScore {
  int score = 0;
  int steps = 0;
  std::string time;   // the play time as text
  int record = 0;     // best score of this suit count, this game included
  int today = 0;      // today's best score, this game included
  int difficulty = 1; // suit count: 1, 2 or 4
  core::GameType type = core::GameType::Normal;
  engine::LocalDateTime date;  // the daily deal's day; a normal game's start
  int totalWin = 0;   // games won over all suit counts, this one included

  // "UDGameScore : Daily date : 5/7/2024 00:00:00"
  std::string ToString() const;
};

// "5/7/2024 00:00:00": a date's text in log lines.
std::string DateText(const engine::LocalDateTime& date);

// The daily calendar's award record, built by the game-complete dialog after a daily win.
struct UDDaily {
  static constexpr int NO_MEDAL = -1;
  bool showMedalAnim = false;
  int showMedalIndex = 0;  // 0: ten solved days, 1: twenty, 2: the whole month; NO_MEDAL: none
  bool showCrownAnim = false;
  engine::LocalDateTime date;  // the day won, at midnight
};

}  // namespace app
