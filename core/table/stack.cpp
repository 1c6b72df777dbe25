/*
 * Keeps a pile's card list and the scene nodes of its cards in step: adding a card points it back
 * at the pile, appends it, gives it the face its pile's role asks for and hangs it under
 * cardsRoot. The roles and the won state come from the table hooks, and cards are looked up by id
 * in TableData. Positions are left to UpdateSpacing, except that the animated add works out its
 * own landing point. Role lookups use id_, so SetId has to come before the first card.
 */
#include "core/table/stack.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/res/res_manager.h"
#include "core/table/card.h"
#include "core/table/table_data.h"
#include "core/table/table_hooks.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace core {
namespace {

constexpr const char* SLOT_PICTURE = "card_slot_empty";

void BuildStack(engine::Node& root) {
  const engine::Vec2 size{float(TableData::CARD_WIDTH), float(TableData::CARD_HEIGHT)};
  root.SetSizeDelta(size);
  engine::Node* bg = root.AddChild("Bg");
  bg->SetSizeDelta(size);
  auto* image = bg->AddComponent<engine::Image>();
  image->SetSprite(ResManager::LoadCardBackSprite(SLOT_PICTURE));
  image->raycastTarget = false;
  engine::Node* cards = root.AddChild("Cards");
  cards->SetSizeDelta(size);
  auto* stack = root.AddComponent<Stack>();
  stack->bgImage = image;
  stack->cardsRoot = cards;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

Stack* Stack::Create(engine::Node* parent) {
  engine::Node* n = ResManager::Load(TEMPLATE, parent);
  if (!n) return nullptr;
  n->SetLocalPosition({0, 0, 0});
  n->SetLocalScale(1.f);
  return n->GetComponent<Stack>();
}

void Stack::RegisterTemplate() { engine::Templates::Instance().Register(TEMPLATE, BuildStack); }

void Stack::SetId(int id) {
  id_ = id;
  node().SetName(fmt::format(NAME_PATTERN, id));
}

// ---- the pile ------------------------------------------------------------------------------

void Stack::ApplyFaceRule(Card* card) const {
  // A pile that is neither main nor discard leaves the card's face as it was.
  const TableHooks& rules = GetTableHooks();
  if (rules.isMainStack(id_)) {
    card->SetFace(false, false);
  } else if (rules.isDiscardStack(id_)) {
    card->SetFace(true, false);
  }
}

void Stack::AddCard(Card* card) {
  card->stack_ = this;
  cards.push_back(card);
  ApplyFaceRule(card);
  card->SetParent(cardsRoot, true);
}

void Stack::AddCardWithAnim(Card* card, std::function<void()> onDone, double duration) {
  // Taken before the card joins, so the landing point uses the run of the pile as it stood. With
  // two face-down cards, one face-up card and the default portrait steps, the new card lands at y
  // = -(12 + 12 + 35) = -59.
  const int runStart = GetOrderedRunStart();
  card->stack_ = this;
  cards.push_back(card);
  ApplyFaceRule(card);
  card->SetParent(cardsRoot, false);
  float y = 0.f;
  if (spacingDirection == SpacingDirection::DOWN)
    y = -SumOfSteps(runStart, spacing, unorderedSpacing, faceDownSpacing);
  card->MoveToPosition(0, y, FAN_CARD_Z, std::move(onDone), duration);
}

// Leaves the gap open and the card's stack_ as it is; the next add overwrites that pointer. A card
// that is not in the pile is ignored.
void Stack::RemoveCard(Card* card) {
  auto it = std::find(cards.begin(), cards.end(), card);
  if (it != cards.end()) cards.erase(it);
}

void Stack::Reset() {
  cards.clear();
  ApplyDefaultSpacing();
}

int Stack::GetIndexOfCard(const Card* card) const {
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i] == card) return int(i);
  return -1;
}

int Stack::GetFirstUpCardPos() const {
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i]->IsUp()) return int(i);
  return -1;
}

// Walks down from the top while the card below is face up, has the same colour and ranks exactly
// one higher. For a face-down card under 7, 6, 5 of one colour the walk stops at index 1, so
// GetOrderedCardSize gives 4 - 1 = 3.
int Stack::GetOrderedRunStart() const {
  if (cards.empty()) return 0;
  int t = GetSize() - 1;
  while (t > 0) {
    const Card* below = cards[size_t(t - 1)];
    const Card* upper = cards[size_t(t)];
    if (below->IsUp() && below->Color() == upper->Color() && below->Rank() == upper->Rank() + 1) {
      --t;
    } else {
      break;
    }
  }
  return t;
}

int Stack::GetOrderedCardSize() const {
  if (cards.empty()) return 0;
  return GetSize() - GetOrderedRunStart();
}

bool Stack::IsStackCardMoving() const {
  return std::any_of(cards.begin(), cards.end(), [](const Card* c) { return !c->IsIdel(); });
}

void Stack::FlipTopCardUp() {
  if (Card* top = GetTopCard()) top->FlipWithAnim();
}

std::vector<int> Stack::GetSaveData() const {
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const Card* c : cards) ids.push_back(c->Id());
  return ids;
}

void Stack::Load(const std::vector<int>& ids) {
  Reset();
  for (int id : ids) {
    // Ids run from bottom to top; one that has no card in the table is skipped.
    if (Card* c = TableData::CardAt(id)) AddCard(c);
  }
  // A won game hides its cards, so they need no layout.
  if (GetTableHooks().isWon()) {
    for (Card* c : cards) c->node().SetActive(false);
  } else {
    UpdateSpacing(true);
  }
}

// ---- empty-slot picture --------------------------------------------------------------------

void Stack::SetBgImage(engine::SpritePtr picture) {
  if (bgImage) bgImage->SetSprite(std::move(picture));
}

void Stack::SetBgImageScale(float x, float y, float z) {
  if (bgImage) bgImage->node().SetLocalScale(engine::Vec3{x, y, z});
}

void Stack::SetBgImageActive(bool on) {
  if (bgImage) bgImage->node().SetActive(on);
}

}  // namespace core
