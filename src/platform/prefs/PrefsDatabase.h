// The prefs.db file: opening and checking it, reading every row, and writing every row in one transaction.
//
// Schema (PRAGMA user_version 1):
//   prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID
// with type 1 = int (INTEGER value), 2 = float (REAL value), 3 = string (TEXT value). Anything else found
// in the file makes it unreadable: the store never guesses at a value it did not write.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace asedio {

// The variant index + 1 is the type code stored on disk.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

struct SqliteClose {
  void operator()(sqlite3* db) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;

struct PrefsLoad {
  enum class Outcome {
    Loaded,       // db is open and values hold every saved row
    Unreadable,   // not a preferences database we can trust: move it aside
    Unavailable,  // could not be reached (permissions, locks, I/O): leave the file alone
  };
  Outcome outcome = Outcome::Loaded;
  std::string problem;  // what was wrong, one line, for the log
  SqliteDb db;
  bool readOnly = false;  // loaded, but the file cannot be written
  PrefsValues values;
};

// Opens `file` (creating it and the schema when new or empty) and reads every row.
PrefsLoad loadPrefsDatabase(const std::filesystem::path& file);

// Replaces every row with `values` in one transaction. Returns the error, empty on success; on failure
// the transaction is rolled back and the file keeps what the last successful write put there.
std::string writePrefsDatabase(sqlite3* db, const PrefsValues& values);

}  // namespace asedio
