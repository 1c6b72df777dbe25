/*
 * Builds and runs the overlay that shows a hint on top of the table. A caller makes one with
 * Create and then starts one of MoveCards, MainStack or Auto, which place it and start a timed
 * routine. The routines end in Finish, which reports to the caller and destroys the overlay. The
 * real cards are not moved; they supply the positions and the faces to copy.
 */
#include "core/play/hint_cards.h"

#include "core/play/share_data.h"
#include "core/res/res_manager.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace core {
namespace {

constexpr const char* FRAME_PICTURE = "card_hint_frame";
const engine::Color FADED{1.f, 1.f, 1.f, 0.f};

//   HintCards
//     Hint     the highlight frame (its size and colour are the template's)
//     Cards    ghost cards, drawn over the frame
void BuildHintCards(engine::Node& root) {
  root.SetSizeDelta({float(ShareData::CARD_WIDTH), float(ShareData::CARD_HEIGHT)});
  engine::Node* frame = root.AddChild("Hint");
  frame->SetSizeDelta({float(ShareData::CARD_WIDTH) + 2 * HintCards::FRAME_MARGIN,
                       float(ShareData::CARD_HEIGHT) + 2 * HintCards::FRAME_MARGIN});
  auto* image = frame->AddComponent<engine::Image>();
  image->SetSprite(ResManager::LoadCardBackSprite(FRAME_PICTURE));
  image->SetType(engine::Image::Type::Sliced);
  // The frame lies over the cards, so it must not take the pointer input meant for them.
  image->raycastTarget = false;
  engine::Node* cards = root.AddChild("Cards");
  auto* hint = root.AddComponent<HintCards>();
  // These have to be set before Awake runs, since it reads the frame's size through hintTrans.
  hint->cardsTrans = cards;
  hint->hintTrans = frame;
  hint->hintImage = image;
}

float SpacingOf(const std::vector<Card*>& cards) {
  const Stack* s = cards.empty() ? nullptr : cards.front()->GetStack();
  return s ? s->GetSpacing() : 0.f;
}

engine::Routine MoveRoutine(engine::Weak<HintCards> self, engine::Vec3 to, std::function<void()> finish) {
  co_await engine::WaitSeconds(HintCards::MOVE_DELAY);
  // The overlay may have been destroyed during the wait, so it is looked up again before its node
  // is used.
  HintCards* h = self.Get();
  if (!h) co_return;
  engine::Node* n = &h->node();
  // With the delay of 0.2, the flight of 0.4 and the hold of 0.2, finish runs about 0.8 seconds
  // after the start. The link ties the sequence to the overlay's node.
  engine::Sequence::New(n->scene())
      .Append(engine::Tween::LocalMove(n, to, HintCards::MOVE_DURATION))
      .AppendInterval(HintCards::MOVE_HOLD)
      .AppendCallback(std::move(finish))
      .SetLink(n);
}

engine::Routine ShowRoutine(double seconds, std::function<void()> finish) {
  co_await engine::WaitSeconds(seconds);
  finish();
}

}  // namespace

// Returns null when the template cannot be loaded. The position given here holds until
// ScaleAndPlace sets another.
HintCards* HintCards::Create(engine::Node* parent, engine::Vec3 localPosition) {
  engine::Node* n = ResManager::Load(TEMPLATE, parent);
  if (!n) return nullptr;
  n->SetLocalPosition(localPosition);
  n->SetLocalScale(1.f);
  return n->GetComponent<HintCards>();
}

void HintCards::RegisterTemplate() { engine::Templates::Instance().Register(TEMPLATE, BuildHintCards); }

void HintCards::Awake() {
  // Kept so that FitFrame works from the template's size and not from a frame it has already
  // stretched.
  if (hintTrans) frameSize_ = hintTrans->sizeDelta();
}

void HintCards::FitFrame(const std::vector<Card*>& cards) {
  if (!hintTrans || cards.empty()) return;
  // The spacing is in table units, but the overlay is itself scaled by Card::scale, so it is
  // divided out first. For three cards with spacing 30 and scale 0.5, b is 30 / 0.5 * 2 = 120. The
  // centre then goes from 1 to (2 - 120) / 2 = -59, half the added height, which keeps the top
  // edge in place.
  const float b = SpacingOf(cards) / Card::scale * float(cards.size() - 1);
  hintTrans->SetSizeDelta({frameSize_.x, frameSize_.y + b});
  hintTrans->SetLocalPosition({0, (FRAME_Y_BASE - b) * HALF, FRAME_Z});
}

void HintCards::ScaleAndPlace(engine::Vec3 position) {
  node().SetLocalScale(engine::Vec3{Card::scale, Card::scale, 1.f});
  node().SetLocalPosition(position);
}

void HintCards::Blink() {
  // The loop has no end of its own; the link to the node stops it when the overlay goes.
  if (hintImage) engine::Tween::ColorTo(hintImage, FADED, BLINK_DURATION).SetLoops(-1).SetLink(&node());
}

// The callback runs while the overlay still exists but is already hidden. Destroy comes last
// because nothing of this object may be used after it.
void HintCards::Finish(const std::function<void()>& callback) {
  node().SetActive(false);
  if (callback) callback();
  node().Destroy();
}

// Hides the two children and leaves the overlay's own node active; the callback is not called
// here.
void HintCards::Hide() {
  if (cardsTrans) cardsTrans->SetActive(false);
  if (hintTrans) hintTrans->SetActive(false);
}

void HintCards::MoveCards(const std::vector<Card*>& cards, Stack* destinationStack, std::function<void()> callback) {
  if (cards.empty() || !destinationStack) {
    // Even with nothing to show the callback runs, otherwise a requested hint would stay marked as
    // running.
    Finish(callback);
    return;
  }
  const float step = SpacingOf(cards) / Card::scale;
  for (size_t i = 0; i < cards.size(); ++i) {
    Card* ghost = Card::Create(cardsTrans);
    // A ghost that cannot be made leaves a gap, since the places of the others come from their
    // index.
    if (!ghost) continue;
    const Card* c = cards[i];
    ghost->Set(c->Id(), c->Rank(), c->Color(), c->Style());
    ghost->FlipUp(false);
    ghost->SetPosition(0, -step * float(i), 0);
    ghost->SetRaycastTarget(false);  // a picture of a card, not a card of the table
  }
  FitFrame(cards);
  // The first card of the run is the lowest one, and the ghosts hang down from it, so its place is
  // the place of the whole overlay.
  ScaleAndPlace(cards.front()->GetHintPosition());
  engine::Weak<HintCards> self(this);
  StartRoutine(MoveRoutine(self, destinationStack->GetHintCardPosition(),
                           [self, callback] {
                             if (HintCards* h = self.Get()) h->Finish(callback);
                           }));
}

// The frame keeps its one-card size here. Without a stack it stays where Create put it, and the
// callback still comes after half a second.
void HintCards::MainStack(Stack* stack, std::function<void()> callback) {
  if (stack) ScaleAndPlace(stack->GetHintCardPosition());
  StartRoutine(ShowRoutine(STOCK_SHOW, [this, callback] { Finish(callback); }));
}

void HintCards::Auto(Stack* stack, std::function<void()> callback) {
  if (stack) ScaleAndPlace(stack->GetHintCardPosition());
  // One fade takes 1.3 seconds, so the 3 seconds on screen leave room for a little more than two.
  Blink();
  StartRoutine(ShowRoutine(AUTO_SHOW, [this, callback] { Finish(callback); }));
}

void HintCards::Auto(const std::vector<Card*>& cards, std::function<void()> callback) {
  // The frame is stretched over the whole run before the overlay is placed. An empty list skips
  // both, yet the timer and the callback still run.
  FitFrame(cards);
  if (!cards.empty()) ScaleAndPlace(cards.front()->GetHintPosition());
  Blink();
  StartRoutine(ShowRoutine(AUTO_SHOW, [this, callback] { Finish(callback); }));
}

}  // namespace core
