/*
 * Turns the level sources into a database in two stages: the JSON rows are checked, sorted and
 * held in memory per suit count, then written to a work file that is read back before it replaces
 * the target. LoadLevelJsonFiles has to come before BulidLevelTable, which writes whatever the
 * three level lists hold. QueryAll can follow in the same run, reusing the open connection, or in
 * a later one, opening the work file read-only. Expected failures are logged or passed up as false
 * or an empty optional, and the target is not touched before MoveIntoPlace.
 */
#include "tools/levelbuild/level_helper.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/levels/sqlite_db.h"
#include "engine/log/log.h"

namespace levelbuild {

namespace fs = std::filesystem;
using engine::Log;

namespace {

// The whole text has to be a number: "12" reads, while "", "+12", " 12" and "12x" do not. After a
// false result out may still have changed, as "12x" stores 12 first.
bool ReadInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Empty pieces are kept, so callers can rely on the count: "M:" gives two parts and an empty text
// gives one. The parts are views into s and must not outlive its characters.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A source row, or the reason it cannot be one.
std::optional<LevelOriginal> FromJson(const nlohmann::json& j, std::string& why) {
  try {
    LevelOriginal level;
    // Fields read with at are required and throw when missing, those read with value fall back to
    // a default. A wrong type, or a row that is not an object, throws as well and ends up as the
    // reason in why.
    level.id = j.at("id").get<int>();
    level.difficulty = j.value("difficulty", 0);
    level.cards = j.at("cards").get<std::vector<int>>();
    level.steps = j.at("steps").get<int>();
    level.moves = j.value("moves", std::vector<std::string>{});
    level.difficultyRate = j.at("difficultyRate").get<int>();
    if (!core::IsFullDeal(level.cards)) {
      why = fmt::format("level {0}: cards are not each of 0..{1} once", level.id, core::Level::CARD_COUNT - 1);
      return std::nullopt;
    }
    return level;
  } catch (const nlohmann::json::exception& e) {
    why = e.what();
    return std::nullopt;
  }
}

}  // namespace

std::optional<MoveRecord> MoveRecord::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 2) return std::nullopt;
  MoveRecord record;
  // "T:3-5-7" gives type MoveCard, from stack 3, index 5, to stack 7. An unknown letter is not a
  // failure here: the record comes back with type still -1, and GetMoveRecords filters it out.
  if (parts[0] == "M") {
    record.type = DealCard;
    if (!ReadInt(parts[1], record.fromStackId)) return std::nullopt;
  } else if (parts[0] == "T") {
    record.type = MoveCard;
    const std::vector<std::string_view> ids = Split(parts[1], '-');
    if (ids.size() == 3) {
      if (!ReadInt(ids[0], record.fromStackId) || !ReadInt(ids[1], record.fromStackIndex) ||
          !ReadInt(ids[2], record.toStackId)) {
        return std::nullopt;
      }
    }
  }
  return record;
}

std::string MoveRecord::ToString() const {
  return fmt::format("type : {0} {1}-{2}-{3}", type, fromStackId, fromStackIndex, toStackId);
}

int LevelOriginal::CompareTo(const LevelOriginal* other) const {
  if (!other) return 1;
  if (difficultyRate != other->difficultyRate) return difficultyRate < other->difficultyRate ? -1 : 1;
  if (steps != other->steps) return steps < other->steps ? -1 : 1;
  return 0;
}

// Copies what the game table stores; the moves and the rating stay behind, having served only the
// source side and the sort. The cards become one text such as "5,17,0".
core::Level LevelOriginal::GetLevelTable() const {
  core::Level level;
  level.Code = id;
  level.Step = steps;
  level.Cards = fmt::format("{}", fmt::join(cards, ","));
  level.Active = 1;
  return level;
}

std::string LevelOriginal::ToString() const { return fmt::format("Id:{0}, Setp:{1}", id, steps); }

std::vector<MoveRecord> LevelOriginal::GetMoveRecords() const {
  for (const std::string& m : moves) Log::Info("m:" + m);
  std::vector<MoveRecord> records;
  for (const std::string& m : moves) {
    std::optional<MoveRecord> r = MoveRecord::Parse(m);
    if (r && r->type != -1) records.push_back(*r);
  }
  return records;
}

LevelHelper::LevelHelper(fs::path sourceDir, fs::path dbPath, fs::path target)
    : sourceDir_(std::move(sourceDir)), dbPath_(std::move(dbPath)), target_(std::move(target)) {}

LevelHelper::~LevelHelper() = default;

void LevelHelper::SortLevels(std::vector<LevelOriginal>& levels) {
  // The level code settles ties, so the order never depends on the file's order.
  std::stable_sort(levels.begin(), levels.end(), [](const LevelOriginal& a, const LevelOriginal& b) {
    // Different levels can compare as 0 in CompareTo, so the id has to be consulted here.
    const int c = a.CompareTo(&b);
    return c != 0 ? c < 0 : a.id < b.id;
  });
}

std::optional<std::vector<core::Level>> LevelHelper::ReadLevelJson(const fs::path& path) {
  Log::Info("path :" + path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("[LevelHelper] cannot read " + path.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns parse exceptions off, so broken text comes back as a discarded value,
  // which the next check catches.
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    Log::Error("[LevelHelper] " + path.string() + " is not a JSON array of levels");
    return std::nullopt;
  }
  std::vector<LevelOriginal> originals;
  for (size_t i = 0; i < doc.size(); ++i) {
    std::string why;
    std::optional<LevelOriginal> level = FromJson(doc[i], why);
    if (!level) {
      Log::Warning(fmt::format("[LevelHelper] {0}: row {1} dropped: {2}", path.string(), i, why));
      // A bad row costs only itself, and the logged row number counts from 0. An array without
      // usable rows gives an empty list, not a failure.
      continue;
    }
    originals.push_back(std::move(*level));
  }
  SortLevels(originals);
  std::vector<core::Level> levels;
  levels.reserve(originals.size());
  for (const LevelOriginal& o : originals) levels.push_back(o.GetLevelTable());
  return levels;
}

bool LevelHelper::LoadLevelJsonFiles() {
  // All three files are read before any result is judged, so one run reports every unreadable
  // file. A file that fails leaves its list as it was.
  auto l1 = ReadLevelJson(sourceDir_ / "spider_1.txt");
  auto l2 = ReadLevelJson(sourceDir_ / "spider_2.txt");
  auto l4 = ReadLevelJson(sourceDir_ / "spider_4.txt");
  if (l1) levels1_ = std::move(*l1);
  if (l2) levels2_ = std::move(*l2);
  if (l4) {
    levels4_ = std::move(*l4);
    // The list is already sorted, so cutting its tail drops the hardest levels.
    if (levels4_.size() > MAX_LEVELS_4) levels4_.resize(MAX_LEVELS_4);
  }
  Log::Info(fmt::format("LoadLevelOriginData! {0} {1} {2}", levels1_.size(), levels2_.size(), levels4_.size()));
  return l1 && l2 && l4;
}

// Any value other than 1 or 2 returns the four-suit list.
const std::vector<core::Level>& LevelHelper::Levels(int suits) const {
  return suits == 1 ? levels1_ : suits == 2 ? levels2_ : levels4_;
}

bool LevelHelper::OpenDb(bool fresh) {
  // Closes an earlier connection first, so that the file is no longer held open by this object
  // when it is removed.
  dbManager_.reset();
  if (fresh) {
    // The work file is ours alone; the shipped database is only replaced once this one is whole.
    std::error_code ec;
    fs::remove(dbPath_, ec);
    if (dbPath_.has_parent_path()) fs::create_directories(dbPath_.parent_path(), ec);
  }
  dbManager_ = core::SqliteDb::Open(dbPath_.string(), fresh ? core::SqliteDb::Mode::Create
                                                            : core::SqliteDb::Mode::ReadOnly);
  return dbManager_ != nullptr;
}

// Has no IF NOT EXISTS, so it fails on a table that is already there; BulidLevelTable therefore
// starts from a fresh file. SQLite does not enforce the varchar length.
std::string LevelHelper::CreateTableStatement(const std::string& name) {
  return fmt::format(
      "CREATE TABLE \"{0}\" (\"Id\" INTEGER PRIMARY KEY, \"Code\" INTEGER NOT NULL, \"Step\" INTEGER NOT NULL, "
      "\"Cards\" varchar({1}) NOT NULL, \"Active\" INTEGER NOT NULL DEFAULT 1)",
      name, CARDS_MAX_LENGTH);
}

// Needs an open, writable database. The chain stops at the first failure, so Commit is reached
// only after the table was created.
bool LevelHelper::CreateTable_Query(const std::string& name) {
  core::Transaction transaction(*dbManager_);
  const std::string sql = CreateTableStatement(name);
  Log::Info("sqlCreate: " + sql);
  return transaction.Began() && dbManager_->Exec(sql) && transaction.Commit();
}

bool LevelHelper::InsertInfo(const std::string& name, const std::vector<core::Level>& levels) {
  core::Transaction transaction(*dbManager_);
  // Id is left out, so SQLite numbers the rows of a new table 1, 2, 3 in insertion order. That is
  // how the easiest-first order is stored, and Query sorts by Id to get it back.
  const std::string sql = fmt::format("INSERT INTO {0} (Code, Cards, Active, Step) VALUES (?, ?, ?, ?)", name);
  Log::Info("sqlInsert : " + sql);
  std::optional<core::Statement> insert = dbManager_->Prepare(sql);
  if (!transaction.Began() || !insert) return false;
  for (const core::Level& level : levels) {
    // Bind positions count from 1 and follow the column list of the INSERT, where Step comes last,
    // not the order in the table.
    if (!insert->Bind(1, level.Code) || !insert->Bind(2, level.Cards) || !insert->Bind(3, level.Active) ||
        !insert->Bind(4, level.Step) || insert->Step() != core::Statement::StepResult::Done) {
      Log::Error(fmt::format("[LevelHelper] insert into {0} failed at code {1}", name, level.Code));
      return false;
    }
    // The statement is prepared once and reused; SQLite refuses new bindings on a statement that
    // has been stepped but not reset.
    insert->Reset();
  }
  return transaction.Commit();
}

bool LevelHelper::InsertLevel() {
  return InsertInfo("Level_1", levels1_) && InsertInfo("Level_2", levels2_) && InsertInfo("Level_4", levels4_);
}

// Leaves the connection open on success, so a following QueryAll reads through it.
bool LevelHelper::BulidLevelTable() {
  if (!OpenDb(true)) return false;
  const bool ok = CreateTable_Query("Level_1") && CreateTable_Query("Level_2") && CreateTable_Query("Level_4") &&
                  InsertLevel();
  if (!ok) Log::Error("[LevelHelper] building " + dbPath_.string() + " failed");
  return ok;
}

std::optional<std::vector<core::Level>> LevelHelper::Query(const std::string& name) {
  if (!dbManager_) return std::nullopt;
  std::optional<core::Statement> stmt =
      dbManager_->Prepare(fmt::format("SELECT W.Id, W.Code, W.Step, W.Cards, W.Active FROM {0} W ORDER BY W.Id", name));
  if (!stmt) return std::nullopt;
  return core::ReadLevelRows(*stmt);
}

bool LevelHelper::QueryAll() {
  // Opens only an existing file. If that fails, dbManager_ stays null, each Query returns nothing
  // and the target is left alone.
  if (!dbManager_ && fs::exists(dbPath_)) OpenDb(false);
  auto l1 = Query("Level_1");
  auto l2 = Query("Level_2");
  auto l4 = Query("Level_4");
  if (l1) Log::Info(fmt::format("list_1 : {0}", l1->size()));
  if (l2) Log::Info(fmt::format("list_2 : {0}", l2->size()));
  if (l4) Log::Info(fmt::format("list_4 : {0}", l4->size()));
  if (l1 && !l1->empty()) Log::Info(l1->front().ToString());
  dbManager_.reset();  // closed before the file moves
  if (!fs::exists(dbPath_)) {
    Log::Error("file not exists srcFilename : " + dbPath_.string());
    return false;
  }
  if (!l1 || !l2 || !l4) {
    Log::Error("[LevelHelper] " + dbPath_.string() + " lacks a level table; " + target_.string() + " left as it was");
    return false;
  }
  return MoveIntoPlace();
}

bool LevelHelper::MoveIntoPlace() {
  std::error_code ec;
  if (target_.has_parent_path()) fs::create_directories(target_.parent_path(), ec);
  // rename replaces the old file in one step, so the target is never missing or half written.
  fs::rename(dbPath_, target_, ec);
  if (ec) {
    // Another file system: copy beside the target first, then rename there.
    const fs::path aside = target_.string() + ".tmp";
    ec.clear();
    fs::copy_file(dbPath_, aside, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(aside, target_, ec);
    // Once the target is in place, failing to delete the work file does not count as an error, so
    // its code is kept apart from ec.
    std::error_code ignored;
    if (!ec) fs::remove(dbPath_, ignored);
  }
  if (ec) {
    Log::Error("[LevelHelper] cannot move " + dbPath_.string() + " to " + target_.string() + ": " + ec.message());
    return false;
  }
  if (fs::exists(target_)) Log::Info("move success : " + target_.string());
  return true;
}

}  // namespace levelbuild
