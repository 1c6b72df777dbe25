#pragma once
// A small owner of one sqlite3 connection and its prepared statements. Values always go in
// through bound parameters; failures come back as false/empty with a log line, never a throw.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace core {

class Statement {
 public:
  enum class StepResult { Row, Done, Error };

  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // parameters (1-based, as sqlite counts them)
  bool Bind(int index, int value);
  bool Bind(int index, std::string_view text);
  // Back to the start with the bindings cleared, for the next row of an insert.
  void Reset();

  // rows
  StepResult Step();
  int ColumnCount() const;
  std::string ColumnName(int column) const;
  int ColumnIndex(std::string_view name) const;  // -1 when the result has no such column
  int GetInt(int column) const;
  std::string GetText(int column) const;

 private:
  friend class SqliteDb;
  Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

class SqliteDb {
 public:
  enum class Mode { ReadOnly, Create };

  // Null (and a log line) when the file cannot be opened; ReadOnly never creates a file.
  static std::unique_ptr<SqliteDb> Open(const std::string& path, Mode mode);
  struct Key {
   private:
    friend class SqliteDb;
    Key() = default;
  };
  SqliteDb(Key, sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;
  ~SqliteDb();

  bool Exec(std::string_view sql);  // statements without parameters or result rows
  std::optional<Statement> Prepare(std::string_view sql);
  const std::string& Path() const { return path_; }

 private:
  sqlite3* db_;
  std::string path_;
};

// Begins on construction; rolls back unless Commit() succeeded.
class Transaction {
 public:
  explicit Transaction(SqliteDb& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  bool Began() const { return began_; }
  bool Commit();

 private:
  SqliteDb& db_;
  bool began_ = false;
  bool done_ = false;
};

}  // namespace core
