// The board controller's pointer input: press, drag and drop, tap, and the stock.
#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/play/game_controller.h"
#include "core/play/game_score.h"
#include "core/play/moving_cards.h"
#include "core/play/share_data.h"
#include "core/res/rect_trans_tools.h"
#include "core/rules/card_game.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace core {

void GameController::OnPointerDown(engine::PointerEventData& e) {
  StopAutoHint();
  StopHint();
  if (!game_ || !movingCards_) return;
  if (game_->IsUpdateGamePlay() || movingCards_->MoveStarted() || pressedCard_) return;

  if (game_->HasMainStacks() && game_->TestIfMainStackTouched(e.position)) {
    // A move still in flight may complete a suit: it leaves first, as it does when the tap comes
    // after the landing (the board is then busy and the tap does nothing), so no row covers it.
    if (game_->IsMovingCard()) {
      game_->TestAfterMove();
      if (game_->IsUpdateGamePlay()) {
        ClearPress();
        return;
      }
    }
    const int r = game_->MainStackTouch();
    if (r == -1) {
      EventManager::Instance().PostMessage(MsgType::UI_RestrictedDeal_Tip);
    } else if (r == 1) {
      GetAppHooks().playSound(CoreSound::new_deal);
      if (ShareData::gameScore) ShareData::gameScore->AddStep();
      CheckAdOnMainStackDeal();
    }
    ClearPress();
    return;
  }

  Card* card = GetPointerCard(e);
  if (!card || !game_->AddCardToMovementTest(card)) return;
  pressedCard_ = CardAndStack(card, card->GetStack());
  if (card->GetStack()->IsStackCardMoving()) {
    ClearPress();
    return;
  }
  movingCards_->Add(card, card->GetScreenPosition().xy());
}

void GameController::OnBeginDrag(engine::PointerEventData& e) {
  if (!movingCards_ || movingCards_->MoveStarted()) return;
  movingCards_->SetMoveStarted(true);
  // The way the pointer went before the drag began (the drag threshold): the run follows it
  // too, so it stays where the pointer took it. This event's own step comes with OnDrag.
  const engine::Vec2 before = e.position - e.pressPosition - e.delta;
  movingCards_->Move(before.x, before.y);
}

void GameController::OnDrag(engine::PointerEventData& e) {
  if (movingCards_ && movingCards_->MoveStarted()) movingCards_->Move(e.delta.x, e.delta.y);
}

void GameController::OnEndDrag(engine::PointerEventData& /*e*/) {
  if (movingCards_) movingCards_->SetMoveStarted(false);
}

void GameController::OnPointerUp(engine::PointerEventData& e) {
  StartAutoHint();
  if (!game_ || !movingCards_) return;
  if (movingCards_->MoveStarted()) {
    if (Stack* target = FindDropStack(movingCards_->First(), e.position)) {
      movingCards_->MoveToDestination(target, true);
      GetAppHooks().playSound(CoreSound::place_card);
      if (ShareData::gameScore) ShareData::gameScore->AddStep();
    } else {
      movingCards_->ReturnCardsToOldPositions();
    }
  } else if (pressedCard_) {
    if (TryTapMove()) {
      GetAppHooks().playSound(CoreSound::place_card);
      if (ShareData::gameScore) ShareData::gameScore->AddStep();
    } else {
      ShakeCards(pressedCard_->GetCard());
    }
  }
  ClearPress();
}

void GameController::ClearPress() {
  pressedCard_.reset();
  if (movingCards_) movingCards_->Reset();
}

Card* GameController::GetPointerCard(const engine::PointerEventData& e) const {
  engine::Node* hit = e.pointerPressRaycast.Get();
  Card* card = hit ? hit->GetComponentInParent<Card>() : nullptr;
  // Ghost and preview cards belong to no stack and are never picked up.
  if (!card || !card->GetStack()) return nullptr;
  if (!card->IsUp()) card = GetFirstFaceUpCard(card->GetStack());
  return card && card->IsIdel() ? card : nullptr;
}

Card* GameController::GetFirstFaceUpCard(const Stack* stack) {
  return stack ? stack->GetCard(stack->GetFirstUpCardPos()) : nullptr;
}

Stack* GameController::FindDropStack(const Card* card, engine::Vec2 pointer) const {
  if (!card || !game_) return nullptr;
  const engine::Rect cardRect = RectTransTools::RectTransformToScreenSpace(&card->node());
  Stack* first = nullptr;
  for (int id = 0; id <= game_->GetLastTableauId(); ++id) {
    Stack* s = ShareData::StackAt(id);
    if (!s || s == card->GetStack()) continue;
    const engine::Node* target = s->IsEmpty() ? &s->node() : &s->GetTopCard()->node();
    const engine::Rect r = RectTransTools::RectTransformToScreenSpace(target);
    if (!r.Overlaps(cardRect) || !card->Test(s)) continue;
    // The column under the pointer, when it takes the run, wins over a neighbour the run overlaps.
    if (pointer.x >= r.xMin() && pointer.x <= r.xMax()) return s;
    if (!first) first = s;
  }
  return first;
}

bool GameController::TryTapMove() {
  Card* card = pressedCard_ ? pressedCard_->GetCard() : nullptr;
  if (!card || !game_) return false;
  if (card->GetStackId() > game_->GetLastTableauId()) {
    if (!game_->AddCardToMovementTest(card)) return false;
  } else if (!game_->HasFoundationStacks()) {
    return false;
  }
  auto target = game_->DoubleTap(card);
  if (!target) return false;
  movingCards_->Reset();
  movingCards_->Add(target->GetCard());
  movingCards_->MoveToDestination(target->GetStack(), true);
  return true;
}

void GameController::ShakeCards(Card* card) {
  Stack* s = card ? card->GetStack() : nullptr;
  if (!s) return;
  GetAppHooks().playSound(CoreSound::card_error);
  for (int i = card->GetIndexOnStack(); i >= 0 && i < s->GetSize(); ++i) s->cards[size_t(i)]->Shake();
}

void GameController::CheckAdOnMainStackDeal() {
  engine::Random random(engine::Random::Shared().NextU64());
  if (random.Value() < AD_CUE_CHANCE) return;
  EventManager::Instance().PostMessage(MsgType::Game_ShowAdOnMainStackDeal);
  engine::Log::Info(AD_CUE_LOG);
}

}  // namespace core
