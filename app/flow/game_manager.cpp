#include "app/flow/game_manager.h"

#include <fmt/format.h>

#include "app/audio/i18n_manager.h"
#include "app/audio/sound_manager.h"
#include "app/audio/sound_res.h"
#include "app/flow/loading_scene.h"
#include "app/flow/orientation_layout.h"
#include "app/flow/orientation_watcher.h"
#include "app/glue/core_hooks.h"
#include "app/glue/kit_hooks.h"
#include "app/glue/game_ad_helper.h"
#include "app/glue/game_services_mgr.h"
#include "app/glue/my_game_analytics.h"
#include "app/records/player_manager.h"
#include "app/screens/ud_game_score.h"
#include "app/screens/ui_game_complete.h"
#include "app/screens/ui_menu.h"
#include "app/screens/ui_start_game_box.h"
#include "app/screens/ui_top.h"
#include "app/settings/setting_manager.h"
#include "app/ui/ui_manager.h"
#include "app/ui/ui_toast.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/levels/level_manager.h"
#include "core/play/game_controller.h"
#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/record_list.h"
#include "core/res/res_manager.h"
#include "core/res/tr_tools.h"
#include "core/rules/card_game.h"
#include "core/save/game_save_helper.h"
#include "core/table/card.h"
#include "core/table/share_data.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/res/resources.h"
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
  if (g_instance.Get() == this) g_instance.Reset();
}

MyOrientation GameManager::currentOrientation() const {
  return orientationLayout ? orientationLayout->currentOrientation : MyOrientation::Portrait;
}

// ---- start-up -----------------------------------------------------------------------------------

void GameManager::Start() {
  g_instance = this;
  MyGameAnalytics::Init();
  if (loadingScene) loadingScene->node().SetActive(true);
  I18NManager::Instance();
  SoundManager::Instance();
  SettingManager::Instance();
  if (auto* events = engine::EventSystem::Current()) events->SetMultiTouchEnabled(false);
  InstallCoreHooks();
  InstallKitHooks();
  core::LevelManager& levels = core::LevelManager::Instance();
  levels.SetPlayTimeHook([] { return PlayerManager::Instance().PlayTime(); });
  // Level choices come from the run's random source, so a seeded run deals the same games.
  levels.SetRandomFactory([] {
    auto random = std::make_shared<engine::Random>(engine::Random::Shared().NextU64());
    return core::LevelManager::RandomSource([random](int count) { return random->Range(0, count); });
  });
  if (auto file = engine::Resources::Instance().FilePath(LEVEL_DATABASE)) {
    levels.Open(file->string());
  } else {
    engine::Log::Warning(fmt::format("[Game] no level database \"{}\": every deal is shuffled", LEVEL_DATABASE));
  }
  I18NManager::Instance().InitLanguage();
  core::TRTools::SetDragThresholdAndFrameRate(FRAME_RATE);
  InstallOrientationHooks();
  if (orientationLayout) orientationLayout->InitOrientation();
  if (gameController) gameController->Init(IsLandscape());
  InitView();
  RegisterHandlers();
  backKey_.Start([self = engine::Weak<GameManager>(this)] {
    if (self) self->OnBackKey();
  });
  StartRoutine(StartKitLater());
  // A phone resumes the app as it launches; the desktop does not, so the start is its first resume.
  StartRoutine(LogDayLoginLater());
}

void GameManager::InstallOrientationHooks() {
  if (!orientationLayout) return;
  OrientationHooks& hooks = orientationLayout->hooks;
  hooks.referenceSize = [] {
    return engine::Vec2{float(ShareData::GetReferenceScreenWidth()), float(ShareData::GetReferenceScreenHeight())};
  };
  hooks.setGameTableSize = [](MyOrientation o, const engine::RectOffset& insets) {
    ShareData::SetGameTableSize(int(o), {int(insets.left), int(insets.right), int(insets.top), int(insets.bottom)});
  };
  engine::Weak<GameManager> self = this;
  hooks.isBoardBusy = [self] { return self && self->IsAutoPlay(); };
  hooks.changeLandscapeLayout = [self] {
    if (self && self->gameController) self->gameController->ChangeLandscapeLayout();
  };
  hooks.changePortraitLayout = [self] {
    if (self && self->gameController) self->gameController->ChangePortraitLayout();
  };
  hooks.setAdOrientation = [](bool landscape) { GameAdHelper::SetOrientation(landscape); };
}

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
  auto on = [&bus, self](std::string_view name, void (GameManager::*handler)()) {
    bus.AddListener(name, [self, handler](const core::EventManager::Message&) {
      if (GameManager* gm = self.Get()) (gm->*handler)();
    });
  };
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
  engine::Weak<GameManager> self = this;
  GameAdHelper::Init([self] { return self && self->CanShowBanner(); },
                     [self] { return self && self->CanShowSelfAd(); });
}

// ---- queries --------------------------------------------------------------------------------------

core::GameState GameManager::GetGameState() const {
  return gameController ? gameController->GetGameState() : core::GameState::UnStart;
}

bool GameManager::CanReplayGame() const {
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

bool GameManager::IsCardMoving() const {
  for (const core::Card* card : ShareData::cards) {
    if (card && !card->IsIdel()) return true;
  }
  return false;
}

bool GameManager::CloseTopUI() { return GameBackKey::CloseTopUI(); }

bool GameManager::CanDeal() const {
  return gameController && ShareData::gameLogic && !gameController->IsUpdateGamePlay();
}

// ---- card styles --------------------------------------------------------------------------------

void GameManager::ApplyCardBackStyle() {
  engine::SpritePtr back = core::ResManager::LoadCardBackSprite(SettingManager::Instance().GetCardBackStyleId());
  if (!back) return;
  for (core::Card* card : ShareData::cards) {
    if (card) card->SetCardBackStyle(back);
  }
}

void GameManager::ApplyCardFrontStyle() {
  const int style = SettingManager::Instance().GetCardFrontStyleId();
  for (core::Card* card : ShareData::cards) {
    if (card) card->SetStyle(style);
  }
  // The faces stay hidden until the first deal turns them up; decode them before that.
  core::ResManager::PrewarmCardStyle(style + 1);
}

// ---- bus handlers ---------------------------------------------------------------------------------

void GameManager::OnUndo() {
  if (!gameController || !ShareData::gameLogic || !ShareData::recordList) return;
  if (IsCardMoving()) return;
  if (ShareData::gameLogic->IsWin()) return;
  if (ShareData::currentGame && ShareData::currentGame->IsUpdateGamePlay()) return;
  if (!ShareData::gameLogic->IsGamePlayStete()) return;
  if (!ShareData::recordList->Undo()) return;
  SoundManager::Instance().PlaySound(SoundRes::undo);
  gameController->StopAllHint();
  if (ShareData::gameScore) ShareData::gameScore->Undo();
}

void GameManager::OnHint() {
  if (gameController) gameController->Hint();
}

void GameManager::OnReplay() {
  if (!gameController || !ShareData::gameLogic) return;
  gameController->StopAllHint();
  // A fresh deal's clock waits for its first move, as the first game's does; a replay refused
  // mid-deal leaves the running clock alone.
  if (CanDeal()) gameController->StopTimer();
  ShareData::gameLogic->ReplayGame();
}

void GameManager::OnNewGame() {
  // A deal refused while the board is busy must not count the running game as lost.
  if (!CanDeal()) return;
  engine::Prefs::Batch oneWrite;
  gameController->StopAllHint();
  gameController->StopTimer();
  RecordAbandonedGame();
  PlayerManager& player = PlayerManager::Instance();
  player.SavePlayTime();
  player.CheckFirstStart();
  ShareData::gameLogic->NewGame(core::GameType::Normal, engine::WallClock::Now());
}

void GameManager::OnDailyGame(const std::any& data) {
  const auto* day = std::any_cast<engine::LocalDateTime>(&data);
  if (!day) {
    engine::Log::Warning("[Game] a daily game was asked for without a day");
    return;
  }
  if (!CanDeal()) return;
  engine::Prefs::Batch oneWrite;
  gameController->StopAllHint();
  gameController->StopTimer();
  RecordAbandonedGame();
  PlayerManager::Instance().SavePlayTime();
  ShareData::gameLogic->NewGame(core::GameType::Daily, *day);
}

void GameManager::RecordAbandonedGame() {
  if (!gameController) return;
  if (gameController->GetGameState() == core::GameState::UnStart || gameController->IsWin()) return;
  PlayerManager::Instance().GetDataStatistics().Update(gameController->GetGameDifficulty(), false, 0, 0, 0);
  // Written with the loss: the old game is no longer running, so it cannot come back as one.
  core::GameSaveHelper::SetGameState(core::GameState::UnStart);
}

void GameManager::OnCardMove() {
  if (!gameController || !ShareData::gameLogic) return;
  core::GameLogic& logic = *ShareData::gameLogic;
  // A second report after the win (two suits carried off by one stock deal) must leave the game
  // complete: testing again would set it back to Playing, and a save would then restore a won,
  // hidden table as a running game.
  if (logic.IsWin()) return;
  // A win stores the state, the result and the statistics: one write.
  engine::Prefs::Batch oneWrite;
  if (ShareData::currentGame) ShareData::currentGame->TestAfterMove();
  gameController->StartTimer();
  logic.TestIfWon();
  if (logic.IsWin()) {
    gameController->StopAllHint();
    OnGameWon();
  }
}

void GameManager::OnGameWon() {
  gameController->StopTimer();
  const int d = core::GameSaveHelper::GetGameDifficulty();
  const core::GameScore& gs = *ShareData::gameScore;
  const int score = gs.GetScore();
  const int steps = gs.GetStep();
  const int64_t time = gs.GetTime();
  PlayerManager& player = PlayerManager::Instance();
  const int bestOfSuit = player.GetSuitStatisticsBestScore(d);
  const int bestOfToday = player.GetDataGameResult().GetTodayBestScore();

  const core::GameLogic& logic = *ShareData::gameLogic;
  UDGameScore result;
  result.score = score;
  result.steps = steps;
  result.time = gs.TimeString();
  result.record = std::max(bestOfSuit, score);
  result.today = std::max(bestOfToday, score);
  result.difficulty = d;
  result.type = logic.GetGameType();
  result.date = logic.GetDateTime();

  player.GetDataGameResult().Update(score, int(time), steps);
  player.GetDataStatistics().Update(d, true, steps, score, int(time));
  result.totalWin = player.GetDataStatistics().GetTotalWin();

  for (core::Card* card : ShareData::cards) {
    if (card) card->node().SetActive(false);
  }
  if (UIManager* ui = UIManager::instance()) ui->Show<UIGameComplete>(result);
  player.CheckFirstWin();
  MyGameAnalytics::LogLevelComplete(int(result.type), logic.GetLevelCode(), d, steps, score, time);
  GameServicesMgr::Instance().ReportWin(d);
  GameServicesMgr::Instance().ReportProgressWin(d);
}

void GameManager::OnShowAdOnMainStackDeal() { GameAdHelper::ShowInterstitialOnMainDeal(); }

void GameManager::OnOrientationSettingChanged(const std::any& data) {
  const int* value = std::any_cast<int>(&data);
  if (!value || *value < int(MyOrientation::Portrait) || *value > int(MyOrientation::Auto)) {
    engine::Log::Warning("[Game] orientation setting change without a known orientation");
    return;
  }
  if (orientationLayout) orientationLayout->ApplyOrientationSetting(MyOrientation(*value));
}

void GameManager::OnLeftHandChanged() {
  if (orientationLayout) orientationLayout->ChangeLayout(currentOrientation());
}

void GameManager::OnAutoHintChanged() {
  if (!gameController) return;
  gameController->StopAllHint();
  gameController->StartAutoHint();
}

void GameManager::OnRestrictedDealTip() {
  const std::string tip = I18NManager::Instance().Localize(DEAL_TIP_KEY);
  if (!tip.empty()) UIToast::Show(tip);
}

// ---- back key, saving, pause ----------------------------------------------------------------------

void GameManager::Update() { autoSave_.Update(*this, [this] { SaveGame(); }); }

// The bottom of the back-key stack: an open kit dialog or view took the press before it came here.
void GameManager::OnBackKey() {
  SaveGame();
  kit::AdLogicManager::Instance().ShowQuit();
}

void GameManager::SaveGame() {
  if (!gameController || !ShareData::currentGame || !ShareData::gameLogic) return;
  engine::Prefs::Batch oneWrite;
  // Every move made is kept: the moves under way land now, and the table they lead to is saved.
  ShareData::currentGame->FinishAutoPlay();
  ShareData::gameLogic->Save();
  autoSave_.Saved(scene().clock().time());
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveGame();
  } else {
    StartRoutine(LogDayLoginLater());
  }
}

engine::Routine GameManager::LogDayLoginLater() {
  co_await engine::WaitSeconds(DAY_LOGIN_DELAY);
  MyGameAnalytics::LogEventDayLogin();
}

}  // namespace app
