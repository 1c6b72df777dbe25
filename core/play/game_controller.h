#pragma once
// The card table's component: builds the core once, lays the table out for an orientation,
// turns pointer input into moves (drag and drop, tap), deals from the stock, shows and stops
// hints, and runs the game clock. Built by the template "Prefabs/GameTable".
#include <functional>
#include <optional>
#include <vector>

#include "core/play/game_state.h"
#include "core/table/card_and_stack.h"
#include "engine/input/pointer.h"
#include "engine/routine/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace core {

class Card;
class CardGame;
class HintCards;
class MovingCards;
class Stack;

class GameController : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/GameTable";
  static constexpr const char* CARD_TABLE_TAG = "GameCardTable";
  static constexpr const char* MOVE_CARD_PARENT_TAG = "GameMoveCardParent";
  static constexpr const char* HINT_CARD_PARENT_TAG = "GameHintCardParent";
  static constexpr float CLOCK_TICK = 1.f;
  static constexpr float AD_CUE_CHANCE = 0.5f;
  static constexpr const char* AD_CUE_LOG = "CheckAdOnMainStackDeal : Game_ShowAdOnMainStackDeal";

  // ---- set-up and layout -------------------------------------------------------------------
  void Init(bool isLandscape);
  void ChangeLandscapeLayout() { ApplyLayout(true, false); }
  void ChangePortraitLayout() { ApplyLayout(false, false); }

  // ---- pointer input -------------------------------------------------------------------------
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // ---- hints ---------------------------------------------------------------------------------
  void Hint();
  void HintMove(const std::vector<Card*>& cards, Stack* stack, std::function<void()> onDone);
  void HintMainStack(Stack* stack, std::function<void()> onDone);
  void HintAutoStack(Stack* stack);
  void HintAutoCards(const std::vector<Card*>& cards);
  void StartAutoHint();
  void StopAllHint();
  void StopAutoHint();
  void StopHint();
  HintCards* GetHintCards() const { return hintCards_.Get(); }
  HintCards* GetAutoHintCards() const { return autoHintCards_.Get(); }

  // ---- clock and queries -----------------------------------------------------------------------
  void StartTimer() { clockRunning_ = true; }
  void StopTimer() { clockRunning_ = false; }
  bool IsClockRunning() const { return clockRunning_; }
  // While held (the pause box is open) the running clock counts nothing; holds nest.
  void HoldClock(bool held);
  bool IsClockCounting() const { return clockRunning_ && clockHolds_ == 0; }
  GameState GetGameState() const;
  bool IsWin() const;
  bool IsUpdateGamePlay() const;
  bool IsAutoPlay() const { return IsUpdateGamePlay(); }
  int GetGameDifficulty() const;
  const std::optional<CardAndStack>& PressedCard() const { return pressedCard_; }

  // the three tagged objects
  engine::Node* cardTable() const { return cardTable_.Get(); }
  engine::Node* moveCardParent() const { return moveCardParent_.Get(); }
  engine::Node* hintCardParent() const { return hintCardParent_.Get(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CreateGame();
  void ApplyLayout(bool isLandscape, bool loadCards);
  void RestoreGame();
  Card* GetPointerCard(const engine::PointerEventData& e) const;
  static Card* GetFirstFaceUpCard(const Stack* stack);
  Stack* FindDropStack(const Card* card, engine::Vec2 pointer) const;
  bool TryTapMove();
  void ShakeCards(Card* card);
  void CheckAdOnMainStackDeal();
  void ClearPress();
  void UpdateClock(float dt);
  void OnAutoHintStackDone(const engine::Weak<HintCards>& overlay);
  void OnAutoHintCardsDone(const engine::Weak<HintCards>& overlay);
  HintCards* NewOverlay();
  // the on-demand hint's overlay becomes current; the returned step ends the hint while it still is
  std::function<void()> TrackHint(HintCards* overlay, std::function<void()> onDone);
  // a new idle-hint overlay, or null while one shows, the board is busy or the setting is off
  HintCards* NewAutoOverlay();
  void KeepAwake();

  engine::Weak<engine::Node> cardTable_;
  engine::Weak<engine::Node> moveCardParent_;
  engine::Weak<engine::Node> hintCardParent_;
  CardGame* game_ = nullptr;           // owned by ShareData
  MovingCards* movingCards_ = nullptr; // owned by ShareData
  std::optional<CardAndStack> pressedCard_;
  engine::Weak<HintCards> hintCards_;
  engine::Weak<HintCards> autoHintCards_;
  float clockTimer_ = CLOCK_TICK;
  bool clockRunning_ = false;
  int clockHolds_ = 0;
  engine::TimerHandle wake_;
};

// Registers the core's templates: "Prefabs/Card", "Prefabs/Stack", "Prefabs/HintCards" and
// "Prefabs/GameTable" (the table root tagged "GameRoot", with the GameController, over the
// card table, the hint layer and the drag layer).
void RegisterCoreTemplates();

}  // namespace core
