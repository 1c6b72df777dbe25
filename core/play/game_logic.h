#pragma once
// The course of one game: choosing the deal (a stored level, else a shuffle), clearing the
// table and dealing, the game state (every change announced on the bus before it is stored),
// the win, and saving and restoring the running game.
#include <functional>
#include <vector>

#include "core/play/game_state.h"
#include "core/table/card.h"
#include "engine/core/wall_clock.h"

namespace core {

class GameLogic {
 public:
  // a uniform integer in [0, n)
  using RandomSource = std::function<int(int n)>;

  // a shuffle tries this many draws per position to keep neighbours apart
  static constexpr int SHUFFLE_DRAWS = 10;
  // the new-deal sound: a short pause, then three plays
  static constexpr double DEAL_SOUND_DELAY = 0.1;
  static constexpr int DEAL_SOUND_REPEATS = 3;
  static constexpr double DEAL_SOUND_GAP = 0.3;

  // ---- a game -------------------------------------------------------------------------
  void NewGame(GameType type, const engine::LocalDateTime& date);
  void ReplayGame();
  void Redeal();
  void Reset();

  // ---- state --------------------------------------------------------------------------
  void SetGameState(GameState s);
  GameState GetGameState() const { return state_; }
  bool IsGamePlayStete() const { return state_ != GameState::UnStart && state_ != GameState::Complete; }
  void TestIfWon();

  bool IsWin() const { return isWin_; }
  GameType GetGameType() const { return gameType_; }
  const engine::LocalDateTime& GetDateTime() const { return date_; }
  int GetLevelCode() const { return levelCode_; }
  int GetDifficulty() const { return difficulty_; }
  const std::vector<Card::Data>& GetDeal() const { return deal_; }
  std::vector<int> GetRandomCardIds() const;

  // ---- saving -------------------------------------------------------------------------
  void Save();
  bool Load();
  void LoadLatelyGame();
  // What a restored game brings back besides the table (the saved game fills it in on Load).
  struct Restored {
    bool isWin = false;
    engine::LocalDateTime date{};
    GameType type = GameType::Normal;
    int levelCode = 0;
    std::vector<Card::Data> deal;
    int difficulty = 1;
  };
  void Restore(Restored r);

  // ---- helpers --------------------------------------------------------------------------
  static void Randomize(std::vector<Card::Data>& deal);
  static void Randomize(std::vector<Card::Data>& deal, const RandomSource& random);
  // Data of each card by id; empty for an empty list or any id out of range.
  static std::vector<Card::Data> CardIdsToData(const std::vector<int>& ids);

 private:
  void UseShuffledDeal();

  std::vector<Card::Data> deal_;
  bool isWin_ = false;
  int difficulty_ = 1;
  int levelCode_ = 0;
  GameState state_ = GameState::UnStart;
  GameType gameType_ = GameType::Normal;
  engine::LocalDateTime date_{};
};

}  // namespace core
