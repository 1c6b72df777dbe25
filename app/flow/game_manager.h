#pragma once
// The flow director: the one object of the game scene that runs the start-up sequence, wires the
// screens' messages to the game core, handles a won game, saves when the app goes to the
// background and when the board comes to rest after a change, and runs the back key. The rules live in the core; this only decides what happens
// when.
#include <any>

#include "app/flow/auto_save.h"
#include "app/flow/game_back_key.h"
#include "app/flow/game_status.h"
#include "app/flow/orientation.h"
#include "core/play/game_state.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace core {
class GameController;
}

namespace app {

class DeviceOrientationChange;
class LoadingScene;
class OrientationLayout;
struct UDGameScore;

class GameManager : public engine::Behaviour, public GameStatus {
 public:
  static constexpr double KIT_START_DELAY = 2.0;
  static constexpr double DAY_LOGIN_DELAY = 5.0;
  static constexpr int FRAME_RATE = 60;
  static constexpr const char* LEVEL_DATABASE = "LevelBase/level.bytes";
  static constexpr const char* DEAL_TIP_KEY = "option.dealTip";

  // The flow director of the run (set when it wakes, cleared when it is destroyed).
  static GameManager* instance();

  // ---- set in the scene -------------------------------------------------------------------
  engine::Weak<core::GameController> gameController;
  // the canvases, the main panel and the orientation routines
  engine::Weak<OrientationLayout> orientationLayout;
  engine::Weak<DeviceOrientationChange> orientationChange;
  engine::Weak<LoadingScene> loadingScene;

  // The layout in force: Portrait or Landscape once start-up has run.
  MyOrientation currentOrientation() const;
  bool IsLandscape() const { return currentOrientation() == MyOrientation::Landscape; }

  // ---- queries ------------------------------------------------------------------------------
  // A game is started or being played.
  bool CanReplayGame() const override;
  // The board deals or carries a run off.
  bool IsAutoPlay() const override;
  // Some card is not at rest.
  bool IsCardMoving() const;
  // Closes the top view of the stack, else the start box; whether anything closed.
  bool CloseTopUI();
  core::GameState GetGameState() const override;
  void ClearShownScore() override;
  void LeaveWonGame() override;
  // The kit's checks: no banner and no self-promotion in landscape.
  bool CanShowBanner() const { return !IsLandscape(); }
  bool CanShowSelfAd() const { return !IsLandscape(); }

  // ---- actions ------------------------------------------------------------------------------
  void SaveGame();
  void OnBackKey();
  void ApplyCardBackStyle();
  void ApplyCardFrontStyle();

  // ---- the bus handlers ---------------------------------------------------------------------
  void OnUndo();
  void OnHint();
  void OnReplay();
  void OnNewGame();
  void OnCardMove();
  void OnShowAdOnMainStackDeal();
  void OnOrientationSettingChanged(const std::any& data);
  void OnLeftHandChanged();
  void OnAutoHintChanged();
  void OnDailyGame(const std::any& data);
  void OnRestrictedDealTip();

  // ---- engine -------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void InitView();
  void RegisterHandlers();
  void InstallOrientationHooks();
  void RecordAbandonedGame();
  void OnGameWon();
  // A deal may start now (a new or daily game would not be refused).
  bool CanDeal() const;
  engine::Routine StartKitLater();
  engine::Routine LogDayLoginLater();

  // Saves once the board rests after a change: a desktop run may end without a pause.
  AutoSave autoSave_;
  GameBackKey backKey_;
};

}  // namespace app
