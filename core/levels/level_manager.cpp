/*
 * Serves stored deals in two stages. Open caches the codes of the active levels as one ordered
 * list per suit count; Next and Daily then turn a list position into a code, and GetLevel reads
 * that level's row. The connection, the lists and the record of easy positions already dealt live
 * in one shared instance, so no pick succeeds until Open has found a database. Failure comes back
 * as an empty list or an empty optional.
 */
#include "core/levels/level_manager.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "core/levels/sqlite_db.h"
#include "engine/core/singletons.h"
#include "engine/log/log.h"

namespace core {
namespace {

// A function-local static is built on first use, so Instance() does not depend on the order in
// which files initialise their statics.
std::unique_ptr<LevelManager>& Slot() {
  static std::unique_ptr<LevelManager> instance;
  return instance;
}

// LevelCodes returns a reference, so a suit count that was never loaded needs an empty list that
// outlives the call.
const std::vector<int> NO_CODES;

}  // namespace

LevelManager& LevelManager::Instance() {
  if (!Slot()) {
    Slot() = std::make_unique<LevelManager>(Key{});
    // Runs once per instance created, so an instance made after ResetForTests joins again.
    engine::Singletons::JoinInstance(&LevelManager::ResetForTests);
  }
  return *Slot();
}

void LevelManager::ResetForTests() { Slot().reset(); }

LevelManager::LevelManager(Key) : randomFactory_(&LevelManager::ClockRandom) {}

LevelManager::~LevelManager() = default;

LevelManager::RandomSource LevelManager::ClockRandom() {
  // The engine sits behind a shared_ptr because std::function copies its target: copies of one
  // RandomSource then advance a single sequence instead of replaying the same numbers.
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Needs count >= 1, since 0 would give the invalid range 0..-1. Next returns on an empty list
  // before it draws.
  return [engine](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(*engine);
  };
}

void LevelManager::Open(const std::string& path) {
  // Used easy positions refer to the old lists, so both maps are dropped together.
  levelCodes_.clear();
  usedEasyIndices_.clear();
  db_ = SqliteDb::Open(path, SqliteDb::Mode::ReadOnly);
  if (!db_) engine::Log::Error(fmt::format("[Level] no level database at {0}: shuffled deals only", path));
  // These loads run without a database too; each then stores an empty list.
  LoadLevelCodes(DIFFICULTY_1);
  LoadLevelCodes(DIFFICULTY_2);
  LoadLevelCodes(DIFFICULTY_4);
}

std::string LevelManager::LevelTableName(int d) { return fmt::format("Level_{0}", d); }

void LevelManager::LoadLevelCodes(int d) { levelCodes_[d] = GetLevelsCode(d); }

const std::vector<int>& LevelManager::LevelCodes(int d) const {
  auto it = levelCodes_.find(d);
  return it == levelCodes_.end() ? NO_CODES : it->second;
}

std::vector<int> LevelManager::GetLevelsCode(int d) {
  // The order by Id fixes what a list position means: PickEasyIndex takes the front of the list
  // and Daily maps a date to a position.
  const std::string sql =
      fmt::format("SELECT W.Id, W.Code FROM {0} W WHERE Active = 1 ORDER BY W.Id", LevelTableName(d));
  engine::Log::Info("sql: " + sql);
  std::vector<int> codes;
  if (!db_) return codes;
  std::optional<Statement> stmt = db_->Prepare(sql);
  std::optional<std::vector<Level>> rows;
  if (stmt) rows = ReadLevelRows(*stmt);
  // Empty here means the prepare or the read failed. A result with zero rows passes on and is
  // logged as a count of 0.
  if (!rows) {
    engine::Log::Error(fmt::format("[Level] cannot read {0}: no stored levels of {1} suits",
                                   LevelTableName(d), d));
    return codes;
  }
  engine::Log::Info(fmt::format("{0} : {1}", d, rows->size()));
  for (const Level& level : *rows) codes.push_back(level.Code);
  return codes;
}

std::optional<Level> LevelManager::GetLevel(int d, int code) {
  // The logged text names the code; the query itself takes it as a bound value.
  engine::Log::Info(fmt::format("sql: SELECT W.Id, W.Code, W.Cards FROM {0} W WHERE W.Code = {1}",
                                LevelTableName(d), code));
  if (!db_) return std::nullopt;
  // The table name cannot be a bound parameter, so it is formatted in from an int. Active is not
  // tested here, so an inactive level can still be fetched by its code.
  std::optional<Statement> stmt = db_->Prepare(
      fmt::format("SELECT W.Id, W.Code, W.Cards FROM {0} W WHERE W.Code = ?", LevelTableName(d)));
  if (!stmt || !stmt->Bind(1, code)) return std::nullopt;
  std::optional<std::vector<Level>> rows = ReadLevelRows(*stmt);
  if (!rows || rows->empty()) return std::nullopt;
  return rows->front();
}

std::optional<Level> LevelManager::Next(int d) {
  const std::vector<int>& codes = LevelCodes(d);
  if (codes.empty()) return std::nullopt;
  const RandomSource random = randomFactory_();
  // Without a hook the player counts as new.
  const int playTime = playTime_ ? playTime_() : 0;
  int index;
  // With one suit, a play count of 2 still picks from the easy levels and 3 draws from the whole
  // list; four suits always use the whole list.
  if (playTime > EASY_PLAY_TIME_MAX || d == DIFFICULTY_4) {
    index = random(static_cast<int>(codes.size()));
  } else {
    index = PickEasyIndex(d, codes, random);
  }
  const int code = codes[index];
  engine::Log::Info(fmt::format("[Level] Next: index: {0} , code : {1} , difficult : {2}", index, code, d));
  return GetLevel(d, code);
}

int LevelManager::PickEasyIndex(int d, const std::vector<int>& codes, const RandomSource& random) {
  const int limit = std::min(static_cast<int>(codes.size()), EASY_LEVEL_COUNT);
  std::vector<int>& used = usedEasyIndices_[d];
  // Once every easy position has been dealt, the record starts over for this suit count.
  if (static_cast<int>(used.size()) >= limit) {
    used.clear();
    engine::Log::Info(fmt::format("clear easy index--------------------->{0}", d));
  }
  int r = 0;
  // Draws until an unused position turns up, but at most limit times. With 3 codes and 0 and 2
  // used, draws of 2 then 1 return 1 and record it. If all draws hit used positions, the last one
  // is returned and the record stays as it was.
  for (int t = 0; t < limit; ++t) {
    r = random(limit);
    engine::Log::Info(fmt::format("GetEasyIndex : {0} , count : {1}", r, t));
    if (std::find(used.begin(), used.end(), r) == used.end()) {
      used.push_back(r);
      break;
    }
  }
  return r;
}

std::optional<Level> LevelManager::Daily(int d, std::chrono::year_month_day date) {
  using namespace std::chrono;
  const std::vector<int>& codes = LevelCodes(d);
  if (codes.empty()) return std::nullopt;
  // A day the calendar does not have has no day of the year (and no list position).
  if (!date.ok()) {
    engine::Log::Warning(fmt::format("[Level] Daily: no such day {0}-{1}-{2}", static_cast<int>(date.year()),
                                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())));
    return std::nullopt;
  }
  // Days since 1 January plus one, so 1 February is 32.
  const int doy = (sys_days(date) - sys_days(date.year() / January / 1)).count() + 1;
  engine::Log::Info(fmt::format("date.DayOfYear : {0}", doy));
  int index = doy + DAILY_INDEX_OFFSET;
  const int count = static_cast<int>(codes.size());
  // Wraps past the end of a short list: 1 February gives 32 + 30 = 62, which in a list of 50
  // becomes position 12.
  if (index >= count) index %= count;
  const int code = codes[index];
  engine::Log::Info(fmt::format("[Level] Daily: index: {0} , code : {1} , difficult : {2}", index, code, d));
  return GetLevel(d, code);
}

}  // namespace core
