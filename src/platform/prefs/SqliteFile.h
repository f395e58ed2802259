// Opening a SQLite file the game keeps in its data folder: defensive connection settings, the
// exact-schema check and first-time creation, shared by prefs.db and games.db.
//
// These files sit in a folder anyone may write, so nothing stored in them is ever run: every connection
// is opened defensive, with the schema untrusted and triggers and views switched off, and a file must
// hold exactly the objects its schema's CREATE statements make (SQLite's own optional statistics tables
// aside) or it is not ours. A trigger or view another program added is the one exception: dropped, and
// the file kept. A name that is a link (or its journal's) or not a regular file is never opened.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_value;

namespace asedio {

struct SqliteClose {
  void operator()(sqlite3* db) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;

// A copy of one stored value that outlives the statement it was read from.
struct SqliteValueFree {
  void operator()(sqlite3_value* value) const;
};
using SqliteValue = std::unique_ptr<sqlite3_value, SqliteValueFree>;

struct SqliteSchema {
  const char* purpose;                       // "preferences", "games": names the schema in messages
  int version;                               // PRAGMA user_version of this layout
  std::span<const char* const> statements;  // the CREATE statements, run in order on a new file
};

enum class SqliteOpenOutcome {
  Loaded,       // db is open and holds exactly the schema (made just now when the file was new)
  Unreadable,   // not a file of this schema we can trust: move it aside
  Unavailable,  // could not be reached (permissions, locks, I/O, a link or not a regular file): leave it alone
};

struct SqliteOpened {
  SqliteOpenOutcome outcome = SqliteOpenOutcome::Loaded;
  std::string problem;  // what was wrong, one line, for the log
  SqliteDb db;
  bool readOnly = false;  // loaded, but the file cannot be written (a new read-only file stays without schema)
  std::vector<std::string> dropped;  // the foreign triggers and views dropped on the way, "trigger 'spy'"
};

// Opens `file` defensively (creating it and the schema when new or empty), checks its schema and its
// integrity, and sets FULL sync so a commit is on disk before it returns.
SqliteOpened openSqliteFile(const std::filesystem::path& file, const SqliteSchema& schema);

// A defensive in-memory database holding `schema`; null only when SQLite cannot allocate one.
SqliteDb openSqliteMemory(const SqliteSchema& schema);

// Log lines stay one line and readable whatever bytes a damaged file hands us.
std::string sqlitePrintable(std::string_view text);

}  // namespace asedio
