#pragma once
// What the game remembers about the player: the play counter, the first-start and first-win
// flags, the statistics per suit count, today's finished games and the daily calendar. All of
// it is read once when the instance is created and lives for the run.
#include <functional>
#include <string_view>

#include "app/records/data_daily.h"
#include "app/records/data_game_result.h"
#include "app/records/data_statistics.h"
#include "engine/core/singleton.h"

namespace app {

class PlayerManager : public engine::Singleton<PlayerManager> {
 public:

  PlayerManager();

  // counters and flags, stored and flushed at once
  int PlayTime() const { return playTime_; }  // games started from the menu
  bool FirstWin() const { return firstWin_; }
  bool FirstStart() const { return firstStart_; }
  void SavePlayTime();
  void CheckFirstStart();  // first normal new game: flag + event, once ever
  void CheckFirstWin();    // first win: flag + event, once ever

  // records
  int GetSuitStatisticsWin(int difficulty) const { return dataStatistics_.GetWin(difficulty); }
  int GetSuitStatisticsBestScore(int difficulty) const { return dataStatistics_.GetBestScore(difficulty); }
  DataStatistics& GetDataStatistics() { return dataStatistics_; }
  DataDaily& GetDataDaily() { return dataDaily_; }
  DataGameResult& GetDataGameResult() { return dataGameResult_; }

  // Where the once-only events go: the analytics glue, unless a test listens instead.
  void SetEventLogger(std::function<void(std::string_view)> logEvent) { logEvent_ = std::move(logEvent); }

 private:
  void LogEvent(std::string_view name) const;

  int playTime_ = 0;
  bool firstWin_ = false;
  bool firstStart_ = false;
  DataStatistics dataStatistics_;
  DataDaily dataDaily_;
  DataGameResult dataGameResult_;
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace app
