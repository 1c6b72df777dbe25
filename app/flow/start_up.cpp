/*
 * Wires the run's singletons together in separate static steps that keep no state of their own and
 * do not call one another. Most of the work is installing callbacks: the level store gets a random
 * source, and the orientation layout gets routines that reach the shared table sizes, the board
 * and the ads. These callbacks run later, when the core or the layout asks, so they look up what
 * they need at that moment.
 */
#include "app/flow/start_up.h"

#include <fmt/format.h>

#include <memory>

#include "app/audio/i18n_manager.h"
#include "app/audio/sound_manager.h"
#include "app/flow/orientation_layout.h"
#include "app/glue/core_hooks.h"
#include "app/glue/game_ad_helper.h"
#include "app/glue/kit_hooks.h"
#include "app/settings/setting_manager.h"
#include "core/levels/level_manager.h"
#include "core/play/game_controller.h"
#include "core/play/share_data.h"
#include "core/res/tr_tools.h"
#include "engine/core/random.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"

namespace app {

using core::ShareData;

void StartUp::CreateManagers() {
  I18NManager::Instance();
  SoundManager::Instance();
  SettingManager::Instance();
  // With no event system current, the multi-touch setting is left as it is.
  if (auto* events = engine::EventSystem::Current()) events->SetMultiTouchEnabled(false);
}

void StartUp::InstallHooks() {
  // The core hooks hand the level store its play time as well.
  InstallCoreHooks();
  InstallKitHooks();
  // Level choices come from the run's random source, so a seeded run deals the same games.
  core::LevelManager::Instance().SetRandomFactory([] {
    // Each call of the factory draws one number from the shared source as a seed, so the order in
    // which sources are made decides what each one yields. The generator sits behind a shared
    // pointer so that copies of the lambda advance one sequence instead of repeating each other's
    // numbers.
    auto random = std::make_shared<engine::Random>(engine::Random::Shared().NextU64());
    return core::LevelManager::RandomSource([random](int count) { return random->Range(0, count); });
  });
}

void StartUp::OpenLevelStore() {
  core::LevelManager& levels = core::LevelManager::Instance();
  // A missing file is not an error: the store is left unopened, a warning is logged and start-up
  // goes on.
  if (auto file = engine::Resources::Instance().FilePath(LEVEL_DATABASE)) {
    levels.Open(file->string());
  } else {
    engine::Log::Warning(fmt::format("[Game] no level database \"{}\": every deal is shuffled", LEVEL_DATABASE));
  }
}

void StartUp::InitLanguageAndFrameRate() {
  I18NManager::Instance().InitLanguage();
  core::TRTools::SetDragThresholdAndFrameRate(FRAME_RATE);
}

void StartUp::InstallOrientationHooks(OrientationLayout& layout, const engine::Weak<core::GameController>& controller,
                                      std::function<bool()> isBoardBusy) {
  // The hooks are written in place into the layout. None of the lambdas captures the layout itself
  // or the controller parameter, so neither reference has to outlive this call.
  OrientationHooks& hooks = layout.hooks;
  hooks.referenceSize = [] {
    return engine::Vec2{float(ShareData::GetReferenceScreenWidth()), float(ShareData::GetReferenceScreenHeight())};
  };
  hooks.setGameTableSize = [](MyOrientation o, const engine::RectOffset& insets) {
    ShareData::SetGameTableSize(int(o), {int(insets.left), int(insets.right), int(insets.top), int(insets.bottom)});
  };
  hooks.isBoardBusy = std::move(isBoardBusy);
  // The controller as it is when the layout changes (a weak copy: it may go first).
  engine::Weak<core::GameController> board = controller;
  // The weak handle is tested at the time of the call, so a layout change after the controller has
  // gone does nothing.
  hooks.changeLandscapeLayout = [board] {
    if (board) board->ChangeLandscapeLayout();
  };
  hooks.changePortraitLayout = [board] {
    if (board) board->ChangePortraitLayout();
  };
  hooks.setAdOrientation = [](bool landscape) { GameAdHelper::SetOrientation(landscape); };
}

}  // namespace app
