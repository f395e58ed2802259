// Schema objects another program may slip into one of the game's SQLite files, as a table of cases
// shared by the prefs.db and games.db tests: a trigger or view alone is dropped and the file kept; any
// other object makes the file refused as not the game's own.
#pragma once

#include <sqlite3.h>

#include <ostream>
#include <string>

namespace asedio::test {

struct ForeignObject {
  const char* name;
  const char* sql;       // {T} stands for one of the file's own tables, {C} for one of its columns
  const char* expected;  // what the log line says, {T} as above
  bool dropped;          // the object is dropped and the file kept; otherwise the file is moved aside
};
inline void PrintTo(const ForeignObject& o, std::ostream* out) { *out << o.name; }

inline std::string withTable(std::string text, const std::string& table, const std::string& column) {
  for (std::size_t at; (at = text.find("{T}")) != std::string::npos;) text.replace(at, 3, table);
  for (std::size_t at; (at = text.find("{C}")) != std::string::npos;) text.replace(at, 3, column);
  return text;
}

inline constexpr ForeignObject kForeignObjects[] = {
    // The trigger alone would be dropped; the table it fills is not the game's, so the file goes aside
    // untouched, trigger and all.
    {"TriggerFillingAnotherTable",
     "CREATE TABLE spy(what TEXT); "
     "CREATE TRIGGER spy_on AFTER INSERT ON {T} BEGIN INSERT INTO spy VALUES('insert'); END",
     "unexpected table 'spy'", false},
    {"TriggerEmptyingOurTable", "CREATE TRIGGER wipe AFTER UPDATE ON {T} BEGIN DELETE FROM {T}; END",
     "dropped the trigger 'wipe'", true},
    {"TriggerNamedLikeOurTable", "CREATE TRIGGER {T} BEFORE INSERT ON {T} BEGIN SELECT RAISE(IGNORE); END",
     "dropped the trigger '{T}'", true},
    // LIKE 'sqlite_%' reads _ as any character: a check that skipped SQLite's own names that way let it by.
    {"TriggerNamedLikeSqlitesOwn", "CREATE TRIGGER sqlitespy AFTER INSERT ON {T} BEGIN SELECT 1; END",
     "dropped the trigger 'sqlitespy'", true},
    // The name goes into the DROP statement: quoted as an identifier, it can name only the object.
    {"TriggerNamedLikeAStatement",
     "CREATE TRIGGER \"x\"\"; DROP TABLE {T}; --\" AFTER INSERT ON {T} BEGIN SELECT 1; END",
     "dropped the trigger 'x\"; DROP TABLE {T}; --'", true},
    {"View", "CREATE VIEW peek AS SELECT * FROM {T}", "dropped the view 'peek'", true},
    {"ViewAndTrigger",
     "CREATE VIEW peek AS SELECT * FROM {T}; CREATE TRIGGER wipe AFTER UPDATE ON {T} BEGIN DELETE FROM {T}; END",
     "dropped the", true},
    {"IndexOnOurTable", "CREATE INDEX by_{C} ON {T}({C})", "unexpected index 'by_{C}'", false},
    {"ExpressionIndex", "CREATE INDEX shouting ON {T}(upper({C}))", "unexpected index 'shouting'", false},
    {"AnotherTable", "CREATE TABLE notes(x); INSERT INTO notes VALUES(1)", "unexpected table 'notes'", false},
};

// How many triggers and views `file` holds; -1 when it cannot be read.
inline int triggersAndViews(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  int count = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')", -1, &s, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    count = sqlite3_column_int(s, 0);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return count;
}

// Runs `sql` on `file` as another program would, with its own connection and SQLite's defaults.
inline std::string foreignSql(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* error = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  return message;
}

// How many rows `table` of `file` holds; -1 when it cannot be read.
inline int rowCount(const std::string& file, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  int count = -1;
  if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW) {
    count = sqlite3_column_int(s, 0);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return count;
}

}  // namespace asedio::test
