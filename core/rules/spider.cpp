/*
 * Plays Spider on the shared CardGame machinery: cards of any suit stack downward on the tableau,
 * but only same-suit runs may be lifted. A stock tap and a completed king-to-ace run work alike:
 * each takes a busy hold with SetAutoPlay, then hands a plan of steps to StartAutoPlay. The
 * constructor sizes the card and stack tables that InitCardAndStack later fills by index.
 */
#include "core/rules/spider.h"

#include <algorithm>

#include "core/table/card.h"
#include "core/rules/rules_hooks.h"
#include "core/table/stack.h"
#include "core/table/table_data.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace core {

Spider::Spider() {
  CreateCards(CARD_COUNT);
  CreateStacks(STACK_COUNT);
  std::vector<int> tableau, foundations, mains;
  for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) tableau.push_back(id);
  for (int id = FIRST_FOUNDATION; id <= LAST_FOUNDATION; ++id) foundations.push_back(id);
  for (int id = FIRST_MAIN; id <= LAST_MAIN; ++id) mains.push_back(id);
  SetTableauStacks(tableau);
  SetFoundationStacks(foundations);
  SetMainStacks(mains);
  SetPlayMode(PlayMode::DOESNT_MATTER);
}

// ---- building and suits --------------------------------------------------------------------

void Spider::InitCardAndStack(engine::Node* tableParent) {
  for (int id = 0; id < STACK_COUNT; ++id) {
    Stack* s = Stack::Create(tableParent);
    if (!s) continue;
    s->SetId(id);
    TableData::stacks[size_t(id)] = s;
  }
  for (int id = 0; id < CARD_COUNT; ++id) {
    Card* c = Card::Create(tableParent);
    if (!c) continue;
    c->node().SetActive(false);
    c->Set(id, RankOf(id), SuitOf(id), 0);
    TableData::cards[size_t(id)] = c;
  }
}

void Spider::LoadCards(int suits) {
  switch (suits) {
    case TableData::DIFFICULTY_4: SetSuitOrder(SUITS_4[0], SUITS_4[1], SUITS_4[2], SUITS_4[3]); break;
    case TableData::DIFFICULTY_2: SetSuitOrder(SUITS_2[0], SUITS_2[1], SUITS_2[2], SUITS_2[3]); break;
    case TableData::DIFFICULTY_1: SetSuitOrder(SUITS_1[0], SUITS_1[1], SUITS_1[2], SUITS_1[3]); break;
    default: break;
  }
  for (Card* c : TableData::cards) {
    if (!c) continue;
    c->Reset();
    c->SetColor(SuitOf(c->Id()));
  }
}

// ---- rules ---------------------------------------------------------------------------------

bool Spider::CardTest(const Stack* stack, const Card* card) const {
  if (!stack || stack->Id() > LAST_TABLEAU) return false;
  // An 8 of any suit takes a 7. No rank lies above a king and wrap is off, so a king goes only to
  // an empty column.
  return CanPlaceCard(stack, card, PlayMode::DOESNT_MATTER, PlayMode3::DESCENDING);
}

bool Spider::AddCardToMovementGameTest(const Card* card) const {
  if (!card || card->GetStackId() < 0 || card->GetStackId() > LAST_TABLEAU) return false;
  // Lifting is stricter than placing: every card from this one to the top must share its suit.
  // With a 7 on top of an 8 of another suit, the 7 can be moved but the 8 cannot.
  return IsOrderedRun(card->GetStack(), card->GetIndexOnStack(), PlayMode::SAME_FAMILY);
}

bool Spider::WinTest() const {
  for (int id = FIRST_FOUNDATION; id <= LAST_FOUNDATION; ++id) {
    const Stack* s = TableData::StackAt(id);
    if (!s || s->GetSize() != RANKS) return false;
  }
  return true;
}

int Spider::AddPointsToScore(const std::vector<Card*>& /*cards*/, const std::vector<int>& firstIds,
                             const std::vector<int>& secondIds, bool /*isUndo*/) const {
  int points = 0;
  bool suit = false;
  for (size_t i = 0; i < firstIds.size() && i < secondIds.size(); ++i) {
    if (secondIds[i] == firstIds[i]) points += SCORE_FLIP;
    // The suit bonus is given once per call: thirteen cards entering a foundation earn one
    // SCORE_SUIT, not thirteen.
    if (!suit && secondIds[i] >= FIRST_FOUNDATION && secondIds[i] <= LAST_FOUNDATION) {
      points += SCORE_SUIT;
      suit = true;
    }
  }
  return points;
}

// ---- tap target ----------------------------------------------------------------------------

Stack* Spider::DoubleTapTest(Card* card) {
  if (!card) return nullptr;
  std::vector<Stack*> candidates;
  size_t sameSuit = 0;
  for (int id = LAST_TABLEAU; id >= FIRST_TABLEAU; --id) {
    Stack* s = TableData::StackAt(id);
    if (!s || s == card->GetStack() || s->IsEmpty() || !card->Test(s)) continue;
    if (s->GetTopCard()->Color() == card->Color()) {
      // Same-suit stacks go in front, and sameSuit marks where they end. As the scan runs from
      // high ids to low, they end up in ascending id order while the others stay in descending
      // order.
      candidates.insert(candidates.begin(), s);
      ++sameSuit;
    } else {
      candidates.push_back(s);
    }
  }
  Stack* choice = nullptr;
  int best = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    Stack* s = candidates[i];
    if (i < sameSuit) {
      const int length = s->GetOrderedCardSize();
      if (length > best) {
        best = length;
        choice = s;
      }
      continue;
    }
    // Reached only after the same-suit stacks. The first other-suit stack, the one with the
    // highest id, is used only if none of them was chosen.
    if (!choice) choice = s;
    break;
  }
  if (choice) return choice;
  // An empty column is taken only when no occupied one was chosen.
  for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
    Stack* s = TableData::StackAt(id);
    if (s && s->IsEmpty() && card->Test(s)) return s;
  }
  return nullptr;
}

// ---- hints ---------------------------------------------------------------------------------

std::optional<CardAndStack> Spider::HintTest(const std::vector<Card*>& /*cards*/) {
  for (int sid = FIRST_TABLEAU; sid <= LAST_TABLEAU; ++sid) {
    const Stack* s = TableData::StackAt(sid);
    if (!s || s->IsEmpty()) continue;
    const int first = s->GetFirstUpCardPos();
    if (first < 0) continue;
    for (int c = first; c < s->GetSize(); ++c) {
      // Once a position starts a run, so does every later one. The first hit is therefore the
      // longest liftable run, and shorter tails are tried only if it finds no target.
      if (!IsOrderedRun(s, c, PlayMode::SAME_FAMILY)) continue;
      const Card* d = s->cards[size_t(c)];
      const Card* below = c > 0 ? s->cards[size_t(c - 1)] : nullptr;
      // A 6 already lying on a face-up 7 is in sequence, so it is offered only a 7 of its own
      // suit.
      const bool onMatchingRank = below && below->IsUp() && below->Rank() == d->Rank() + 1;
      const Stack* choice = nullptr;
      for (int tid = FIRST_TABLEAU; tid <= LAST_TABLEAU; ++tid) {
        const Stack* t = TableData::StackAt(tid);
        if (!t || t == s || t->IsEmpty() || !d->Test(t)) continue;
        const int topSuit = t->GetTopCard()->Color();
        if (onMatchingRank && topSuit != d->Color()) continue;
        if (SameCardOnOtherStack(d, t, PlayMode2::SAME_VALUE_AND_FAMILY)) continue;
        // A run that makes up its whole column is suggested only onto its own suit.
        if (c == 0 && topSuit != d->Color()) continue;
        if (!choice) {
          choice = t;
        } else if (topSuit != choice->GetTopCard()->Color() && topSuit == d->Color()) {
          // An other-suit choice gives way to the first same-suit target; after that the choice no
          // longer changes.
          choice = t;
        }
      }
      if (choice) return CardAndStack(d, choice);
    }
  }
  if (auto hint = FindMoveToEmptyStack(PlayMode::SAME_FAMILY)) {
    engine::Log::Info("Hint move empty stack : " + hint->ToString());
    return hint;
  }
  return std::nullopt;
}

// ---- stock ---------------------------------------------------------------------------------

int Spider::OnMainStackTouch() {
  // Under restricted dealing, one empty column refuses the deal. The result is -1 for that, 0 for
  // an empty stock and 1 for a deal started.
  if (TableData::IsRestrictedDeal()) {
    for (int id = FIRST_TABLEAU; id <= LAST_TABLEAU; ++id) {
      const Stack* s = TableData::StackAt(id);
      if (s && s->IsEmpty()) return -1;
    }
  }
  int pile = -1;
  // Piles are used from the highest id down, so FIRST_MAIN empties last. MainStackTouch depends on
  // this: it tests only that pile before calling here.
  for (int id = LAST_MAIN; id >= FIRST_MAIN && pile < 0; --id) {
    const Stack* s = TableData::StackAt(id);
    if (s && !s->IsEmpty()) pile = id;
  }
  if (pile < 0) return 0;
  // The hold is taken before the plan starts, so the board is busy at once. It needs one matching
  // SetAutoPlay(false) when the deal ends, or the board stays busy.
  SetAutoPlay(true);
  StartAutoPlay(StockDealPlan(pile));
  return 1;
}

// ---- completed runs ------------------------------------------------------------------------

Stack* Spider::FirstEmptyFoundation() const {
  for (int id = FIRST_FOUNDATION; id <= LAST_FOUNDATION; ++id) {
    Stack* f = TableData::StackAt(id);
    if (f && f->IsEmpty()) return f;
  }
  return nullptr;
}

void Spider::TestAfterMove() {
  for (int sid = FIRST_TABLEAU; sid <= LAST_TABLEAU; ++sid) {
    Stack* s = TableData::StackAt(sid);
    if (!s || s->IsEmpty() || s->GetTopCard()->Rank() != RANK_ACE) continue;
    const int first = s->GetFirstUpCardPos();
    if (first < 0) continue;
    int king = -1;
    // The top card is an ace and ranks fall by one towards it, so a king that starts an ordered
    // run heads exactly 13 cards: at index 4 in a column of 17, cards 4 to 16.
    for (int b = first; b < s->GetSize() && king < 0; ++b)
      if (s->cards[size_t(b)]->Rank() == RANK_KING && IsOrderedRun(s, b, PlayMode::SAME_FAMILY)) king = b;
    if (king < 0) continue;
    Stack* f = FirstEmptyFoundation();
    if (!f) {
      engine::Log::Warning("a completed suit found no empty foundation");
      continue;
    }
    SetAutoPlay(true);
    std::vector<Card*> run(s->cards.begin() + king, s->cards.end());
    const std::vector<Stack*> origins(run.size(), s);
    GetRulesHooks().addToLastRecord(run, origins);
    GetRulesHooks().scoreMove(run, origins);
    // The history wants the cards bottom first, king to ace. The order is turned only after
    // recording, so the plan receives the ace, the top card, first.
    std::reverse(run.begin(), run.end());
    StartAutoPlay(RunToFoundationPlan(std::move(run), f->Id(), s->Id()));
  }
}

// ---- layout --------------------------------------------------------------------------------

void Spider::SetStacks(bool isLandscape) {
  // Must come first: it sets Card::width and Card::height, which the positions below use.
  // Coordinates start at the table's centre, with y growing upwards.
  SetCardSize(isLandscape, COLUMNS_PORTRAIT, COLUMNS_LANDSCAPE, CARD_MARGIN);
  const int W = TableData::GetGameTableWidth(isLandscape);
  const int H = TableData::GetGameTableHeight(isLandscape);
  const int L = TableData::LAYOUT_OFFSET;
  const int w = Card::width;
  const int h = Card::height;
  const bool left = TableData::IsLeftHand();
  auto place = [](int id, int x, int y) {
    if (Stack* s = TableData::StackAt(id)) s->node().SetLocalPosition({float(x), float(y), STACK_Z});
  };
  auto slot = [](int id, bool on) {
    if (Stack* s = TableData::StackAt(id)) s->SetBgImageActive(on);
  };
  // Ten columns centred on the table: five cards and four and a half gaps each side.
  const int half = TABLEAU_COUNT / 2;
  if (!isLandscape) {
    const int g = GetColumnGap(false, COLUMNS_PORTRAIT, GAPS_PORTRAIT);
    const int yTop = H / 2 - TableData::TOP_P_HEIGHT - 2 * L - h / 2 - TableData::TOP_SCORE_HEIGHT;
    for (int k = 0; k < MAIN_COUNT; ++k) {
      const int x = left ? w - W / 2 + w * k / PILE_OFFSET_DIVISOR
                         : W / 2 - w / 2 - MAIN_COUNT * w / PILE_OFFSET_DIVISOR + w * k / PILE_OFFSET_DIVISOR;
      place(FIRST_MAIN + k, x, yTop);
      slot(FIRST_MAIN + k, false);
    }
    for (int i = 0; i < FOUNDATION_COUNT; ++i) {
      const int step = w / PILE_OFFSET_DIVISOR;
      // Foundations sit opposite the stock. For the left hand the last one is at W / 2 - w and
      // earlier ones step towards the centre.
      const int x = left ? W / 2 - w - step * (FOUNDATION_COUNT - 1 - i) : w - W / 2 + step * i;
      place(FIRST_FOUNDATION + i, x, yTop);
      slot(FIRST_FOUNDATION + i, false);
    }
    const int y = int(float(yTop) - TABLEAU_ROW_FACTOR * float(h));
    // With w 80, g 20 and ten columns, the first x is 40 - 400 - 10 - 80 = -450 and the last is
    // -450 + 9 * 100 = 450, symmetric about the centre.
    for (int j = 0; j < TABLEAU_COUNT; ++j)
      place(FIRST_TABLEAU + j, w / 2 - half * w - g / 2 - (half - 1) * g + j * (w + g), y);
    return;
  }
  const int g = GetColumnGap(true, COLUMNS_GAP_LANDSCAPE, GAPS_LANDSCAPE);
  // Landscape puts stock and foundations in one column at the side edge, foundations from the top
  // down and stock below the centre.
  const int xs = left ? L + w / 2 - W / 2 : W / 2 - L - w / 2;
  const int d = H / 2 - h / 2 - LANDSCAPE_TOP_MARGIN;
  for (int k = 0; k < MAIN_COUNT; ++k) {
    const int drop = LANDSCAPE_STOCK_TOP_THIRDS * (h / PILE_OFFSET_DIVISOR) + k * (h / LANDSCAPE_STOCK_STEP_DIVISOR);
    place(FIRST_MAIN + k, xs, -drop);
    slot(FIRST_MAIN + k, false);
  }
  for (int i = 0; i < FOUNDATION_COUNT; ++i) {
    place(FIRST_FOUNDATION + i, xs, d - L - i * (h / LANDSCAPE_FOUNDATION_STEP_DIVISOR));
    slot(FIRST_FOUNDATION + i, false);
  }
  // Shifts the tableau away from that edge column. With L 10, w 80, g 20 and ten columns, reach is
  // 10 + 80 + 400 = 490: right-handed columns run from -490 to 410, left-handed from -410 to 490.
  const int reach = L + (half - 1) * g + half * w;
  for (int j = 0; j < TABLEAU_COUNT; ++j) {
    const int x = left ? reach - (LAST_TABLEAU - j) * (w + g) : -reach + j * (w + g);
    place(FIRST_TABLEAU + j, x, d);
  }
}

}  // namespace core
