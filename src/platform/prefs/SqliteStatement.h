// A prepared SQLite statement that finalises itself, and running a constant statement: shared by the
// preferences store and the local game-services database.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace asedio {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~SqliteStatement() { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK; }
  int prepareCode() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }
  int step() const { return sqlite3_step(stmt_); }
  void bind(int index, const std::string& text) const {
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void bind(int index, std::int64_t value) const { sqlite3_bind_int64(stmt_, index, value); }
  std::string text(int column) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs one constant statement that takes no parameters and returns no rows we need.
inline int sqliteRun(sqlite3* db, const char* sql) {
  SqliteStatement statement(db, sql);
  if (!statement.prepared()) return statement.prepareCode();
  int rc;
  while ((rc = statement.step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace asedio
