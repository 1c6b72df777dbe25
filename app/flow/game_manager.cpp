/*
 * Runs the game scene's start-up, then passes bus messages and screen queries on to the play, card
 * art, saving, back key and layout parts. Start depends on its order: managers and language come
 * first, then the layout, then the controller and views that ask for the orientation, then the
 * handlers. Callbacks handed out here hold a weak pointer and do nothing once the director is
 * gone. Scene pointers may be unset; the step that needs one is then skipped or a default is
 * returned.
 */
#include "app/flow/game_manager.h"

#include "app/flow/loading_scene.h"
#include "app/flow/orientation_layout.h"
#include "app/flow/orientation_watcher.h"
#include "app/flow/start_up.h"
#include "app/glue/game_ad_helper.h"
#include "app/glue/my_game_analytics.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_top.h"
#include "app/ui/ui_manager.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/share_data.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "kit/startup/ad_logic_manager.h"

namespace app {
namespace {

engine::Weak<GameManager> g_instance;

using core::ShareData;

}  // namespace

GameManager* GameManager::instance() { return g_instance.Get(); }

void GameManager::Awake() { g_instance = this; }

void GameManager::OnDestroy() {
  // Only the registered director clears the pointer, so destroying an older one does not
  // unregister a newer one.
  if (g_instance.Get() == this) g_instance.Reset();
}

MyOrientation GameManager::currentOrientation() const {
  // Without a layout the answer is Portrait, so IsLandscape is false and the banner and self-ad
  // checks both allow showing.
  return orientationLayout ? orientationLayout->currentOrientation : MyOrientation::Portrait;
}

// ---- start-up -----------------------------------------------------------------------------------

void GameManager::Start() {
  g_instance = this;
  MyGameAnalytics::Init();
  // The scene builds it inactive; it is turned on here, ahead of the managers and the layout.
  if (loadingScene) loadingScene->node().SetActive(true);
  StartUp::CreateManagers();
  StartUp::InstallHooks();
  StartUp::OpenLevelStore();
  StartUp::InitLanguageAndFrameRate();
  if (orientationLayout) {
    engine::Weak<GameManager> self = this;
    StartUp::InstallOrientationHooks(*orientationLayout, gameController, [self] { return self && self->IsAutoPlay(); });
    // Must come before the controller's Init and InitView, which both read IsLandscape().
    orientationLayout->InitOrientation();
  }
  if (gameController) gameController->Init(IsLandscape());
  InitView();
  RegisterHandlers();
  backKey_.Start([self = engine::Weak<GameManager>(this)] {
    if (self) self->OnBackKey();
  });
  StartRoutine(StartKitLater());
  // A phone resumes the app as it launches; the desktop does not, so the start is its first resume.
  lifecycle_.LogDayLoginLater();
}

// The card styles do not go through the view manager, so they are applied before the early return
// that a missing one causes.
void GameManager::InitView() {
  ApplyCardBackStyle();
  ApplyCardFrontStyle();
  UIManager* ui = UIManager::instance();
  if (!ui) return;
  ui->Show<UIMenu>();
  ui->Show<UITop>();
  ui->ChangeUIOrientation(IsLandscape());
}

void GameManager::RegisterHandlers() {
  auto& bus = core::EventManager::Instance();
  using core::MsgType;
  engine::Weak<GameManager> self = this;
  // The inner lambda copies self and handler because it stays on the bus after this method
  // returns. bus is held by reference, but only for the calls below.
  auto on = [&bus, self](std::string_view name, void (GameManager::*handler)()) {
    bus.AddListener(name, [self, handler](const core::EventManager::Message&) {
      if (GameManager* gm = self.Get()) (gm->*handler)();
    });
  };
  // The same for handlers that need the message's payload. It arrives as std::any, so the handler
  // has to check the type itself.
  auto onData = [&bus, self](std::string_view name, void (GameManager::*handler)(const std::any&)) {
    bus.AddListener(name, [self, handler](const core::EventManager::Message& m) {
      if (GameManager* gm = self.Get()) (gm->*handler)(m.data);
    });
  };
  on(MsgType::UI_Menu_Undo, &GameManager::OnUndo);
  on(MsgType::UI_Menu_Hit, &GameManager::OnHint);
  on(MsgType::UI_Menu_Replay, &GameManager::OnReplay);
  on(MsgType::UI_Menu_NewGame, &GameManager::OnNewGame);
  on(MsgType::Game_Card_Move, &GameManager::OnCardMove);
  on(MsgType::Game_CardBackStyleChange, &GameManager::ApplyCardBackStyle);
  on(MsgType::Game_CardFrontStyleChange, &GameManager::ApplyCardFrontStyle);
  on(MsgType::Game_ShowAdOnMainStackDeal, &GameManager::OnShowAdOnMainStackDeal);
  onData(MsgType::UI_Setting_Orientation_Changed, &GameManager::OnOrientationSettingChanged);
  on(MsgType::UI_Setting_LeftHand_Changed, &GameManager::OnLeftHandChanged);
  on(MsgType::UI_Setting_AutoHint_Changed, &GameManager::OnAutoHintChanged);
  onData(MsgType::UI_Menu_DailyGame, &GameManager::OnDailyGame);
  on(MsgType::UI_RestrictedDeal_Tip, &GameManager::OnRestrictedDealTip);
  if (orientationLayout && orientationChange) orientationLayout->Watch(*orientationChange);
}

engine::Routine GameManager::StartKitLater() {
  co_await engine::WaitSeconds(KIT_START_DELAY);
  // Both checks run when the kit asks, not now, so they answer for the orientation in force at
  // that moment. If the director is gone they answer no.
  engine::Weak<GameManager> self = this;
  GameAdHelper::Init([self] { return self && self->CanShowBanner(); },
                     [self] { return self && self->CanShowSelfAd(); });
}

// ---- what the screens ask (GameStatus) ------------------------------------------------------------

core::GameState GameManager::GetGameState() const {
  return gameController ? gameController->GetGameState() : core::GameState::UnStart;
}

bool GameManager::CanReplayGame() const {
  // With no controller the state is UnStart, so there is nothing to replay.
  const core::GameState s = GetGameState();
  return s == core::GameState::Playing || s == core::GameState::Started;
}

bool GameManager::IsAutoPlay() const { return gameController && gameController->IsUpdateGamePlay(); }

void GameManager::ClearShownScore() {
  if (ShareData::gameScore) ShareData::gameScore->Reset();
}

void GameManager::LeaveWonGame() {
  if (ShareData::gameLogic) ShareData::gameLogic->SetGameState(core::GameState::UnStart);
}

void GameManager::HoldClock(bool held) {
  if (gameController) gameController->HoldClock(held);
}

// ---- orientation and back key ---------------------------------------------------------------------

void GameManager::OnOrientationSettingChanged(const std::any& data) {
  // The pointer form of any_cast gives null, not an exception, for an empty payload or another
  // type. Senders must therefore store a plain int; a MyOrientation value would be turned down.
  const int* value = std::any_cast<int>(&data);
  // The range test comes before the cast to the enum and relies on Portrait being its lowest value
  // and Auto its highest.
  if (!value || *value < int(MyOrientation::Portrait) || *value > int(MyOrientation::Auto)) {
    engine::Log::Warning("[Game] orientation setting change without a known orientation");
    return;
  }
  if (orientationLayout) orientationLayout->ApplyOrientationSetting(MyOrientation(*value));
}

void GameManager::OnLeftHandChanged() {
  // The orientation itself has not changed, so the layout is asked for again with the current one.
  if (orientationLayout) orientationLayout->ChangeLayout(currentOrientation());
}

// An open kit dialog or view holds the key above this: a press reaches here only without them.
void GameManager::OnBackKey() {
  // Saved before the window opens, so the save does not depend on what the player answers there.
  SaveGame();
  kit::AdLogicManager::Instance().ShowQuit();
}

}  // namespace app
