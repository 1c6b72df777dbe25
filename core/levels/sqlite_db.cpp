/*
 * Wraps a sqlite3 connection, its prepared statements and a scoped transaction so that destructors
 * release them. SqliteDb::Open makes the connection, Prepare compiles SQL into a move-only
 * Statement, and the caller binds, steps and reads columns. Exec and Transaction are built on the
 * same Prepare and Step path, so their failures are logged there too.
 */
#include "core/levels/sqlite_db.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace core {

Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
  // Leaves one owner: finalizing the null left behind does nothing.
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this test, self-assignment would finalize the statement and then keep using it.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::Bind(int index, int value) {
  return sqlite3_bind_int(stmt_, index, value) == SQLITE_OK;
}

bool Statement::Bind(int index, std::string_view text) {
  // The length is passed because a string_view need not end in a null byte, and SQLITE_TRANSIENT
  // makes sqlite copy the text, so the caller's buffer may go away before Step.
  return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps old bindings; clearing them makes a parameter that is not bound again NULL
  // rather than the previous row's value.
  sqlite3_clear_bindings(stmt_);
}

Statement::StepResult Statement::Step() {
  switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW: return StepResult::Row;
    case SQLITE_DONE: return StepResult::Done;
    default:
      engine::Log::Error(fmt::format("[sqlite] step failed: {0}", sqlite3_errmsg(db_)));
      return StepResult::Error;
  }
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? name : "";
}

int Statement::ColumnIndex(std::string_view name) const {
  for (int i = 0; i < ColumnCount(); ++i) {
    if (ColumnName(i) == name) return i;
  }
  return -1;
}

int Statement::GetInt(int column) const { return sqlite3_column_int(stmt_, column); }

std::string Statement::GetText(int column) const {
  // The text is fetched before its byte count because fetching may convert the value, and the
  // count must match the converted form. SQL NULL and empty text both come back as "".
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return "";
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::unique_ptr<SqliteDb> SqliteDb::Open(const std::string& path, Mode mode) {
  sqlite3* db = nullptr;
  const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                           : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    engine::Log::Error(fmt::format("[sqlite] cannot open {0}: {1}", path,
                                   db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    // sqlite usually hands back a handle even when opening fails, so it must be closed, and only
    // after its error message has been read.
    sqlite3_close(db);
    return nullptr;
  }
  return std::make_unique<SqliteDb>(Key{}, db, path);
}

// Statements must be gone before this runs: sqlite3_close refuses with SQLITE_BUSY while one is
// still open.
SqliteDb::~SqliteDb() { sqlite3_close(db_); }

bool SqliteDb::Exec(std::string_view sql) {
  std::optional<Statement> stmt = Prepare(sql);
  if (!stmt) return false;
  Statement::StepResult r;
  // Rows are stepped over and dropped, since the statement has finished only when it reports Done.
  while ((r = stmt->Step()) == Statement::StepResult::Row) {
  }
  return r == Statement::StepResult::Done;
}

std::optional<Statement> SqliteDb::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // With no tail pointer, only the first statement in the text is compiled and the rest is
  // ignored.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    engine::Log::Error(fmt::format("[sqlite] {0}: {1}", path_, sqlite3_errmsg(db_)));
    sqlite3_finalize(stmt);
    return std::nullopt;
  }
  return Statement(db_, stmt);
}

// sqlite does not nest BEGIN, so an inner Transaction fails to begin, and its destructor then
// leaves the outer one alone.
Transaction::Transaction(SqliteDb& db) : db_(db) { began_ = db_.Exec("BEGIN TRANSACTION"); }

Transaction::~Transaction() {
  if (began_ && !done_) db_.Exec("ROLLBACK");
}

bool Transaction::Commit() {
  if (!began_ || done_) return false;
  // A failed COMMIT leaves done_ false, so the caller may try again and the destructor otherwise
  // rolls back.
  done_ = db_.Exec("COMMIT");
  return done_;
}

}  // namespace core
