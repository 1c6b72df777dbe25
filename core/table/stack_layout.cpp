// How a stack fans its cards out: the three steps, compression to fit the screen, the
// immovable overlay and the shadows.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/table/card.h"
#include "core/table/table_data.h"
#include "core/table/stack.h"
#include "engine/log/bool_text.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace core {

void Stack::ApplyDefaultSpacing() {
  spacing = defaultSpacing;
  unorderedSpacing = defaultSpacing;
  faceDownSpacing = defaultFaceDownSpacing;
}

// Sets the shadow style to BOTTOM whatever the direction, and moves no card until the next
// UpdateSpacing.
void Stack::SetSpacingDirection(SpacingDirection direction) {
  spacingDirection = direction;
  shadowStyle = ShadowStyle::BOTTOM;
}

// Reads the direction and the pile's own position, so both must be set first, and it must run
// again when either changes or the screen turns.
void Stack::SetSpacingMax(bool isLandscape) {
  switch (spacingDirection) {
    case SpacingDirection::UP:
    case SpacingDirection::LEFT:
    case SpacingDirection::RIGHT:
      spacingMax = 0.f;
      break;
    case SpacingDirection::DOWN: {
      // The reference sizes are kept as for an upright screen, so in landscape the vertical extent
      // is the reference width.
      const float reference = float(isLandscape ? TableData::GetReferenceScreenWidth()
                                                : TableData::GetReferenceScreenHeight());
      const float margin = isLandscape ? SPACING_MAX_MARGIN_LANDSCAPE : SPACING_MAX_MARGIN_PORTRAIT;
      // The room from the pile's origin down to the bottom margin: a pile at y = 400 in portrait
      // with a reference height of 1280 gets 400 + 640 - 230 = 810.
      spacingMax = node().localPosition().y + reference * REFERENCE_HALF - margin;
      engine::Log::Info(fmt::format("spacingMax : {0} , isLandscape : {1}", spacingMax,
                                    engine::BoolText(isLandscape)));
      break;
    }
    case SpacingDirection::NONE:
      break;
  }
}

// The face of the card underneath decides first, so the lowest face-up card still sits one
// face-down step above its neighbour. The step into the run's first card already counts as a run
// step. With three face-down cards under an ordered run of four, the default portrait steps add up
// to 3 * 12 + 3 * 35 = 141.
float Stack::StepBefore(int i, int runStart, float runStep, float unorderedStep, float faceDownStep) const {
  if (!cards[size_t(i - 1)]->IsUp()) return faceDownStep;
  return i >= runStart ? runStep : unorderedStep;
}

float Stack::SumOfSteps(int runStart, float runStep, float unorderedStep, float faceDownStep) const {
  float sum = 0.f;
  for (int i = 1; i < GetSize(); ++i) sum += StepBefore(i, runStart, runStep, unorderedStep, faceDownStep);
  return sum;
}

float Stack::GetFanLength(float runStep, float unorderedStep, float faceDownStep) const {
  if (cards.empty()) return 0.f;
  return std::fabs(SumOfSteps(GetOrderedRunStart(), runStep, unorderedStep, faceDownStep)) +
         float(Card::height / 2);
}

// Measured from where the top card stands now, unlike GetFanLength, which works from the steps
// alone.
float Stack::GetTopCardDepth() const {
  if (cards.empty()) return 0.f;
  return std::fabs(GetTopCard()->node().localPosition().y) + float(Card::height / 2);
}

void Stack::CompressSpacing() {
  // Whether the pile fits is decided from the fan it would have, not from where its top
  // card happens to stand (stale after a reload or a rotation).
  const bool atDefaults = faceDownSpacing == defaultFaceDownSpacing && unorderedSpacing == defaultSpacing &&
                          spacing == defaultSpacing;
  if (atDefaults && GetFanLength(spacing, unorderedSpacing, faceDownSpacing) <= spacingMax) return;

  // Starting again from the defaults lets a pile that has lost cards open up again.
  float f = defaultFaceDownSpacing;
  float u = defaultSpacing;
  float r = defaultSpacing;
  while (GetFanLength(r, u, f) > spacingMax) {
    // The steps give way in order: face-down first, then unordered, then the run. From 12/35/35
    // the face-down step goes 8, 4; the unordered step begins to fall in the pass that reaches 4
    // and drops to 5; only then does the run step fall, to 10 at the least. A pile still too long
    // at those floors is left overlong.
    f = std::max(f - FACE_DOWN_SPACING_STEP, FACE_DOWN_SPACING_MIN);
    bool shrinkRun = false;
    if (f == FACE_DOWN_SPACING_MIN) {
      u -= UNORDERED_SPACING_STEP;
      shrinkRun = u <= UNORDERED_SPACING_MIN;
    }
    if (!shrinkRun && u == UNORDERED_SPACING_MIN) shrinkRun = true;
    if (!shrinkRun) {
      if (r > SPACING_MIN) continue;
      break;
    }
    r -= SPACING_STEP;
    // The next pass takes another 5 off u before it tests it, so u is put back to its floor here.
    u = UNORDERED_SPACING_MIN;
    if (r <= SPACING_MIN) {
      r = SPACING_MIN;
      break;
    }
  }
  unorderedSpacing = u;
  faceDownSpacing = f;
  spacing = r;
}

void Stack::UpdateSpacing(bool withImmovable) {
  if (cards.empty()) return;
  // In a fanned pile this is what reaches the bottom card's overlay, as the loop below starts at
  // card 1; in other piles it clears the overlay.
  if (withImmovable) UpdateCardMoveableState();
  switch (spacingDirection) {
    case SpacingDirection::UP:
    case SpacingDirection::LEFT:
    case SpacingDirection::RIGHT:
      break;
    case SpacingDirection::DOWN: {
      CompressSpacing();
      const int s = GetOrderedRunStart();
      float y = 0.f;
      // Cards on the drag layer follow the pointer; they are laid out when they come back.
      if (cards[0]->node().parent() == cardsRoot) cards[0]->SetPosition(0, 0, 0);
      for (int i = 1; i < GetSize(); ++i) {
        Card* c = cards[size_t(i)];
        // The offset also grows past cards that are being dragged, so those above them keep their
        // places.
        y -= StepBefore(i, s, spacing, unorderedSpacing, faceDownSpacing);
        c->SetCardImmovableState(i < s && c->IsUp());
        if (c->node().parent() == cardsRoot) c->SetPosition(0, y, FAN_CARD_Z);
      }
      break;
    }
    case SpacingDirection::NONE: {
      const engine::Vec3 p = cardsRoot->localPosition();
      for (Card* c : cards)
        if (c->node().parent() == cardsRoot) c->SetPosition(p.x, p.y, p.z);
      break;
    }
  }
  UpdateShadows();
}

void Stack::UpdateCardMoveableState() {
  const int s = GetOrderedRunStart();
  const bool down = spacingDirection == SpacingDirection::DOWN;
  for (int i = 0; i < GetSize(); ++i) {
    Card* c = cards[size_t(i)];
    c->SetCardImmovableState(down && i < s && c->IsUp());
  }
}

void Stack::UpdateShadows() {
  for (size_t i = 0; i < cards.size(); ++i) {
    switch (shadowStyle) {
      case ShadowStyle::NONE: cards[i]->SetShadowActive(false); break;
      case ShadowStyle::BOTTOM: cards[i]->SetShadowActive(i == 0); break;
      case ShadowStyle::ALL: cards[i]->SetShadowActive(true); break;
    }
  }
}

// One run step below the top card of a fan: a pile at y = 200 whose top card is at -59 with
// spacing 35 gives 200 - 59 - 35 = 106. An empty or unfanned pile gives its own position.
engine::Vec3 Stack::GetHintCardPosition() const {
  const engine::Vec3 p = node().localPosition();
  if (spacingDirection == SpacingDirection::DOWN && !cards.empty())
    return {p.x, p.y + GetTopCard()->node().localPosition().y - spacing, HINT_Z};
  return p;
}

}  // namespace core
