#pragma once
// What the screens' play requests do to the game: undo, hint, replay, a new or a daily deal (and
// when one may start), the auto hint, the restricted-deal tip and the stock-deal interstitial;
// after each move, the completed run, the clock and the win test. The rules are the core's.
#include <any>

#include "engine/scene/weak.h"

namespace core {
class GameController;
}

namespace app {

class PlayFlow {
 public:
  static constexpr const char* DEAL_TIP_KEY = "option.dealTip";

  // The board controller of the scene, read at each request (it is set after construction).
  explicit PlayFlow(const engine::Weak<core::GameController>& controller) : controller_(controller) {}

  // Some card is not at rest.
  static bool IsCardMoving();
  // A deal may start now (a new or daily game would not be refused).
  bool CanDeal() const;

  void OnUndo();
  void OnHint();
  void OnReplay();
  void OnNewGame();
  void OnDailyGame(const std::any& data);
  void OnCardMove();
  void OnAutoHintChanged();
  static void OnRestrictedDealTip();
  static void OnShowAdOnMainStackDeal();

 private:
  // The running game, left unfinished for another, counts as played and lost.
  void RecordAbandonedGame();

  const engine::Weak<core::GameController>& controller_;
};

}  // namespace app
