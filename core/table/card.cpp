/*
 * Runs one visual card: chooses its pictures, turns, shakes and flies it, and answers where it
 * stands and whether it may be put on a stack. Flips, shakes and flights share one state field:
 * starting one sets it, and the clip callbacks wired in Awake or the last landing set it back to
 * Idle. Placement queries go through the pointer to the holding stack and give -1 or an origin
 * without one. Game rules, and the follow-up to a turn made by FlipWithAnim, are reached through
 * the table hooks; SetFace alone reports to nobody.
 */
#include "core/table/card.h"

#include <fmt/format.h>

#include "core/res/rect_trans_tools.h"
#include "core/res/res_manager.h"
#include "core/table/stack.h"
#include "core/table/table_hooks.h"
#include "core/table/ui_card_anim_callback.h"
#include "engine/anim/clip.h"
#include "engine/log/bool_text.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace core {
namespace {

// Indexed from 0 while suits count from 1, so GetSuitName takes off SUIT_MIN: suit 2 reads entry
// 1, Hearts.
constexpr std::string_view SUIT_NAMES[] = {"Clubs", "Hearts", "Spades", "Diamonds"};

std::string_view StateName(Card::State s) {
  switch (s) {
    case Card::State::Idle: return "Idle";
    case Card::State::Moving: return "Moving";
    case Card::State::Flip: return "Flip";
    case Card::State::Shake: return "Shake";
    case Card::State::Drag: return "Drag";
    case Card::State::Click: return "Click";
  }
  return "Idle";
}

}  // namespace

std::string Card::Data::ToString() const {
  return fmt::format("[Card.Data] id = {0}, color = {1}, rank = {2}", id, color, rank);
}

// ---- creation ------------------------------------------------------------------------------

Card* Card::Create(engine::Node* parent) {
  engine::Node* n = ResManager::Load(TEMPLATE, parent);
  // Null tells the caller that the template could not be loaded.
  if (!n) return nullptr;
  n->SetLocalPosition({0, 0, 0});
  n->SetLocalScale(1.f);
  return n->GetComponent<Card>();
}

// Without this wiring a clip that ends would leave the card in Flip or Shake, and IsIdel would
// stay false.
void Card::Awake() {
  state_ = State::Idle;
  if (animCallback) {
    animCallback->shakeCallback = [this] { OnShakeEnd(); };
    animCallback->flipCallback = [this] { OnFlipEnd(); };
  }
}

// ---- identity and face ---------------------------------------------------------------------

void Card::Set(int id, int rank, int color, int style) {
  id_ = id;
  rank_ = rank;
  color_ = color;
  style_ = style;
  SetCardImage();
}

void Card::SetStyle(int style) {
  style_ = style;
  SetCardImage();
}

void Card::SetColor(int color) {
  color_ = color;
  SetCardImage();
}

void Card::SetCardBackStyle(engine::SpritePtr picture) {
  if (cardBackImage) cardBackImage->SetSprite(std::move(picture));
}

void Card::SetCardImage() {
  if (!cardFrontImage) return;
  // Styles are stored from 0 but picture names count from 1: style 0, suit 2, rank 13 asks for
  // card_s1_2_13.
  const std::string name = fmt::format(cardColorPattern, style_ + 1, color_, rank_);
  cardFrontImage->SetSprite(ResManager::LoadCardSprite(style_ + 1, name));
}

void Card::SetFace(bool up, bool animate) {
  // The flag and both pictures take the new side at once, even with animation, so IsUp is already
  // right while the clip still runs.
  isUp_ = up;
  if (cardBackImage) cardBackImage->node().SetActive(!up);
  if (cardFrontImage) cardFrontImage->node().SetActive(up);
  if (animate) {
    state_ = State::Flip;
    if (up && cardAnimation) {
      cardAnimation->Rewind();
      cardAnimation->Play(SHOW_CLIP);
    }
    return;
  }
  // A flip still showing would put the old face back over this one when it ends.
  if (cardAnimation && cardAnimation->IsPlaying(SHOW_CLIP)) {
    cardAnimation->Stop();
    // The show clip narrows the card to zero width halfway, at 0.1 of its 0.2 seconds; cut short
    // without this, the card would stay squeezed.
    Reset();
    // Only a flip is ended here; a card that is Moving by now keeps that state until it lands.
    if (state_ == State::Flip) state_ = State::Idle;
  }
}

void Card::FlipWithAnim() {
  if (!isUp_) {
    FlipUp(true);
    // The hook is called after the turn, so it finds the card already on its new side.
    GetTableHooks().flippedUp(this);
  } else {
    FlipDown(false);
    GetTableHooks().flippedDown(this);
  }
}

std::optional<std::string_view> Card::GetSuitName(int suit) {
  if (suit < SUIT_MIN || suit > SUIT_MAX) return std::nullopt;
  return SUIT_NAMES[suit - SUIT_MIN];
}

// ---- animation -----------------------------------------------------------------------------

void Card::Shake() {
  state_ = State::Shake;
  if (!cardAnimation) return;
  cardAnimation->Rewind();
  cardAnimation->Play(SHAKE_CLIP);
}

void Card::StopShake() {
  state_ = State::Idle;
  if (cardAnimation) {
    cardAnimation->Rewind();
    cardAnimation->Stop();
  }
  // The shake swings the animated child up to SHAKE_OFFSET to either side; stopped midway, it
  // would stay off centre.
  if (animCallback) animCallback->node().SetLocalPosition({0, 0, 0});
}

void Card::Reset() {
  if (!cardAnimation) return;
  cardAnimation->node().SetLocalPosition({0, 0, 0});
  cardAnimation->node().SetLocalScale(1.f);
}

// ---- placement -----------------------------------------------------------------------------

void Card::SetPosition(float x, float y, float z) { node().SetLocalPosition({x, y, z}); }

void Card::SetParent(engine::Node* parent, bool resetPosition) {
  node().SetParent(parent, true);
  if (resetPosition) node().SetLocalPosition({0, 0, 0});
}

void Card::MoveToPosition(float x, float y, float z, std::function<void()> onDone, double duration) {
  state_ = State::Moving;
  // Flights may overlap. With two under way, the first landing lowers the count from 2 to 1 and
  // the card stays Moving; the second brings it to 0 and the card to Idle.
  ++flights_;
  // The tween may outlast the card, so it holds only a weak reference. onDone runs even when the
  // card is gone, so a caller waiting for the landing still hears of it.
  engine::Weak<Card> self(this);
  engine::Tween::LocalMove(&node(), {x, y, z}, duration)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([self, onDone = std::move(onDone)] {
        if (Card* c = self.Get()) {
          if (--c->flights_ <= 0) {
            c->flights_ = 0;
            c->state_ = State::Idle;
          }
        }
        if (onDone) onDone();
      });
}

void Card::SaveOldPosition() {
  oldParent_ = node().parent();
  oldPosition_ = node().localPosition();
}

void Card::ReturnToOldPosition() {
  // The old parent is held weakly; if that node is gone, the card keeps its present parent.
  if (engine::Node* parent = oldParent_.Get()) node().SetParent(parent, true);
  if (stack_) stack_->node().SetAsLastSibling();
  // Only the saved height counts: x and z go to 0 whatever they were when the card was picked up.
  MoveToPosition(0, oldPosition_.y, 0, [] {}, RETURN_DURATION);
}

// ---- stack membership ----------------------------------------------------------------------

void Card::RemoveFromCurrentStack() {
  if (!stack_) return;
  stack_->RemoveCard(this);
  // Until a stack takes the card again, GetStackId and GetIndexOnStack give -1.
  stack_ = nullptr;
}

int Card::GetStackId() const { return stack_ ? stack_->Id() : -1; }

int Card::GetIndexOnStack() const { return stack_ ? stack_->GetIndexOfCard(this) : -1; }

// A face-down card fits nowhere, and a stack with a face-down top takes nothing. Emptiness is
// checked before the top card is used, and the hook with the game's rules is asked last.
bool Card::Test(const Stack* stack) const {
  if (!stack || !isUp_) return false;
  if (!stack->IsEmpty() && !stack->GetTopCard()->IsUp()) return false;
  return GetTableHooks().cardTest(stack, this);
}

// ---- records -------------------------------------------------------------------------------

int Card::GetSaveState() const {
  // Hidden wins over the side, so the code of a hidden card does not tell which way it faced; Load
  // likewise leaves the side alone for that code and ignores unknown codes.
  if (!node().activeSelf()) return saveHidden;
  return isUp_ ? saveFaceUp : saveFaceDown;
}

void Card::Load(int code) {
  switch (code) {
    case saveFaceUp:
      node().SetActive(true);
      SetFace(true, false);
      break;
    case saveFaceDown:
      node().SetActive(true);
      SetFace(false, false);
      break;
    case saveHidden:
      node().SetActive(false);
      break;
    default:
      break;
  }
}

std::string Card::ToString() const {
  return fmt::format("[Card] id = {0} , color = {1}, rank = {2} state = {3} isUp = {4}", id_, color_, rank_,
                     StateName(state_), engine::BoolText(isUp_));
}

// ---- positions -----------------------------------------------------------------------------

engine::Vec3 Card::GetScreenPosition() const {
  const engine::Rect r = RectTransTools::RectTransformToScreenSpace(&node());
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0.f};
}

engine::Vec3 Card::GetHintPosition() const {
  engine::Vec3 s{};
  // The stack's position plus the card's height within it: a stack at (300, 500) with the card at
  // y -120 gives (300, 380). A card without a stack is measured from the origin.
  if (stack_) s = stack_->node().localPosition();
  return {s.x, s.y + node().localPosition().y, Stack::HINT_Z};
}

// ---- overlays ------------------------------------------------------------------------------

void Card::SetCardImmovableState(bool on) {
  // A face-down card never gets the overlay; asking for it there switches it off.
  if (cardImmovable) cardImmovable->SetActive(on && isUp_);
}

void Card::SetShadowActive(bool on) {
  if (shadow) shadow->SetActive(on);
}

void Card::SetRaycastTarget(bool on) {
  // only the two faces are hit targets; shadow and overlay never are
  if (cardFrontImage) cardFrontImage->raycastTarget = on;
  if (cardBackImage) cardBackImage->raycastTarget = on;
}

}  // namespace core
