// Opening the game's SQLite files: defensive settings, the exact-schema check, first-time creation.
#include "platform/prefs/SqliteFile.h"
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace asedio {

void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteValueFree::operator()(sqlite3_value* value) const { sqlite3_value_free(value); }

std::string sqlitePrintable(std::string_view text) {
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

namespace {

// Another copy of the game may be in the middle of a write; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 2000;

using Statement = SqliteStatement;
using Outcome = SqliteOpenOutcome;

SqliteOpened failure(Outcome outcome, std::string problem) {
  SqliteOpened opened;
  opened.outcome = outcome;
  opened.problem = std::move(problem);
  return opened;
}

// A lock, a permission or an I/O error says nothing about the file's contents: leave the file alone.
// Anything else SQLite refuses while reading is the file itself (damaged pages, a schema format from
// some other build, "unsupported file format") and is for moving aside; left in place, it would keep
// every later run in memory only.
SqliteOpened sqliteFailure(sqlite3* db, int rc, std::string_view doing) {
  const int primary = rc & 0xff;
  const bool unreachable = primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
                           primary == SQLITE_READONLY || primary == SQLITE_INTERRUPT || primary == SQLITE_IOERR ||
                           primary == SQLITE_FULL || primary == SQLITE_CANTOPEN || primary == SQLITE_PROTOCOL ||
                           primary == SQLITE_PERM || primary == SQLITE_AUTH || primary == SQLITE_ABORT;
  return failure(unreachable ? Outcome::Unavailable : Outcome::Unreadable,
                 std::string(doing) + ": " + sqlitePrintable(sqlite3_errmsg(db)));
}

// Nothing stored in the file runs: no triggers, no views, no functions from the schema beyond the
// harmless built-ins, no writes to the schema itself. False when SQLite would not take a setting.
bool harden(sqlite3* db) {
  constexpr std::pair<int, int> kSettings[] = {
      {SQLITE_DBCONFIG_DEFENSIVE, 1},     {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
      {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}, {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
      {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}, {SQLITE_DBCONFIG_WRITABLE_SCHEMA, 0},
      {SQLITE_DBCONFIG_DQS_DDL, 0},       {SQLITE_DBCONFIG_DQS_DML, 0},
  };
  for (const auto& [option, wanted] : kSettings) {
    int now = -1;
    if (sqlite3_db_config(db, option, wanted, &now) != SQLITE_OK || now != wanted) return false;
  }
  // Damaged cells are caught as they are read rather than trusted.
  return sqliteRun(db, "PRAGMA cell_size_check = ON") == SQLITE_OK;
}

struct CatalogueEntry {
  std::string type;
  std::string name;
  std::string table;
  std::optional<std::string> sql;  // SQLite's own indexes have none
};

auto orderOf(const CatalogueEntry& e) { return std::tie(e.name, e.type); }

// Every object in the file's schema, by name. SQLITE_OK in `rc` when it could be read.
std::vector<CatalogueEntry> readCatalogue(sqlite3* db, int& rc) {
  std::vector<CatalogueEntry> out;
  Statement query(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema");
  if (!query.prepared()) {
    rc = query.prepareCode();
    return out;
  }
  while ((rc = query.step()) == SQLITE_ROW) {
    std::optional<std::string> sql;
    if (sqlite3_column_type(query.get(), 3) != SQLITE_NULL) sql = query.text(3);
    out.push_back({query.text(0), query.text(1), query.text(2), std::move(sql)});
  }
  if (rc != SQLITE_DONE) return out;
  rc = SQLITE_OK;
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return orderOf(a) < orderOf(b); });
  return out;
}

int createSchema(sqlite3* db, const SqliteSchema& schema) {
  int rc = SQLITE_OK;
  for (const char* statement : schema.statements) {
    if (rc == SQLITE_OK) rc = sqliteRun(db, statement);
  }
  const std::string version = "PRAGMA user_version = " + std::to_string(schema.version);
  if (rc == SQLITE_OK) rc = sqliteRun(db, version.c_str());
  return rc;
}

// What SQLite itself makes of the schema's statements, and the tables it may add on its own (ANALYZE's
// statistics), which a file may hold or not.
struct Reference {
  SqliteDb db;
  std::vector<CatalogueEntry> required;
  std::vector<CatalogueEntry> optional;
};

Reference referenceFor(const SqliteSchema& schema) {
  Reference ref;
  ref.db = openSqliteMemory(schema);
  if (!ref.db) return ref;
  int rc = SQLITE_OK;
  ref.required = readCatalogue(ref.db.get(), rc);
  if (sqliteRun(ref.db.get(), "ANALYZE") == SQLITE_OK) {
    for (CatalogueEntry& e : readCatalogue(ref.db.get(), rc)) {
      const bool known = std::any_of(ref.required.begin(), ref.required.end(),
                                     [&](const CatalogueEntry& r) { return orderOf(r) == orderOf(e); });
      if (!known) ref.optional.push_back(std::move(e));
    }
  }
  return ref;
}

// "key TEXT PRIMARY KEY, type INTEGER, value ANY", then " STRICT" and " WITHOUT ROWID" as they apply.
std::string tableShape(sqlite3* db, const std::string& table, bool& strict, bool& withoutRowid) {
  std::string columns;
  Statement info(db, "SELECT name, type, pk FROM pragma_table_info(?1)");
  info.bind(1, table);
  while (info.prepared() && info.step() == SQLITE_ROW) {
    if (!columns.empty()) columns += ", ";
    columns += info.text(0) + ' ' + info.text(1);
    if (info.integer(2) != 0) columns += " PRIMARY KEY";
  }
  Statement flags(db, "SELECT strict, wr FROM pragma_table_list(?1) WHERE schema = 'main'");
  flags.bind(1, table);
  strict = withoutRowid = false;
  if (flags.prepared() && flags.step() == SQLITE_ROW) {
    strict = flags.integer(0) == 1;
    withoutRowid = flags.integer(1) == 1;
  }
  return columns;
}

// Says how a table differs from ours, in the terms a reader of the log can check.
std::string layoutProblem(sqlite3* file, sqlite3* ours, const CatalogueEntry& entry) {
  std::string problem = entry.type + " '" + sqlitePrintable(entry.name) + "' has another layout";
  if (entry.type != "table") return problem;
  bool strict = false, ourStrict = false, withoutRowid = false, ourWithoutRowid = false;
  const std::string columns = tableShape(file, entry.name, strict, withoutRowid);
  if (columns != tableShape(ours, entry.name, ourStrict, ourWithoutRowid)) {
    return problem + ": columns (" + sqlitePrintable(columns) + ")";
  }
  // Without STRICT, "value ANY" has numeric affinity: a saved 2.0 would come back as the integer 2.
  if (strict != ourStrict) return problem + (strict ? ": STRICT" : ": not STRICT");
  if (withoutRowid != ourWithoutRowid) return problem + (withoutRowid ? ": WITHOUT ROWID" : ": not WITHOUT ROWID");
  return problem;
}

// Triggers and views never run on our connections (both are switched off), so one another program
// added is no reason to give up the player's rows: it is dropped instead.
bool droppable(const CatalogueEntry& e) { return e.type == "trigger" || e.type == "view"; }

// Empty when the file holds exactly the reference's objects, apart from the foreign triggers and views
// it hands back in `foreign`; `rc` reports a failure to read them.
std::string schemaProblem(sqlite3* db, const Reference& ref, std::vector<CatalogueEntry>& foreign, int& rc) {
  std::vector<CatalogueEntry> found = readCatalogue(db, rc);
  if (rc != SQLITE_OK) return {};
  std::vector<const CatalogueEntry*> missing;
  for (const CatalogueEntry& r : ref.required) missing.push_back(&r);
  for (CatalogueEntry& e : found) {
    auto same = [&](const CatalogueEntry& r) { return orderOf(r) == orderOf(e); };
    auto it = std::find_if(ref.required.begin(), ref.required.end(), same);
    const CatalogueEntry* ours = nullptr;
    if (it != ref.required.end()) {
      ours = &*it;
      std::erase(missing, ours);
    } else if (auto opt = std::find_if(ref.optional.begin(), ref.optional.end(), same); opt != ref.optional.end()) {
      ours = &*opt;
    }
    if (!ours && droppable(e)) {
      foreign.push_back(std::move(e));
      continue;
    }
    if (!ours) return "unexpected " + sqlitePrintable(e.type) + " '" + sqlitePrintable(e.name) + "'";
    if (e.sql != ours->sql || e.table != ours->table) return layoutProblem(db, ref.db.get(), e);
  }
  if (!missing.empty()) return "no " + missing.front()->type + " '" + missing.front()->name + "'";
  return {};
}

// Drops every one of `foreign` in one transaction: all of them go, or none.
int dropForeign(sqlite3* db, const std::vector<CatalogueEntry>& foreign) {
  int rc = sqliteRun(db, "BEGIN IMMEDIATE");
  for (const CatalogueEntry& e : foreign) {
    if (rc != SQLITE_OK) break;
    // The name is the file's, not ours: %w quotes it as an identifier, so it can only name the object.
    char* sql = sqlite3_mprintf(e.type == "trigger" ? "DROP TRIGGER \"%w\"" : "DROP VIEW \"%w\"", e.name.c_str());
    rc = sql ? sqliteRun(db, sql) : SQLITE_NOMEM;
    sqlite3_free(sql);
  }
  if (rc == SQLITE_OK) rc = sqliteRun(db, "COMMIT");
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqliteRun(db, "ROLLBACK");
  return rc;
}

// Empty when the name is free or a regular file; otherwise what is wrong, "is a link, not a regular file".
std::string notARegularFile(const std::filesystem::path& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(name, error);
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (error) return "cannot be checked (" + error.message() + ")";
  if (status.type() == std::filesystem::file_type::symlink) return "is a link, not a regular file";
  if (status.type() != std::filesystem::file_type::regular) return "is not a regular file";
  return {};
}

// Empty when SQLite finds every page and row sound.
std::optional<SqliteOpened> integrityFailure(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check(1)");
  if (!check.prepared()) return sqliteFailure(db, check.prepareCode(), "cannot check");
  if (const int rc = check.step(); rc != SQLITE_ROW) return sqliteFailure(db, rc, "cannot check");
  const std::string verdict = check.text(0);
  if (verdict != "ok") return failure(Outcome::Unreadable, "integrity check failed: " + sqlitePrintable(verdict));
  return std::nullopt;
}

struct Header {
  int version = 0;
  int objects = 0;
};

int readHeader(sqlite3* db, Header& header) {
  Statement query(db, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
  if (!query.prepared()) return query.prepareCode();
  const int rc = query.step();
  if (rc != SQLITE_ROW) return rc;
  header.version = static_cast<int>(query.integer(0));
  header.objects = static_cast<int>(query.integer(1));
  return SQLITE_OK;
}

// Makes the schema in an empty file. `made` is false when another copy of the game made it first
// (both saw an empty file); the caller then checks that copy's work like any other file.
int createInEmptyFile(sqlite3* db, const SqliteSchema& schema, bool& made) {
  made = false;
  // IMMEDIATE takes the write lock up front: whoever gets it second sees the first one's schema.
  int rc = sqliteRun(db, "BEGIN IMMEDIATE");
  Header header;
  if (rc == SQLITE_OK) rc = readHeader(db, header);
  if (rc == SQLITE_OK && header.version == 0 && header.objects == 0) {
    rc = createSchema(db, schema);
    made = rc == SQLITE_OK;
  }
  if (rc == SQLITE_OK) rc = sqliteRun(db, "COMMIT");
  if (rc != SQLITE_OK) {
    made = false;
    if (!sqlite3_get_autocommit(db)) sqliteRun(db, "ROLLBACK");
  }
  return rc;
}

}  // namespace

SqliteOpened openSqliteFile(const std::filesystem::path& file, const SqliteSchema& schema) {
  // A link would have the game write wherever it points: like every other file the game writes in its
  // folder, the database is opened only as a regular file of its own. SQLite itself refuses a link to
  // the database (NOFOLLOW, which also closes the gap after the check) but would follow one standing
  // in for its journal.
  if (std::string what = notARegularFile(file); !what.empty()) return failure(Outcome::Unavailable, "it " + what);
  const std::filesystem::path journal = file.string() + "-journal";
  if (std::string what = notARegularFile(journal); !what.empty()) {
    return failure(Outcome::Unavailable, "its journal '" + journal.filename().string() + "' " + what);
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  SqliteDb db(raw);
  if (rc == SQLITE_CANTOPEN_SYMLINK) return failure(Outcome::Unavailable, "it is a link, not a regular file");
  if (rc != SQLITE_OK) {
    return failure(Outcome::Unavailable, "cannot open: " + std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  sqlite3_extended_result_codes(raw, 1);
  if (!harden(raw)) return failure(Outcome::Unavailable, "cannot open it defensively: " + sqlitePrintable(sqlite3_errmsg(raw)));
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  const std::string purpose = schema.purpose;
  Header header;
  if ((rc = readHeader(raw, header)) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot read the schema");
  SqliteOpened opened;
  opened.readOnly = sqlite3_db_readonly(raw, "main") == 1;
  // SQLite opens a file whose header asks for a write format it lacks as read-only. When we may write
  // the file, that is the file's doing, not the folder's: left in place it would keep every later run
  // in memory only, so it goes aside like any other file of a format this build cannot use.
  if (opened.readOnly && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) {
    return failure(Outcome::Unreadable, "a file format this build can only read");
  }
  if (header.version == 0 && header.objects == 0) {
    if (auto damaged = integrityFailure(raw)) return std::move(*damaged);
    if (opened.readOnly) {  // a new, empty file we may not write: nothing to load
      opened.db = std::move(db);
      return opened;
    }
    bool made = false;
    if ((rc = createInEmptyFile(raw, schema, made)) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot create the schema");
    if (!made && (rc = readHeader(raw, header)) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot read the schema");
    if (made) header.version = schema.version;
  }
  if (header.version == 0) {
    return failure(Outcome::Unreadable, "no " + purpose + " schema (user_version 0 and " +
                                            std::to_string(header.objects) + " other objects)");
  }
  if (header.version != schema.version) {
    return failure(Outcome::Unreadable, "schema version " + std::to_string(header.version) + ", this build reads " +
                                            std::to_string(schema.version));
  }
  // Checked before anything reads a row, so no part of a foreign schema is ever evaluated.
  const Reference ref = referenceFor(schema);
  if (!ref.db) return failure(Outcome::Unavailable, "cannot read the schema: out of memory");
  std::vector<CatalogueEntry> foreign;
  std::string problem = schemaProblem(raw, ref, foreign, rc);
  if (rc != SQLITE_OK) return sqliteFailure(raw, rc, "cannot read the schema");
  if (problem.empty() && !foreign.empty() && opened.readOnly) {
    problem = "unexpected " + sqlitePrintable(foreign.front().type) + " '" + sqlitePrintable(foreign.front().name) + "'";
  }
  if (!problem.empty()) return failure(Outcome::Unreadable, problem);
  if (!foreign.empty()) {
    if ((rc = dropForeign(raw, foreign)) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot drop what another program added");
    for (const CatalogueEntry& e : foreign) opened.dropped.push_back(sqlitePrintable(e.type) + " '" + sqlitePrintable(e.name) + "'");
  }
  if (auto damaged = integrityFailure(raw)) return std::move(*damaged);

  // The default rollback journal with FULL sync: a commit is on disk before the call that made it
  // returns, and a write cut short is undone from the journal the next time the file is opened.
  if ((rc = sqliteRun(raw, "PRAGMA synchronous = FULL")) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot configure");
  opened.db = std::move(db);
  return opened;
}

SqliteDb openSqliteMemory(const SqliteSchema& schema) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK || !harden(raw)) return nullptr;
  if (sqliteRun(raw, "BEGIN") != SQLITE_OK || createSchema(raw, schema) != SQLITE_OK ||
      sqliteRun(raw, "COMMIT") != SQLITE_OK) {
    return nullptr;
  }
  return db;
}

}  // namespace asedio
