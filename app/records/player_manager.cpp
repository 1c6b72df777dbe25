/*
 * Reads the counter, the flags and the three record stores once in the constructor; from then on
 * the getters answer from memory, and a change to the counter or a flag is written through to the
 * preferences.
 */
#include "app/records/player_manager.h"

#include "app/glue/analytics_key.h"
#include "app/glue/my_game_analytics.h"
#include "app/settings/prefs_key.h"
#include "engine/prefs/stored_numbers.h"
#include "kit/util/pell_player_prefs.h"

namespace app {

using kit::PellPlayerPrefs;

PlayerManager::PlayerManager() : logEvent_([](std::string_view name) { MyGameAnalytics::LogEvent(name); }) {
  playTime_ = PellPlayerPrefs::GetInt(PrefsKey::Player_PlayTime, 0);
  firstWin_ = PellPlayerPrefs::GetBool(PrefsKey::Player_FirstWin, false);
  firstStart_ = PellPlayerPrefs::GetBool(PrefsKey::Player_FirstStart, false);
  dataStatistics_.Load();
  dataDaily_.Load();
  dataGameResult_.Load();
}

void PlayerManager::SavePlayTime() {
  playTime_ = engine::SaturatingAdd(playTime_, 1);
  PellPlayerPrefs::SaveInt(PrefsKey::Player_PlayTime, playTime_);
}

void PlayerManager::CheckFirstStart() {
  if (firstStart_) return;
  // Set before the event goes out, so a listener that calls back in here returns at the check
  // above and no second event follows.
  firstStart_ = true;
  LogEvent(AnalyticsKey::First_Game_Start);
  PellPlayerPrefs::SaveBool(PrefsKey::Player_FirstStart, true);
}

void PlayerManager::CheckFirstWin() {
  if (firstWin_) return;
  firstWin_ = true;
  LogEvent(AnalyticsKey::First_Game_Complete);
  PellPlayerPrefs::SaveBool(PrefsKey::Player_FirstWin, true);
}

void PlayerManager::LogEvent(std::string_view name) const {
  // Calling an empty std::function would throw, so without a logger the event is dropped.
  if (logEvent_) logEvent_(name);
}

}  // namespace app
