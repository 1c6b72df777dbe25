/*
 * Chooses a deal, lays it on the deal stack and follows the game to its win, keeping the store
 * informed on the way. NewGame fills deal_ from a level or a shuffle; NewGame and ReplayGame then
 * both go through Redeal, which clears the table with Reset before the rules deal. Because deal_
 * keeps the dealing order and is not used up, a replay gives the same cards again. After a launch,
 * LoadLatelyGame reads the stored state first and then lets the store fill this object through
 * Restore.
 */
#include "core/play/game_logic.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/levels/level.h"
#include "core/levels/level_manager.h"
#include "core/play/game_score.h"
#include "core/play/game_store.h"
#include "core/play/moving_cards.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/rules/card_game.h"
#include "core/table/stack.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"

namespace core {
namespace {

// With no current game this is false, so a new game can be asked for before any rules exist.
bool Busy() { return ShareData::currentGame && ShareData::currentGame->IsUpdateGamePlay(); }

// With the present constants the sound plays at about 0.1, 0.4 and 0.7 seconds, and the routine
// ends at 1.0 after a last unused gap.
engine::Routine NewDealSound() {
  co_await engine::WaitSeconds(GameLogic::DEAL_SOUND_DELAY);
  for (int i = 0; i < GameLogic::DEAL_SOUND_REPEATS; ++i) {
    GetAppHooks().playSound(CoreSound::new_deal);
    co_await engine::WaitSeconds(GameLogic::DEAL_SOUND_GAP);
  }
}

}  // namespace

// ---- a game --------------------------------------------------------------------------------

void GameLogic::NewGame(GameType type, const engine::LocalDateTime& date) {
  // Checked before any field changes, so a refused request leaves the type, date and difficulty of
  // the running game as they were.
  if (Busy()) return;
  gameType_ = type;
  date_ = date;
  difficulty_ = ShareData::GetSettingDifficulty();
  GetGameStore().setGameDifficulty(difficulty_);

  std::optional<Level> level;
  if (type == GameType::Daily) {
    const std::chrono::year_month_day day{std::chrono::year(date.year), std::chrono::month(unsigned(date.month)),
                                          std::chrono::day(unsigned(date.day))};
    level = LevelManager::Instance().Daily(difficulty_, day);
  } else {
    level = LevelManager::Instance().Next(difficulty_);
  }
  // Three failures end in the same empty fromLevel: no level found, a level whose ids cannot be
  // read, and an id without a card. One test below then covers them all, and a list that is not
  // empty also proves that level holds a value.
  std::optional<std::vector<int>> ids = level ? level->GetCardIds() : std::nullopt;
  std::vector<Card::Data> fromLevel = ids ? CardIdsToData(*ids) : std::vector<Card::Data>{};
  if (!fromLevel.empty()) {
    engine::Log::Info(fmt::format("NewGame level code:{0} ,cards: {1}", level->Code, level->Cards));
    deal_ = std::move(fromLevel);
    levelCode_ = level->Code;
  } else {
    engine::Log::Info("NewGame randoms!");
    UseShuffledDeal();
  }
  GetAppHooks().logLevelStart(gameType_, levelCode_, difficulty_);
  Redeal();
  GetAppHooks().resetShowAdOnMainDeal();
  // Set after the table has been rebuilt. The state stays Started until TestIfWon finds the game
  // not yet won and turns it into Playing.
  SetGameState(GameState::Started);
}

// deal_ is a copy of the full card list, so the shuffle changes the order here and not in the
// shared data.
void GameLogic::UseShuffledDeal() {
  deal_ = ShareData::GetCardDataList();
  Randomize(deal_);
}

void GameLogic::ReplayGame() {
  if (state_ != GameState::Playing && state_ != GameState::Complete) return;
  // deal_ is empty until a game has been chosen or restored, and then there is nothing to repeat.
  if (Busy() || deal_.empty()) return;
  GetAppHooks().logLevelReplay(gameType_, levelCode_, difficulty_);
  Redeal();
}

// Reset has to come first: it puts the cards of deal_ on the deal stack, and DealNewGame starts
// from that table. The type, level code and state stay as they are.
void GameLogic::Redeal() {
  Reset();
  if (ShareData::currentGame) ShareData::currentGame->DealNewGame(difficulty_);
  EventManager::Instance().StartRoutine(NewDealSound());
}

// Score, records, dragged cards and stacks are emptied before the deal stack is filled, so nothing
// of the previous game mixes with the new pile. deal_ is only read, and without a deal stack the
// table simply stays empty.
void GameLogic::Reset() {
  isWin_ = false;
  if (ShareData::gameScore) ShareData::gameScore->Reset();
  if (ShareData::recordList) ShareData::recordList->Reset();
  if (ShareData::movingCards) ShareData::movingCards->Reset();
  for (Stack* s : ShareData::stacks)
    if (s) s->Reset();
  Stack* d = ShareData::currentGame ? ShareData::currentGame->GetDealStack() : nullptr;
  if (!d) return;
  for (const Card::Data& data : deal_) {
    Card* c = ShareData::CardAt(data.id);
    if (!c) continue;
    d->AddCard(c);
    c->FlipDown(false);
  }
  d->UpdateSpacing(true);
  // Drawing order follows the pile: the bottom card first.
  for (int i = d->GetSize() - 1; i >= 0; --i) {
    engine::Node& n = d->cards[size_t(i)]->node();
    n.SetActive(true);
    n.SetAsFirstSibling();
  }
}

// ---- state ---------------------------------------------------------------------------------

void GameLogic::SetGameState(GameState s) {
  // Setting the same state again posts nothing. While the message is being posted GetGameState
  // still returns the old state, so a receiver should take the new one from the message data.
  if (s != state_) EventManager::Instance().PostMessageData(MsgType::Game_StateChange, s);
  state_ = s;
}

// Without a win this moves a Started game to Playing. isWin_ lets the steps of a win run once per
// deal, until Reset clears it or Restore replaces it.
void GameLogic::TestIfWon() {
  const CardGame* game = ShareData::currentGame.get();
  if (isWin_ || !game || !game->WinTest()) {
    SetGameState(GameState::Playing);
    return;
  }
  isWin_ = true;
  SetGameState(GameState::Complete);
  // Written at once, so that a later LoadLatelyGame reads Complete and does not bring the finished
  // game back.
  GetGameStore().setGameState(GameState::Complete);
  if (ShareData::recordList) ShareData::recordList->Reset();
  // Called last, so the end-of-game code of the rules finds the state already Complete, both here
  // and in the store.
  ShareData::currentGame->OnGameEnd();
}

// The ids keep the dealing order, which makes the list suitable for CardIdsToData to turn back
// into the same deal.
std::vector<int> GameLogic::GetRandomCardIds() const {
  std::vector<int> ids;
  ids.reserve(deal_.size());
  for (const auto& d : deal_) ids.push_back(d.id);
  return ids;
}

// ---- saving --------------------------------------------------------------------------------

void GameLogic::Save() {
  engine::Prefs::Batch oneWrite;  // the state and the game it names, together
  // The state is stored whatever it is, but the table only while a game is running. A Complete or
  // UnStart game therefore leaves the earlier snapshot unwritten, and the stored state keeps it
  // from being loaded.
  GetGameStore().setGameState(state_);
  if (state_ == GameState::Started || state_ == GameState::Playing) GetGameStore().saveGame();
}

bool GameLogic::Load() { return GetGameStore().loadGame(*this); }

// state_ is left out on purpose of the caller: LoadLatelyGame sets it after a successful load, so
// the change is announced once the restored data is in place.
void GameLogic::Restore(Restored r) {
  isWin_ = r.isWin;
  date_ = r.date;
  gameType_ = r.type;
  levelCode_ = r.levelCode;
  deal_ = std::move(r.deal);
  difficulty_ = r.difficulty;
}

void GameLogic::LoadLatelyGame() {
  // Kept as a plain integer because the store may hold a value outside the enum. A stored 7, for
  // example, takes the UnStart path, and the cast at the end sees nothing but 1 or 2.
  const int s = GetGameStore().getGameState();
  if (s != int(GameState::Started) && s != int(GameState::Playing)) {
    SetGameState(GameState::UnStart);
    return;
  }
  if (!Load()) {
    // A game that cannot be restored is not running.
    engine::Log::Warning("LoadLatelyGame: no usable saved game, starting without one");
    // The store is corrected too, otherwise the next launch would try the same unusable game
    // again.
    GetGameStore().setGameState(GameState::UnStart);
    SetGameState(GameState::UnStart);
    return;
  }
  SetGameState(GameState(s));
}

// ---- helpers -------------------------------------------------------------------------------

void GameLogic::Randomize(std::vector<Card::Data>& deal) {
  // std::function needs a callable that can be copied. The shared pointer makes all copies draw
  // from one generator, so a copy continues the sequence instead of repeating it.
  auto rng = std::make_shared<engine::Random>(engine::Random::Shared().NextU64());
  Randomize(deal, [rng](int n) { return rng->Range(0, n); });
}

// Shuffles from the end, and since it only swaps, no card is lost or doubled. With four cards it
// draws from 4 for position 3, from 3 for position 2 and from 2 for position 1; position 0 keeps
// the card left over, without a neighbour test.
void GameLogic::Randomize(std::vector<Card::Data>& deal, const RandomSource& random) {
  const int n = int(deal.size());
  if (n < 2) return;
  std::swap(deal[size_t(random(n))], deal[size_t(n - 1)]);
  for (int i = n - 2; i >= 1; --i) {
    // The reference stays valid through the swap below, because b is at most i and slot i + 1 is
    // not touched again.
    const Card::Data& placed = deal[size_t(i + 1)];
    int b = random(i + 1);
    // A candidate passes when both its rank and its colour differ from the card just placed. Nine
    // candidates at most are tested; the tenth is taken untested, so the loop ends even when no
    // card fits, and matching neighbours remain possible.
    for (int draw = 1; draw < SHUFFLE_DRAWS; ++draw) {
      const Card::Data& c = deal[size_t(b)];
      if (c.rank != placed.rank && c.color != placed.color) break;
      b = random(i + 1);
    }
    std::swap(deal[size_t(i)], deal[size_t(b)]);
  }
}

std::vector<Card::Data> GameLogic::CardIdsToData(const std::vector<int>& ids) {
  std::vector<Card::Data> out;
  out.reserve(ids.size());
  for (int id : ids) {
    const Card* c = ShareData::CardAt(id);
    if (!c) {
      engine::Log::Warning(fmt::format("CardIdsToData: no card {0}", id));
      // One unknown id rejects the whole list, since a deal with a card short could not be played
      // as stored. NewGame answers the empty result with a shuffle.
      return {};
    }
    out.push_back(c->GetData());
  }
  return out;
}

}  // namespace core
