// games.db: opening and checking it, moving a damaged one aside, and the offline service's records.
#include "platform/providers/GamesDatabase.h"
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <array>
#include <cassert>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsAside.h"

namespace asedio {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
// Another copy of the game may be writing a record; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 2000;

struct SchemaObject {
  const char* type;
  const char* name;
  const char* sql;
};
// Ordered by name, as the schema check reads them back.
constexpr std::array<SchemaObject, 4> kSchema{{
    {"table", "achievements",
     "CREATE TABLE achievements(id TEXT PRIMARY KEY NOT NULL, unlocked_at TEXT NOT NULL) STRICT, WITHOUT ROWID"},
    {"table", "profile",
     "CREATE TABLE profile(slot INTEGER PRIMARY KEY CHECK(slot = 1), account_id TEXT NOT NULL, name TEXT NOT NULL, "
     "signed_in INTEGER NOT NULL CHECK(signed_in IN (0, 1))) STRICT"},
    {"table", "scores",
     "CREATE TABLE scores(leaderboard TEXT NOT NULL, score INTEGER NOT NULL, tag TEXT NOT NULL, "
     "submitted_at TEXT NOT NULL) STRICT"},
    {"index", "scores_by_board", "CREATE INDEX scores_by_board ON scores(leaderboard, score DESC)"},
}};

using Statement = SqliteStatement;

int run(sqlite3* db, const char* sql) { return sqliteRun(db, sql); }

// Log lines stay one line and readable whatever bytes a damaged file hands us.
std::string printable(std::string_view text) {
  constexpr std::size_t kMax = 80;
  std::string out;
  for (char c : text.substr(0, kMax)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  if (text.size() > kMax) out += "...";
  return out;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

enum class Outcome { Loaded, Unreadable, Unavailable };

struct Opened {
  Outcome outcome = Outcome::Loaded;
  std::string problem;
  SqliteDb db;
};

Opened failure(Outcome outcome, std::string problem) {
  Opened opened;
  opened.outcome = outcome;
  opened.problem = std::move(problem);
  return opened;
}

// A damaged file is for moving aside; a lock or an I/O error says nothing about what the file holds.
Opened sqliteFailure(sqlite3* db, int rc, std::string_view doing) {
  const int primary = rc & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
  return failure(damaged ? Outcome::Unreadable : Outcome::Unavailable,
                 std::string(doing) + ": " + printable(sqlite3_errmsg(db)));
}

int createSchema(sqlite3* db) {
  int rc = run(db, "BEGIN IMMEDIATE");
  for (const SchemaObject& object : kSchema) {
    if (rc == SQLITE_OK) rc = run(db, object.sql);
  }
  if (rc == SQLITE_OK) rc = run(db, "PRAGMA user_version = 1");
  if (rc == SQLITE_OK) rc = run(db, "COMMIT");
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
  return rc;
}

// Empty when the file holds exactly our schema; `rc` reports a failure to read it.
std::string schemaProblem(sqlite3* db, int& rc) {
  Statement objects(db, "SELECT type, name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
  if (!objects.prepared()) {
    rc = objects.prepareCode();
    return {};
  }
  std::size_t index = 0;
  while ((rc = objects.step()) == SQLITE_ROW) {
    rc = SQLITE_OK;  // read fine; any return from here on is about what was read
    const std::string name = objects.text(1);
    if (index >= kSchema.size()) return "unexpected " + objects.text(0) + " '" + printable(name) + "'";
    const SchemaObject& expected = kSchema[index++];
    if (name != expected.name || objects.text(0) != expected.type) {
      return "found " + objects.text(0) + " '" + printable(name) + "' where " + expected.type + " '" + expected.name +
             "' belongs";
    }
    if (objects.text(2) != expected.sql) return std::string(expected.type) + " '" + expected.name + "' has another layout";
  }
  if (rc != SQLITE_DONE) return {};
  rc = SQLITE_OK;
  if (index < kSchema.size()) return std::string("no ") + kSchema[index].type + " '" + kSchema[index].name + "'";
  return {};
}

Opened openFile(const fs::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    return failure(Outcome::Unavailable, "cannot open: " + std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  {
    Statement check(raw, "PRAGMA integrity_check(1)");
    if (!check.prepared()) return sqliteFailure(raw, check.prepareCode(), "cannot read");
    if ((rc = check.step()) != SQLITE_ROW) return sqliteFailure(raw, rc, "cannot check");
    const std::string verdict = check.text(0);
    if (verdict != "ok") return failure(Outcome::Unreadable, "integrity check failed: " + printable(verdict));
  }
  if (sqlite3_db_readonly(raw, "main") == 1) return failure(Outcome::Unavailable, "the file is read-only");
  // A record is on disk before the call that made it returns.
  if ((rc = run(raw, "PRAGMA synchronous = FULL")) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot configure");

  int version = 0;
  int objects = 0;
  {
    Statement query(raw, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    if (!query.prepared()) return sqliteFailure(raw, query.prepareCode(), "cannot read the schema");
    if ((rc = query.step()) != SQLITE_ROW) return sqliteFailure(raw, rc, "cannot read the schema");
    version = static_cast<int>(query.integer(0));
    objects = static_cast<int>(query.integer(1));
  }
  if (version == 0) {
    if (objects > 0) {
      return failure(Outcome::Unreadable,
                     "no games schema (user_version 0 and " + std::to_string(objects) + " other objects)");
    }
    if ((rc = createSchema(raw)) != SQLITE_OK) return sqliteFailure(raw, rc, "cannot create the schema");
  } else if (version != kSchemaVersion) {
    return failure(Outcome::Unreadable,
                   "schema version " + std::to_string(version) + ", this build reads " + std::to_string(kSchemaVersion));
  } else {
    const std::string problem = schemaProblem(raw, rc);
    if (rc != SQLITE_OK) return sqliteFailure(raw, rc, "cannot read the schema");
    if (!problem.empty()) return failure(Outcome::Unreadable, problem);
  }
  Opened opened;
  opened.db = std::move(db);
  return opened;
}

SqliteDb openMemory() {
  sqlite3* raw = nullptr;
  sqlite3_open(":memory:", &raw);
  SqliteDb db(raw);
  const int rc = createSchema(raw);
  (void)rc;
  assert(rc == SQLITE_OK && "an in-memory games database always takes its schema");
  return db;
}

constexpr const char* kInMemoryOnly = "; achievements and scores are kept in memory only this session";

}  // namespace

std::string gamesTimestamp(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

GamesDatabase::GamesDatabase(SqliteDb db, fs::path path, Log& log) : db_(std::move(db)), path_(std::move(path)), log_(&log) {}
GamesDatabase::GamesDatabase(GamesDatabase&&) noexcept = default;
GamesDatabase& GamesDatabase::operator=(GamesDatabase&&) noexcept = default;
GamesDatabase::~GamesDatabase() = default;

GamesDatabase GamesDatabase::open(const fs::path& dataDir, Log& log) {
  if (dataDir.empty()) return GamesDatabase(openMemory(), {}, log);
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (error) {
    log.warning("games: cannot create data folder " + quoted(dataDir) + " (" + error.message() + ")" + kInMemoryOnly);
    return GamesDatabase(openMemory(), {}, log);
  }
  const fs::path file = dataDir / "games.db";
  Opened opened = openFile(file);
  if (opened.outcome == Outcome::Unreadable) {
    const std::string problem = opened.problem;
    opened.db.reset();  // let go of the file before renaming it
    const fs::path aside = moveAside(file, std::time(nullptr), error);
    if (aside.empty()) {
      log.warning("games: " + quoted(file) + " cannot be read (" + problem + ") nor moved aside (" + error.message() +
                  ")" + kInMemoryOnly);
      return GamesDatabase(openMemory(), {}, log);
    }
    opened = openFile(file);
    if (opened.outcome != Outcome::Loaded) {
      log.warning("games: " + quoted(file) + " cannot be read (" + problem + "); moved it to " + quoted(aside) +
                  " but a new one cannot be made (" + opened.problem + ")" + kInMemoryOnly);
      return GamesDatabase(openMemory(), {}, log);
    }
    log.warning("games: " + quoted(file) + " cannot be read (" + problem + "); moved it to " + quoted(aside) +
                " and started with no achievements or scores");
  } else if (opened.outcome == Outcome::Unavailable) {
    log.warning("games: cannot open " + quoted(file) + " (" + opened.problem + ")" + kInMemoryOnly);
    return GamesDatabase(openMemory(), {}, log);
  }
  return GamesDatabase(std::move(opened.db), file, log);
}

bool GamesDatabase::wrote(bool ok, const char* what) {
  if (ok) {
    writeFailing_ = false;
    return true;
  }
  // A folder that turned read-only fails every write the same way; one line per run of failures.
  if (!writeFailing_) {
    log_->warning(std::string("games: cannot record ") + what + " in " + quoted(path_) + " (" +
                  printable(sqlite3_errmsg(db_.get())) + ")");
  }
  writeFailing_ = true;
  return false;
}

std::optional<GamesProfile> GamesDatabase::profile() const {
  Statement query(db_.get(), "SELECT account_id, name, signed_in FROM profile WHERE slot = 1");
  if (!query.prepared() || query.step() != SQLITE_ROW) return std::nullopt;
  return GamesProfile{query.text(0), query.text(1), query.integer(2) != 0};
}

bool GamesDatabase::saveProfile(const GamesProfile& profile) {
  Statement upsert(db_.get(),
                   "INSERT INTO profile(slot, account_id, name, signed_in) VALUES(1, ?1, ?2, ?3) "
                   "ON CONFLICT(slot) DO UPDATE SET account_id = ?1, name = ?2, signed_in = ?3");
  if (upsert.prepared()) {
    upsert.bind(1, profile.accountId);
    upsert.bind(2, profile.name);
    upsert.bind(3, std::int64_t{profile.signedIn ? 1 : 0});
  }
  return wrote(upsert.prepared() && upsert.step() == SQLITE_DONE, "the player profile");
}

bool GamesDatabase::unlock(const std::string& achievementId, const std::string& when) {
  Statement insert(db_.get(), "INSERT OR IGNORE INTO achievements(id, unlocked_at) VALUES(?1, ?2)");
  if (insert.prepared()) {
    insert.bind(1, achievementId);
    insert.bind(2, when);
  }
  if (!wrote(insert.prepared() && insert.step() == SQLITE_DONE, "an achievement")) return false;
  return sqlite3_changes(db_.get()) > 0;
}

std::vector<GamesUnlock> GamesDatabase::unlocks() const {
  std::vector<GamesUnlock> out;
  Statement query(db_.get(), "SELECT id, unlocked_at FROM achievements ORDER BY unlocked_at, id");
  if (!query.prepared()) return out;
  while (query.step() == SQLITE_ROW) out.push_back({query.text(0), query.text(1)});
  return out;
}

bool GamesDatabase::addScore(const std::string& leaderboardId, std::int64_t score, const std::string& tag,
                             const std::string& when) {
  Statement insert(db_.get(), "INSERT INTO scores(leaderboard, score, tag, submitted_at) VALUES(?1, ?2, ?3, ?4)");
  if (insert.prepared()) {
    insert.bind(1, leaderboardId);
    insert.bind(2, score);
    insert.bind(3, tag);
    insert.bind(4, when);
  }
  return wrote(insert.prepared() && insert.step() == SQLITE_DONE, "a score");
}

std::vector<GamesScoreEntry> GamesDatabase::bestScores(const std::string& leaderboardId, int count) const {
  std::vector<GamesScoreEntry> out;
  Statement query(db_.get(),
                  "SELECT score, tag, submitted_at FROM scores WHERE leaderboard = ?1 ORDER BY score DESC, rowid LIMIT ?2");
  if (!query.prepared()) return out;
  query.bind(1, leaderboardId);
  query.bind(2, std::int64_t{count});
  while (query.step() == SQLITE_ROW) out.push_back({query.integer(0), query.text(1), query.text(2)});
  return out;
}

std::vector<std::string> GamesDatabase::leaderboardsWithScores() const {
  std::vector<std::string> out;
  Statement query(db_.get(), "SELECT DISTINCT leaderboard FROM scores ORDER BY leaderboard");
  if (!query.prepared()) return out;
  while (query.step() == SQLITE_ROW) out.push_back(query.text(0));
  return out;
}

}  // namespace asedio
