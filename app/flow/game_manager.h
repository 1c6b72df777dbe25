#pragma once
// The flow director: the one object of the game scene that runs the start-up sequence and wires
// the screens' messages to its parts, each with one job: the play requests and the win
// (PlayFlow, GameWon), the card art (CardStyles), saving and the day login (Lifecycle), the back
// key (GameBackKey) and the layout (OrientationLayout). The rules live in the core; this only
// decides what happens when. Screens ask it through GameStatus.
#include <any>

#include "app/flow/card_styles.h"
#include "app/flow/game_back_key.h"
#include "app/flow/game_status.h"
#include "app/flow/lifecycle.h"
#include "app/flow/orientation.h"
#include "app/flow/play_flow.h"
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

class GameManager : public engine::Behaviour, public GameStatus {
 public:
  static constexpr double KIT_START_DELAY = 2.0;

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
  bool CanReplayGame() const override;
  bool IsAutoPlay() const override;
  // Some card is not at rest.
  bool IsCardMoving() const { return PlayFlow::IsCardMoving(); }
  // Closes the top view of the stack, else the start box; whether anything closed.
  bool CloseTopUI() { return GameBackKey::CloseTopUI(); }
  core::GameState GetGameState() const override;
  void ClearShownScore() override;
  void LeaveWonGame() override;
  void HoldClock(bool held) override;
  // The kit's checks: no banner and no self-promotion in landscape.
  bool CanShowBanner() const { return !IsLandscape(); }
  bool CanShowSelfAd() const { return !IsLandscape(); }

  // ---- actions ------------------------------------------------------------------------------
  void SaveGame() { lifecycle_.SaveGame(); }
  // The bottom of the back key: save, then the kit's quit window.
  void OnBackKey();
  void ApplyCardBackStyle() { CardStyles::ApplyCardBackStyle(); }
  void ApplyCardFrontStyle() { CardStyles::ApplyCardFrontStyle(); }

  // ---- the bus handlers ---------------------------------------------------------------------
  void OnUndo() { play_.OnUndo(); }
  void OnHint() { play_.OnHint(); }
  void OnReplay() { play_.OnReplay(); }
  void OnNewGame() { play_.OnNewGame(); }
  void OnCardMove() { play_.OnCardMove(); }
  void OnShowAdOnMainStackDeal() { PlayFlow::OnShowAdOnMainStackDeal(); }
  void OnOrientationSettingChanged(const std::any& data);
  void OnLeftHandChanged();
  void OnAutoHintChanged() { play_.OnAutoHintChanged(); }
  void OnDailyGame(const std::any& data) { play_.OnDailyGame(data); }
  void OnRestrictedDealTip() { PlayFlow::OnRestrictedDealTip(); }

  // ---- engine -------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override { lifecycle_.Update(); }
  void OnApplicationPause(bool paused) override { lifecycle_.OnApplicationPause(paused); }
  void OnDestroy() override;

 private:
  void InitView();
  void RegisterHandlers();
  engine::Routine StartKitLater();

  PlayFlow play_{gameController};
  Lifecycle lifecycle_{*this, gameController};
  GameBackKey backKey_;
};

}  // namespace app
