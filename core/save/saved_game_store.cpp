/*
 * Connects the game logic to the saved snapshot by filling a GameStore with callbacks into
 * GameSaveHelper. Most of them just forward; loadGame rebuilds a running game in steps: suit
 * count, score and clock, card faces, stacks, move history and last the logic's own fields. The
 * restore writes into the shared objects of ShareData and skips those that do not exist. It
 * returns false only before it has changed anything, so a refused load leaves the table as it was.
 */
#include "core/save/saved_game_store.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/game_store.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/rules/card_game.h"
#include "core/save/game_save_helper.h"
#include "core/save/history_check.h"
#include "core/table/stack.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"

namespace core {
namespace {

bool IsSuitCount(int d) {
  return d == ShareData::DIFFICULTY_1 || d == ShareData::DIFFICULTY_2 || d == ShareData::DIFFICULTY_4;
}

// GameLogic::Load: the snapshot onto the table, and what the game logic keeps of it.
bool RestoreGame(GameLogic& logic) {
  std::optional<GameSaveData> saved = GameSaveHelper::LoadGame();
  if (!saved) return false;
  // The suit count the snapshot was dealt with, even if the setting changed since.
  int suits = saved->difficulty;
  // A snapshot without a known suit count falls back to the current setting; the load is refused
  // only when that is no suit count either.
  if (!IsSuitCount(suits)) suits = GameSaveHelper::GetGameDifficulty();
  if (!IsSuitCount(suits)) {
    engine::Log::Warning(fmt::format("{0}saved game has no suit count ({1}): not restored", GameSaveData::LOG_TAG,
                                     suits));
    return false;
  }
  if (suits != GameSaveHelper::GetGameDifficulty()) GameSaveHelper::SetGameDifficulty(suits);
  if (ShareData::currentGame) ShareData::currentGame->LoadCards(suits);

  int64_t time = 0;
  if (saved->time) {
    const std::string& t = *saved->time;
    // The whole text must be a number: "125" gives 125, while "12a" stops at the a and counts as
    // 0. An empty text also counts as 0, but without a warning.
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
  // A clock past its end starts again at 0 instead of being cut to MAX_TIME. Negative values are
  // raised to 0 one by one below, so a bad time does not cost the player the score.
  if (time > GameScore::MAX_TIME) time = 0;
  if (ShareData::gameScore)
    ShareData::gameScore->Init(std::max(saved->score, 0), std::max(saved->step, 0), std::max<int64_t>(time, 0));
  // States belong to cards by index, so a list of another length is ignored as a whole; the stacks
  // below follow the same rule.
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
  GameLogic::Restored restored;
  restored.isWin = saved->isWin;
  restored.date = saved->date;
  restored.type = saved->type;
  restored.levelCode = saved->levelCode;
  restored.deal = GameLogic::CardIdsToData(saved->randomCards);
  // Not saved->difficulty, which differs from suits when the setting had to stand in for it.
  restored.difficulty = suits;
  logic.Restore(std::move(restored));
  return true;
}

}  // namespace

void InstallSavedGameStore() {
  GameStore store;
  store.getGameState = [] { return GameSaveHelper::GetGameState(); };
  store.setGameState = [](GameState state) { GameSaveHelper::SetGameState(state); };
  store.getGameDifficulty = [] { return GameSaveHelper::GetGameDifficulty(); };
  store.setGameDifficulty = [](int suits) { GameSaveHelper::SetGameDifficulty(suits); };
  store.saveGame = [] { return GameSaveHelper::SaveGame(); };
  store.loadGame = [](GameLogic& logic) { return RestoreGame(logic); };
  InstallGameStore(std::move(store));
}

}  // namespace core
