#include "core/play/game_logic.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "core/app_hooks.h"
#include "core/bus/event_manager.h"
#include "core/bus/msg_type.h"
#include "core/levels/level.h"
#include "core/levels/level_manager.h"
#include "core/play/game_score.h"
#include "core/play/moving_cards.h"
#include "core/play/record_list.h"
#include "core/rules/card_game.h"
#include "core/save/game_save_helper.h"
#include "core/save/history_check.h"
#include "core/table/share_data.h"
#include "core/table/stack.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"
#include "engine/scene/node.h"

namespace core {
namespace {

bool Busy() { return ShareData::currentGame && ShareData::currentGame->IsUpdateGamePlay(); }

bool IsSuitCount(int d) {
  return d == ShareData::DIFFICULTY_1 || d == ShareData::DIFFICULTY_2 || d == ShareData::DIFFICULTY_4;
}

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
  if (Busy()) return;
  gameType_ = type;
  date_ = date;
  difficulty_ = ShareData::GetSettingDifficulty();
  GameSaveHelper::SetGameDifficulty();

  std::optional<Level> level;
  if (type == GameType::Daily) {
    const std::chrono::year_month_day day{std::chrono::year(date.year), std::chrono::month(unsigned(date.month)),
                                          std::chrono::day(unsigned(date.day))};
    level = LevelManager::Instance().Daily(difficulty_, day);
  } else {
    level = LevelManager::Instance().Next(difficulty_);
  }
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
  SetGameState(GameState::Started);
}

void GameLogic::UseShuffledDeal() {
  deal_ = ShareData::GetCardDataList();
  Randomize(deal_);
}

void GameLogic::ReplayGame() {
  if (state_ != GameState::Playing && state_ != GameState::Complete) return;
  if (Busy() || deal_.empty()) return;
  GetAppHooks().logLevelReplay(gameType_, levelCode_, difficulty_);
  Redeal();
}

void GameLogic::Redeal() {
  Reset();
  if (ShareData::currentGame) ShareData::currentGame->DealNewGame();
  EventManager::Instance().StartRoutine(NewDealSound());
}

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
  if (s != state_) EventManager::Instance().PostMessageData(MsgType::Game_StateChange, s);
  state_ = s;
}

void GameLogic::TestIfWon() {
  const CardGame* game = ShareData::currentGame.get();
  if (isWin_ || !game || !game->WinTest()) {
    SetGameState(GameState::Playing);
    return;
  }
  isWin_ = true;
  SetGameState(GameState::Complete);
  GameSaveHelper::SetGameState(GameState::Complete);
  if (ShareData::recordList) ShareData::recordList->Reset();
  ShareData::currentGame->OnGameEnd();
}

std::vector<int> GameLogic::GetRandomCardIds() const {
  std::vector<int> ids;
  ids.reserve(deal_.size());
  for (const auto& d : deal_) ids.push_back(d.id);
  return ids;
}

// ---- saving --------------------------------------------------------------------------------

void GameLogic::Save() {
  engine::Prefs::Batch oneWrite;  // the state and the game it names, together
  GameSaveHelper::SetGameState(state_);
  if (state_ == GameState::Started || state_ == GameState::Playing) GameSaveHelper::SaveGame();
}

bool GameLogic::Load() {
  std::optional<GameSaveData> saved = GameSaveHelper::LoadGame();
  if (!saved) return false;
  // The suit count the snapshot was dealt with, even if the setting changed since.
  int suits = saved->difficulty;
  if (!IsSuitCount(suits)) suits = GameSaveHelper::GetGameDifficulty();
  if (!IsSuitCount(suits)) {
    engine::Log::Warning(fmt::format("{0}saved game has no suit count ({1}): not restored", GameSaveData::LOG_TAG,
                                     suits));
    return false;
  }
  if (suits != GameSaveHelper::GetGameDifficulty()) GameSaveHelper::SetGameDifficulty(suits);
  if (ShareData::currentGame) ShareData::currentGame->LoadCards();

  int64_t time = 0;
  if (saved->time) {
    const std::string& t = *saved->time;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), time);
    if (ec != std::errc() || p != t.data() + t.size()) {
      if (!t.empty())
        engine::Log::Warning(fmt::format("{0}saved time \"{1}\" is no number of seconds: counted as 0",
                                         GameSaveData::LOG_TAG, engine::LogExcerpt(t)));
      time = 0;
    }
  }
  // None of the three can go below 0 in play, nor the clock past its end; a stored one that did
  // would reach the records.
  if (time < 0 || time > GameScore::MAX_TIME || saved->score < 0 || saved->step < 0)
    engine::Log::Warning(fmt::format("{0}saved score {1}, steps {2} or time {3} out of range: counted as 0",
                                     GameSaveData::LOG_TAG, saved->score, saved->step, time));
  if (time > GameScore::MAX_TIME) time = 0;
  if (ShareData::gameScore)
    ShareData::gameScore->Init(std::max(saved->score, 0), std::max(saved->step, 0), std::max<int64_t>(time, 0));
  if (saved->cardState.size() == ShareData::cards.size())
    for (size_t i = 0; i < ShareData::cards.size(); ++i)
      if (ShareData::cards[i]) ShareData::cards[i]->Load(saved->cardState[i]);
  if (saved->stacks.size() == ShareData::stacks.size())
    for (size_t i = 0; i < ShareData::stacks.size(); ++i)
      if (ShareData::stacks[i]) ShareData::stacks[i]->Load(saved->stacks[i]);
  // A history that does not fit the table would build an impossible one on undo.
  if (auto why = CheckHistory(*saved)) {
    engine::Log::Warning(fmt::format("{0}saved history does not fit the table ({1}): dropped, the game kept",
                                     GameSaveData::LOG_TAG, *why));
    saved->records.clear();
  }
  if (ShareData::recordList) ShareData::recordList->Load(saved->records);
  isWin_ = saved->isWin;
  date_ = saved->date;
  gameType_ = saved->type;
  levelCode_ = saved->levelCode;
  deal_ = CardIdsToData(saved->randomCards);
  difficulty_ = suits;
  return true;
}

void GameLogic::LoadLatelyGame() {
  const int s = GameSaveHelper::GetGameState();
  if (s != int(GameState::Started) && s != int(GameState::Playing)) {
    SetGameState(GameState::UnStart);
    return;
  }
  if (!Load()) {
    // A game that cannot be restored is not running.
    engine::Log::Warning("LoadLatelyGame: no usable saved game, starting without one");
    GameSaveHelper::SetGameState(GameState::UnStart);
    SetGameState(GameState::UnStart);
    return;
  }
  SetGameState(GameState(s));
}

// ---- helpers -------------------------------------------------------------------------------

void GameLogic::Randomize(std::vector<Card::Data>& deal) {
  auto rng = std::make_shared<engine::Random>(engine::Random::Shared().NextU64());
  Randomize(deal, [rng](int n) { return rng->Range(0, n); });
}

void GameLogic::Randomize(std::vector<Card::Data>& deal, const RandomSource& random) {
  const int n = int(deal.size());
  if (n < 2) return;
  std::swap(deal[size_t(random(n))], deal[size_t(n - 1)]);
  for (int i = n - 2; i >= 1; --i) {
    const Card::Data& placed = deal[size_t(i + 1)];
    int b = random(i + 1);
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
      return {};
    }
    out.push_back(c->GetData());
  }
  return out;
}

}  // namespace core
