// The prefs.db file: schema checks, row decoding and the one-transaction write.
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string_view>

namespace asedio {

void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Another copy of the game may be in the middle of a save; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 2000;

using Statement = SqliteStatement;

int run(sqlite3* db, const char* sql) { return sqliteRun(db, sql); }

// Log lines stay one line and readable whatever bytes a damaged file hands us.
std::string printable(std::string_view text) {
  constexpr std::size_t kMax = 80;
  std::string out;
  for (char c : text.substr(0, kMax)) {
    if (c == '\n' || c == '\r' || c == '\t') {
      out += ' ';
    } else {
      out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    }
  }
  if (text.size() > kMax) out += "...";
  return out;
}

std::string_view storageClassName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
  }
}

PrefsLoad failure(PrefsLoad::Outcome outcome, std::string problem) {
  PrefsLoad load;
  load.outcome = outcome;
  load.problem = std::move(problem);
  return load;
}

// A lock, a permission or an I/O error says nothing about the file's contents: leave the file alone.
// Anything else SQLite refuses while reading is the file itself (damaged pages, a schema format from
// some other build, "unsupported file format") and is for moving aside; left in place, it would keep
// every later run in memory only.
PrefsLoad sqliteFailure(sqlite3* db, int rc, std::string_view doing) {
  const int primary = rc & 0xff;
  const bool unreachable = primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
                           primary == SQLITE_READONLY || primary == SQLITE_INTERRUPT || primary == SQLITE_IOERR ||
                           primary == SQLITE_FULL || primary == SQLITE_CANTOPEN || primary == SQLITE_PROTOCOL ||
                           primary == SQLITE_PERM || primary == SQLITE_AUTH || primary == SQLITE_ABORT;
  return failure(unreachable ? PrefsLoad::Outcome::Unavailable : PrefsLoad::Outcome::Unreadable,
                 std::string(doing) + ": " + printable(sqlite3_errmsg(db)));
}

// Returns the problem with the row, empty when it decoded into `values`.
std::string decodeRow(sqlite3_stmt* row, PrefsValues& values) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return "a key that is not text";
  const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  const std::string where = "key '" + printable(key) + "'";

  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return where + " has a type that is not an integer";
  const sqlite3_int64 type = sqlite3_column_int64(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  auto wrongClass = [&](std::string_view expected) {
    return where + " of type " + std::to_string(type) + " holds a " + std::string(storageClassName(storage)) +
           " value, expected " + std::string(expected);
  };

  switch (type) {
    case kTypeInt: {
      if (storage != SQLITE_INTEGER) return wrongClass("INTEGER");
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v < INT_MIN || v > INT_MAX) return where + " holds " + std::to_string(v) + ", outside the int range";
      values.emplace(std::move(key), static_cast<int>(v));
      return {};
    }
    case kTypeFloat: {
      if (storage != SQLITE_FLOAT) return wrongClass("REAL");
      const double v = sqlite3_column_double(row, 2);
      if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return where + " holds " + std::to_string(v) + ", outside the float range";
      values.emplace(std::move(key), static_cast<float>(v));
      return {};
    }
    case kTypeString: {
      if (storage != SQLITE_TEXT) return wrongClass("TEXT");
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      values.emplace(std::move(key), std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
      return {};
    }
    default: return where + " has unknown type code " + std::to_string(type);
  }
}

// Empty when the prefs table has exactly our columns and is STRICT.
std::string checkColumns(sqlite3* db, int& rc) {
  Statement columns(db, "SELECT name, type, pk FROM pragma_table_info('prefs')");
  if (!columns.prepared()) {
    rc = columns.prepareCode();
    return {};
  }
  std::string found;
  while ((rc = columns.step()) == SQLITE_ROW) {
    if (!found.empty()) found += ", ";
    found += reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
    found += ' ';
    found += reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
    if (sqlite3_column_int(columns.get(), 2) != 0) found += " PRIMARY KEY";
  }
  if (rc != SQLITE_DONE) return {};
  rc = SQLITE_OK;
  if (found.empty()) return "no prefs table";
  if (found != "key TEXT PRIMARY KEY, type INTEGER, value ANY") return "prefs table has columns (" + printable(found) + ")";
  // Without STRICT, "value ANY" has numeric affinity: a saved 2.0 would come back as the integer 2 and
  // the next load would refuse the whole file. Such a table was made by someone else; do not trust it.
  Statement strict(db, "SELECT strict FROM pragma_table_list('prefs') WHERE schema = 'main'");
  if (!strict.prepared()) {
    rc = strict.prepareCode();
    return {};
  }
  if ((rc = strict.step()) != SQLITE_ROW) return {};
  const bool isStrict = sqlite3_column_int(strict.get(), 0) == 1;
  rc = SQLITE_OK;
  if (!isStrict) return "prefs table is not STRICT";
  return {};
}

}  // namespace

PrefsLoad loadPrefsDatabase(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    return failure(PrefsLoad::Outcome::Unavailable,
                   "cannot open: " + std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  {
    Statement check(raw, "PRAGMA integrity_check(1)");
    if (!check.prepared()) return sqliteFailure(raw, check.prepareCode(), "cannot read");
    if ((rc = check.step()) != SQLITE_ROW) return sqliteFailure(raw, rc, "cannot check");
    const std::string_view verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") return failure(PrefsLoad::Outcome::Unreadable, "integrity check failed: " + printable(verdict));
  }
  // The default rollback journal with FULL sync: a commit is on disk before save() reports it, and a
  // save cut short is undone from the journal the next time the file is opened.
  if ((rc = run(raw, "PRAGMA synchronous = FULL")) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot configure");

  int version = 0;
  int objects = 0;
  {
    Statement query(raw, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    if (!query.prepared()) return sqliteFailure(raw, query.prepareCode(), "cannot read the schema");
    if ((rc = query.step()) != SQLITE_ROW) return sqliteFailure(raw, rc, "cannot read the schema");
    version = sqlite3_column_int(query.get(), 0);
    objects = sqlite3_column_int(query.get(), 1);
  }

  PrefsLoad load;
  load.readOnly = sqlite3_db_readonly(raw, "main") == 1;
  if (version == 0) {
    if (objects > 0) {
      return failure(PrefsLoad::Outcome::Unreadable,
                     "no preferences schema (user_version 0 and " + std::to_string(objects) + " other objects)");
    }
    if (load.readOnly) {  // a new, empty file we may not write: nothing to load
      load.db = std::move(db);
      return load;
    }
    rc = run(raw, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
      rc = run(raw,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT NULL) "
               "STRICT, WITHOUT ROWID");
    }
    if (rc == SQLITE_OK) rc = run(raw, "PRAGMA user_version = 1");
    if (rc == SQLITE_OK) rc = run(raw, "COMMIT");
    if (rc != SQLITE_OK) {
      PrefsLoad failed = sqliteFailure(raw, rc, "cannot create the schema");
      if (!sqlite3_get_autocommit(raw)) run(raw, "ROLLBACK");
      return failed;
    }
    load.db = std::move(db);
    return load;
  }
  if (version != kSchemaVersion) {
    return failure(PrefsLoad::Outcome::Unreadable, "schema version " + std::to_string(version) +
                                                       ", this build reads " + std::to_string(kSchemaVersion));
  }

  const std::string columnProblem = checkColumns(raw, rc);
  if (rc != SQLITE_OK) return sqliteFailure(raw, rc, "cannot read the schema");
  if (!columnProblem.empty()) return failure(PrefsLoad::Outcome::Unreadable, columnProblem);

  Statement rows(raw, "SELECT key, type, value FROM prefs");
  if (!rows.prepared()) return sqliteFailure(raw, rows.prepareCode(), "cannot read values");
  while ((rc = rows.step()) == SQLITE_ROW) {
    std::string problem = decodeRow(rows.get(), load.values);
    if (!problem.empty()) return failure(PrefsLoad::Outcome::Unreadable, problem);
  }
  if (rc != SQLITE_DONE) return sqliteFailure(raw, rc, "cannot read values");
  load.db = std::move(db);
  return load;
}

std::string writePrefsDatabase(sqlite3* db, const PrefsValues& values) {
  auto fail = [db](std::string_view doing) {
    std::string error = std::string(doing) + ": " + printable(sqlite3_errmsg(db));  // before ROLLBACK clears it
    if (!sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
    return error;
  };

  // IMMEDIATE takes the write lock up front, so the transaction cannot fail half-way for want of it.
  if (run(db, "BEGIN IMMEDIATE") != SQLITE_OK) return fail("cannot start the save");
  if (run(db, "DELETE FROM prefs") != SQLITE_OK) return fail("cannot clear old values");

  Statement insert(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
  if (!insert.prepared()) return fail("cannot prepare the save");
  for (const auto& [key, value] : values) {
    sqlite3_stmt* s = insert.get();
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()) + 1);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (insert.step() != SQLITE_DONE) return fail("cannot write key '" + printable(key) + "'");
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  if (run(db, "COMMIT") != SQLITE_OK) return fail("cannot commit");
  return {};
}

}  // namespace asedio
