/*
 * Copies the running game out of ShareData into a GameSaveData and has it written, and keeps the
 * game state and suit count under separate keys. ContentStamp walks much the same data without
 * writing, so a caller can compare digests to see whether a save is due. The two belong together:
 * a new saved field that can change on its own must be mixed into the stamp too.
 */
#include "core/save/game_save_helper.h"

#include <fmt/format.h>

#include "core/play/game_logic.h"
#include "core/play/game_score.h"
#include "core/play/record_list.h"
#include "core/play/share_data.h"
#include "core/table/card.h"
#include "core/table/stack.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace core {

bool GameSaveHelper::SaveGame() {
  const GameLogic* logic = ShareData::gameLogic.get();
  const GameScore* score = ShareData::gameScore.get();
  // Without logic or score there is no game to describe; nothing is written and the stored
  // snapshot stays.
  if (!logic || !score) return false;
  GameSaveData d;
  d.isWin = logic->IsWin();
  d.date = logic->GetDateTime();
  d.type = logic->GetGameType();
  d.score = score->GetScore();
  d.time = std::to_string(score->GetTime());
  d.step = score->GetStep();
  d.levelCode = logic->GetLevelCode();
  d.difficulty = logic->GetDifficulty();
  d.randomCards = logic->GetRandomCardIds();
  if (ShareData::recordList) d.records = ShareData::recordList->GetSaveData();
  // A null stack still adds an empty list, and a null card below still adds a state, because
  // position is meaning here: leaving one out would shift all later entries.
  for (const Stack* s : ShareData::stacks) d.stacks.push_back(s ? s->GetSaveData() : std::vector<int>{});
  for (const Card* c : ShareData::cards) d.cardState.push_back(c ? c->GetSaveState() : Card::saveHidden);
  return d.Save();
}

uint64_t GameSaveHelper::ContentStamp() {
  // FNV-1a over the numbers a save writes
  constexpr uint64_t OFFSET = 14695981039346656037ull;
  constexpr uint64_t PRIME = 1099511628211ull;
  uint64_t h = OFFSET;
  // Feeds all eight bytes, lowest first, so 1 then 23 cannot give the same bytes as 12 then 3. The
  // product wraps modulo 2^64, as the hash intends.
  auto mix = [&h](int64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ uint64_t(v & 0xff)) * PRIME;
  };
  if (const GameLogic* logic = ShareData::gameLogic.get()) {
    mix(int(logic->GetGameState()));
    mix(logic->IsWin());
    mix(int(logic->GetGameType()));
    mix(logic->GetLevelCode());
    mix(logic->GetDifficulty());
    const engine::LocalDateTime& d = logic->GetDateTime();
    // Packs the date into one number: March 5, 2024 becomes 20240305.
    mix(d.year * 10000 + d.month * 100 + d.day);
  }
  if (const GameScore* score = ShareData::gameScore.get()) {
    mix(score->GetScore());
    mix(score->GetStep());
  }
  if (ShareData::recordList) mix(int64_t(ShareData::recordList->Count()));
  for (const Stack* s : ShareData::stacks) {
    mix(-1);  // where one stack ends: a card moved to the next stack changes the digest
    if (!s) continue;
    // The digest depends on order, so the same cards in another order count as a change. -2 marks
    // a null card, apart from the -1 between stacks.
    for (const Card* c : s->cards) mix(c ? c->Id() : -2);
  }
  // A card turned over in place leaves the stacks as they were, so the faces are mixed in
  // separately.
  for (const Card* c : ShareData::cards) mix(c ? c->GetSaveState() : -2);
  return h;
}

std::optional<GameSaveData> GameSaveHelper::LoadGame() { return GameSaveData::Load(); }

int GameSaveHelper::GetGameState() {
  const int s = engine::Prefs::Instance().GetInt(KEY_STATE, int(GameState::UnStart));
  // The range check lets callers cast the result to GameState. A bad value is not rewritten, so
  // the warning returns on each read until SetGameState stores a new one.
  if (s >= int(GameState::UnStart) && s <= int(GameState::Complete)) return s;
  engine::Log::Warning(fmt::format("{0}{1} = {2} is no game state: read as UnStart", GameSaveData::LOG_TAG, KEY_STATE, s));
  return int(GameState::UnStart);
}

void GameSaveHelper::SetGameState(GameState state) {
  auto& prefs = engine::Prefs::Instance();
  prefs.SetInt(KEY_STATE, int(state));
  prefs.Save();
}

// 0 means that no suit count has been stored. This key is separate from the count kept inside the
// snapshot.
int GameSaveHelper::GetGameDifficulty() { return engine::Prefs::Instance().GetInt(KEY_DIFFICULTY, 0); }

void GameSaveHelper::SetGameDifficulty() { SetGameDifficulty(ShareData::GetSettingDifficulty()); }

void GameSaveHelper::SetGameDifficulty(int suits) {
  auto& prefs = engine::Prefs::Instance();
  prefs.SetInt(KEY_DIFFICULTY, suits);
  prefs.Save();
}

}  // namespace core
