// The prefs.db file: its schema, row decoding and the one-transaction write of what changed.
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace asedio {

namespace {

// Moves preferences between a SQLite table and a typed map. Loading opens the file against the
// schema, then decodes row by row: a good row goes into the map, a bad one into the refused list,
// and a breach of the table's declared types gives up the whole file. The open connection is
// handed to the caller, who passes it back for saving together with the map, the changed keys and
// the refused rows. Saving runs prepared statements inside one transaction, and any failure goes
// through a common exit that rolls back.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// In a STRICT table an ANY column keeps a value exactly as given, so the text "1" stays TEXT.
// Without STRICT it would be turned into an integer, and decodeRow would then refuse the string.
constexpr std::array<const char*, 1> kPrefsStatements{
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID"};
constexpr SqliteSchema kPrefsSchema{"preferences", 1, kPrefsStatements};

using Statement = SqliteStatement;

std::string_view storageClassName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
  }
}

// Short and exact: 1e+300, not three hundred digits.
std::string number(double v) {
  // Nine significant digits with sign, point and exponent take at most 16 characters, as in
  // -1.23456789e+300.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// At most one of the two is set; both empty means the row went into the values.
struct Decoded {
  std::string rowProblem;   // the row alone is refused
  std::string fileProblem;  // the table breaks its own declared types: the file is damaged
};

Decoded decodeRow(sqlite3_stmt* row, PrefsValues& values) {
  // The table is STRICT and the integrity check enforces it, so these two hold in any file that got here.
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return {{}, "a key that is not text"};
  const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  // The length comes from SQLite and not from a terminator, so a zero byte inside the key is kept.
  std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  // Built before the key is moved into the map, since later messages still need it.
  const std::string where = "key '" + sqlitePrintable(key) + "'";
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return {{}, where + " has a type that is not an integer"};

  // Kept at 64 bits for the switch: narrowed to int, a stored 4294967297 would pass for type 1.
  const sqlite3_int64 type = sqlite3_column_int64(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  auto wrongClass = [&](std::string_view expected) {
    return Decoded{where + " of type " + std::to_string(type) + " holds a " + std::string(storageClassName(storage)) +
                       " value, expected " + std::string(expected),
                   {}};
  };
  switch (type) {
    case kTypeInt: {
      if (storage != SQLITE_INTEGER) return wrongClass("INTEGER");
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      // Checked before the cast, which would otherwise change the value: 2147483648 is refused,
      // 2147483647 is taken.
      if (v < INT_MIN || v > INT_MAX) return {where + " holds " + std::to_string(v) + ", outside the int range", {}};
      values.emplace(std::move(key), static_cast<int>(v));
      return {};
    }
    case kTypeFloat: {
      if (storage != SQLITE_FLOAT) return wrongClass("REAL");
      const double v = sqlite3_column_double(row, 2);
      // Infinities pass and stay infinite as floats. A finite value beyond FLT_MAX, such as 1e39,
      // has no defined conversion to float, so it is refused first.
      if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return {where + " holds " + number(v) + ", outside the float range", {}};
      values.emplace(std::move(key), static_cast<float>(v));
      return {};
    }
    case kTypeString: {
      if (storage != SQLITE_TEXT) return wrongClass("TEXT");
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      values.emplace(std::move(key), std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
      return {};
    }
    default: return {where + " has unknown type code " + std::to_string(type), {}};
  }
}

// Binds key, type code and value as the store writes them; false when SQLite refuses a binding.
bool bindRow(const Statement& s, const std::string& key, const PrefsValue& value) {
  sqlite3_stmt* stmt = s.get();
  // SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and value must stay
  // alive and unchanged until the statement has been stepped. writePrefsDatabase passes references
  // into its own arguments, which do.
  int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  // The alternatives int, float and string have indexes 0, 1 and 2 and are stored as 1, 2 and 3,
  // matching the kType constants. Reordering PrefsValue would change the meaning of existing
  // files.
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()) + 1);
  if (rc != SQLITE_OK) return false;
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, 3, *i) == SQLITE_OK;
  if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, 3, static_cast<double>(*f)) == SQLITE_OK;
  const std::string& text = std::get<std::string>(value);
  return sqlite3_bind_text64(stmt, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Runs a statement bound for one row and readies it for the next.
bool stepOnce(const Statement& s) {
  const bool done = s.step() == SQLITE_DONE;
  // A statement must be reset before it can be bound again. Clearing the bindings also drops the
  // pointers bound without a copy.
  sqlite3_reset(s.get());
  sqlite3_clear_bindings(s.get());
  return done;
}

}  // namespace

PrefsLoad loadPrefsDatabase(const std::filesystem::path& file) {
  SqliteOpened opened = openSqliteFile(file, kPrefsSchema);
  PrefsLoad load;
  load.outcome = opened.outcome;
  load.problem = std::move(opened.problem);
  load.readOnly = opened.readOnly;
  load.dropped = std::move(opened.dropped);
  // The problem is already copied, so the caller can log it; load.db stays empty on this path.
  if (load.outcome != PrefsLoad::Outcome::Loaded) return load;
  sqlite3* raw = opened.db.get();

  Statement table(raw, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'");
  if (!table.prepared() || table.step() != SQLITE_ROW) {
    load.outcome = PrefsLoad::Outcome::Unavailable;
    load.problem = "cannot read the schema: " + sqlitePrintable(sqlite3_errmsg(raw));
    return load;
  }
  if (table.integer(0) == 0) {  // a new file we may not write: nothing to load
    load.db = std::move(opened.db);
    return load;
  }

  Statement rows(raw, "SELECT key, type, value FROM prefs");
  // A failed prepare skips the loop and is sorted by the same error handling as a failed step.
  int rc = rows.prepared() ? SQLITE_OK : rows.prepareCode();
  while (rc == SQLITE_OK && (rc = rows.step()) == SQLITE_ROW) {
    // SQLITE_OK keeps the loop going; the out-of-memory code set below ends it, and a normal end
    // leaves SQLITE_DONE.
    rc = SQLITE_OK;
    Decoded decoded = decodeRow(rows.get(), load.values);
    if (!decoded.fileProblem.empty()) {
      load.outcome = PrefsLoad::Outcome::Unreadable;
      load.problem = std::move(decoded.fileProblem);
      return load;
    }
    if (!decoded.rowProblem.empty()) {
      // Column values last only until the next step, so type and value are duplicated for the
      // comparison a later save makes.
      load.refused.push_back({rows.text(0), std::move(decoded.rowProblem),
                              SqliteValue(sqlite3_value_dup(sqlite3_column_value(rows.get(), 1))),
                              SqliteValue(sqlite3_value_dup(sqlite3_column_value(rows.get(), 2)))});
      if (!load.refused.back().type || !load.refused.back().value) rc = SQLITE_NOMEM;
    }
  }
  if (rc != SQLITE_DONE) {
    // The low byte of an extended result code is its primary code: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    // The distinction decides the file's fate: PrefsStore::open moves an Unreadable file aside but
    // leaves an Unavailable one where it is. A passing failure such as a lock must therefore not
    // count as damage.
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
    load.outcome = damaged ? PrefsLoad::Outcome::Unreadable : PrefsLoad::Outcome::Unavailable;
    // A failed sqlite3_value_dup records no error on the connection, so the out-of-memory text is
    // taken from the code itself.
    load.problem = "cannot read values: " + sqlitePrintable(rc == SQLITE_NOMEM ? sqlite3_errstr(rc) : sqlite3_errmsg(raw));
    // Rows read before the failure are dropped, so a partial set is not mistaken for the file's
    // content.
    load.values.clear();
    load.refused.clear();
    return load;
  }
  load.db = std::move(opened.db);
  return load;
}

std::string writePrefsDatabase(sqlite3* db, const PrefsValues& values, const PrefsKeys& changed,
                               const std::vector<PrefsRefusedRow>& refused) {
  auto fail = [db](std::string_view doing) {
    std::string error = std::string(doing) + ": " + sqlitePrintable(sqlite3_errmsg(db));  // before ROLLBACK clears it
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself, and then
    // there is nothing to undo. Otherwise the transaction must be closed here, or the next save's
    // BEGIN would fail.
    if (!sqlite3_get_autocommit(db)) sqliteRun(db, "ROLLBACK");
    return error;
  };

  // IMMEDIATE takes the write lock up front, so the transaction cannot fail half-way for want of it.
  if (sqliteRun(db, "BEGIN IMMEDIATE") != SQLITE_OK) return fail("cannot start the save");
  // Only the keys this copy of the game changed: another copy may have saved other keys meanwhile.
  Statement upsert(db,
                   "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
  // A refused row goes only while it is still the row that was refused.
  Statement removeRefused(db, "DELETE FROM prefs WHERE key = ?1 AND type IS ?2 AND value IS ?3");
  if (!upsert.prepared() || !remove.prepared() || !removeRefused.prepared()) return fail("cannot prepare the save");

  for (const std::string& key : changed) {
    // A changed key missing from the values was deleted in memory. With changed {a, b} and values
    // {a: 5}, a is written and b is deleted. Deleting a key the file does not hold still ends in
    // SQLITE_DONE, so it is no error.
    auto it = values.find(key);
    if (it != values.end()) {
      if (!bindRow(upsert, key, it->second) || !stepOnce(upsert)) return fail("cannot write key '" + sqlitePrintable(key) + "'");
    } else {
      remove.bind(1, key);
      if (!stepOnce(remove)) return fail("cannot delete key '" + sqlitePrintable(key) + "'");
    }
  }
  for (const PrefsRefusedRow& row : refused) {
    // The loop above has already replaced or deleted this key's row.
    if (changed.contains(row.key)) continue;
    removeRefused.bind(1, row.key);
    // Binding the saved SQLite value keeps its storage class, so a refused BLOB is compared as a
    // BLOB.
    sqlite3_bind_value(removeRefused.get(), 2, row.type.get());
    sqlite3_bind_value(removeRefused.get(), 3, row.value.get());
    if (!stepOnce(removeRefused)) return fail("cannot remove the refused row of key '" + sqlitePrintable(row.key) + "'");
  }
  if (sqliteRun(db, "COMMIT") != SQLITE_OK) return fail("cannot commit");
  return {};
}

std::string checkPrefsFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Tested before opening, because opening turns an empty or missing file into a new database. A
  // missing file sets `ec`, which is read after the call has filled it.
  if (std::filesystem::file_size(file, ec) == 0 || ec) return "it is empty or missing";
  SqliteOpened opened = openSqliteFile(file, kPrefsSchema);
  // Rows are not decoded here, so a file with single rows that loading would refuse still passes.
  return opened.outcome == SqliteOpenOutcome::Loaded ? std::string() : opened.problem;
}

}  // namespace asedio
