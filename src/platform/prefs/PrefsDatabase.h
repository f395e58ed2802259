// The prefs.db file: opening and checking it, reading every row, and writing the changed rows in one
// transaction.
//
// Schema (PRAGMA user_version 1):
//   prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID
// with type 1 = int (INTEGER value), 2 = float (REAL value), 3 = string (TEXT value). A file with any
// other schema, or one SQLite cannot read, is unreadable as a whole. A row the store cannot take (an
// unknown type code, a value of another storage class or out of range) is refused on its own: the store
// never guesses at a value it did not write, and one such row costs only its own key.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/SqliteFile.h"

namespace asedio {

// The variant index + 1 is the type code stored on disk.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;
using PrefsKeys = std::set<std::string, std::less<>>;

// A row left out of the loaded values, kept as it is stored so that a later save removes that row and
// not a value another copy of the game has written under the key since.
struct PrefsRefusedRow {
  std::string key;
  std::string problem;  // one line for the log, naming the key
  SqliteValue type;
  SqliteValue value;
};

struct PrefsLoad {
  using Outcome = SqliteOpenOutcome;
  Outcome outcome = Outcome::Loaded;
  std::string problem;  // what was wrong, one line, for the log
  SqliteDb db;
  bool readOnly = false;  // loaded, but the file cannot be written
  PrefsValues values;     // every row but the refused ones
  std::vector<PrefsRefusedRow> refused;
  std::vector<std::string> dropped;  // foreign triggers and views dropped at open, "trigger 'spy'"
};

// Opens `file` (creating it and the schema when new or empty) and reads every row.
PrefsLoad loadPrefsDatabase(const std::filesystem::path& file);

// In one transaction: writes each of `changed` that `values` holds (insert or update), deletes each of
// `changed` it does not, and deletes each refused row that is neither in `changed` nor rewritten since it
// was read. Rows of other keys are left as they are. Returns the error, empty on success; on failure the
// transaction is rolled back and the file keeps what the last successful write put there.
std::string writePrefsDatabase(sqlite3* db, const PrefsValues& values, const PrefsKeys& changed,
                               const std::vector<PrefsRefusedRow>& refused);

// Empty when `file` is a prefs.db this game can load as a whole; otherwise what is wrong with it. For
// a file from outside (an imported copy): an empty file is refused, not made into a fresh database.
std::string checkPrefsFile(const std::filesystem::path& file);

}  // namespace asedio
