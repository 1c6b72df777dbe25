#pragma once
// The few places where the game core asks the application: settings, sounds, the analytics
// and ad glue, and the screen orientation. The app installs these at start-up; until then
// (and in tests) the defaults answer: switches off, difficulty index 0, calls do nothing, the
// orientation from the engine's screen.
#include <functional>


namespace core {

enum class GameType : int;  // core/play/game_state.h

// The effects the core plays; the app maps each to its sound resource.
enum class CoreSound { card_error, cardbacksite, new_deal, place_card };

struct AppHooks {
  // settings
  std::function<bool()> getLeftHand;
  std::function<bool()> getAutoHint;
  std::function<bool()> getRestrictedDeal;
  std::function<int()> getDifficulty;  // the stored index: 0, 1, 2 for one, two, four suits
  // sound
  std::function<void(CoreSound)> playSound;
  // player records: games started from the menu (also handed to the level store)
  std::function<int()> playTime;
  // analytics glue
  std::function<void(GameType type, int levelCode, int difficulty)> logLevelStart;
  std::function<void(GameType type, int levelCode, int difficulty)> logLevelReplay;
  // ad glue
  std::function<void()> resetShowAdOnMainDeal;
  // orientation helper: does the current screen orientation count as landscape
  std::function<bool()> isScreenLandscape;
};

// Installs the hooks; members left empty keep their defaults.
void InstallAppHooks(AppHooks hooks);
// Back to the defaults (tests).
void ResetAppHooks();
// Every member is callable.
const AppHooks& GetAppHooks();

}  // namespace core
