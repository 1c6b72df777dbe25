#pragma once
// Statistics per suit count (1, 2 and 4 suits), stored as one JSON object under
// "Player_Statistics": {"1": {...}, "2": {...}, "4": {...}}, members in declaration order.
#include <array>
#include <map>
#include <string>

namespace app {

struct SuitStatistics {
  int difficulty = 0;  // the suit count
  int gamePlayed = 0;
  int gameWin = 0;
  int winningStreak = 0;  // wins that directly followed a win; never lowered
  bool lastGameResult = false;
  int bestSteps = 0;  // 0 = none yet
  int bestScore = 0;
  int bestTime = 0;  // seconds; 0 = none yet
  int totalScore = 0;

  // "0%" before the first game, else the rate with two decimals and a "." ("66.67%").
  std::string WinRateText() const;
  bool operator==(const SuitStatistics&) const = default;
};

class DataStatistics {
 public:
  static constexpr std::array<int, 3> SUIT_COUNTS = {1, 2, 4};

  // Reads the stored statistics; anything but a readable entry for each of 1, 2 and 4 (and
  // nothing else) is replaced by fresh statistics, with a warning when there was stored text.
  void Load();
  // Fresh statistics for 1, 2 and 4 suits, stored at once.
  void Reset();
  // Counts one finished game (a loss passes 0 for steps, score and time) and stores at once.
  // An unknown suit count changes nothing (logged).
  void Update(int difficulty, bool win, int steps, int score, int time);

  const std::map<int, SuitStatistics>& GetSuitStatistics() const { return statistics_; }
  int GetWin(int difficulty) const;
  int GetBestScore(int difficulty) const;
  int GetTotalWin() const;

 private:
  void Save() const;

  std::map<int, SuitStatistics> statistics_;
};

}  // namespace app
