/*
 * Fills a table of hooks with lambdas that capture nothing, hands it to the core and then installs
 * the saved-game store. The setting hooks ask the manager at each call, so a setting changed
 * during play reaches the core without installing anything again. Sounds pass from the core's enum
 * to a resource name before they are played.
 */
#include "app/glue/core_hooks.h"

#include "app/audio/sound_manager.h"
#include "app/audio/sound_res.h"
#include "app/glue/game_ad_helper.h"
#include "app/glue/my_game_analytics.h"
#include "app/records/player_manager.h"
#include "app/settings/setting_manager.h"
#include "core/save/saved_game_store.h"

namespace app {

std::string_view CoreSoundName(core::CoreSound sound) {
  switch (sound) {
    case core::CoreSound::card_error: return SoundRes::card_error;
    case core::CoreSound::cardbacksite: return SoundRes::cardbacksite;
    case core::CoreSound::new_deal: return SoundRes::new_deal;
    case core::CoreSound::place_card: return SoundRes::place_card;
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point out a new sound.
  return {};
}

void InstallCoreHooks() {
  core::AppHooks hooks;
  hooks.getLeftHand = [] { return SettingManager::Instance().GetLeftHand(); };
  hooks.getAutoHint = [] { return SettingManager::Instance().GetAutoHint(); };
  hooks.getRestrictedDeal = [] { return SettingManager::Instance().GetRestrictedDeal(); };
  hooks.getDifficulty = [] { return SettingManager::Instance().GetDifficulty(); };
  hooks.playSound = [](core::CoreSound sound) { SoundManager::Instance().PlaySound(CoreSoundName(sound)); };
  hooks.playTime = [] { return PlayerManager::Instance().PlayTime(); };
  // The difficulty is passed on as the suit argument of the analytics call.
  hooks.logLevelStart = [](core::GameType type, int levelCode, int difficulty) {
    MyGameAnalytics::LogLevelStart(int(type), levelCode, difficulty);
  };
  hooks.logLevelReplay = [](core::GameType type, int levelCode, int difficulty) {
    MyGameAnalytics::LogLevelReplay(int(type), levelCode, difficulty);
  };
  hooks.resetShowAdOnMainDeal = [] { GameAdHelper::ResetShowAdOnMainDeal(); };
  // isScreenLandscape keeps the core's answer from the engine's screen.
  core::InstallAppHooks(std::move(hooks));
  // The game logic keeps the running game in the saved game.
  core::InstallSavedGameStore();
}

}  // namespace app
