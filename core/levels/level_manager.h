#pragma once
// The level store: hands out stored deals from the level database, one table per suit count.
// At start it reads the codes of every active level; a game then picks one code (by chance,
// from the easiest 40 for a new player, or by the day of the year) and reads that level.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/level.h"

namespace core {

class SqliteDb;

class LevelManager {
 public:
  // Suit counts, also the table suffixes.
  static constexpr int DIFFICULTY_1 = 1;
  static constexpr int DIFFICULTY_2 = 2;
  static constexpr int DIFFICULTY_4 = 4;
  // A new player's one- and two-suit games come from this many of the easiest levels...
  static constexpr int EASY_LEVEL_COUNT = 40;
  // ...while the play count is at most this.
  static constexpr int EASY_PLAY_TIME_MAX = 2;
  // A daily game uses list position (day of year + this).
  static constexpr int DAILY_INDEX_OFFSET = 30;

  // Uniform integer in [0, count).
  using RandomSource = std::function<int(int count)>;
  using RandomFactory = std::function<RandomSource()>;
  using PlayTimeHook = std::function<int()>;

  // singleton
  static LevelManager& Instance();
  static void ResetForTests();

  // Opens the database read-only and loads the active codes of 1, 2 and 4 suits. A missing
  // or unreadable file leaves every list empty (callers then deal shuffled games).
  void Open(const std::string& path);
  bool IsOpen() const { return db_ != nullptr; }

  // hooks: the player's play count lives in the app; tests fix the random source
  void SetPlayTimeHook(PlayTimeHook hook) { playTime_ = std::move(hook); }
  void SetRandomFactory(RandomFactory factory) { randomFactory_ = std::move(factory); }

  // codes
  static std::string LevelTableName(int d);
  void LoadLevelCodes(int d);
  std::vector<int> GetLevelsCode(int d);
  const std::vector<int>& LevelCodes(int d) const;

  // levels
  std::optional<Level> GetLevel(int d, int code);
  std::optional<Level> Next(int d);
  std::optional<Level> Daily(int d, std::chrono::year_month_day date);
  int PickEasyIndex(int d, const std::vector<int>& codes, const RandomSource& random);

  LevelManager(const LevelManager&) = delete;
  LevelManager& operator=(const LevelManager&) = delete;
  ~LevelManager();

 private:
  struct Key {
   private:
    friend class LevelManager;
    Key() = default;
  };

 public:
  explicit LevelManager(Key);

 private:
  static RandomSource ClockRandom();

  std::unique_ptr<SqliteDb> db_;
  std::map<int, std::vector<int>> levelCodes_;
  std::map<int, std::vector<int>> usedEasyIndices_;
  PlayTimeHook playTime_;
  RandomFactory randomFactory_;
};

}  // namespace core
