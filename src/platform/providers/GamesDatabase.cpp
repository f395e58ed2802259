// games.db: its schema, moving a damaged one aside, and the offline service's records.
#include "platform/prefs/SqliteFile.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/providers/GamesDatabase.h"

#include <sqlite3.h>

#include <array>
#include <cassert>
#include <string_view>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsAside.h"

namespace asedio {

namespace fs = std::filesystem;

namespace {

// Keeps the offline service's profile, unlocked achievements and scores in one SQLite database, on
// disk when possible and otherwise in memory. Opening settles which: the folder is created, the
// file is checked against the schema below, an unreadable file is moved aside and a second attempt
// made, and memory is the fallback. After that each record is a single statement that commits by
// itself, and the writing methods pass their result through wrote, which limits repeated warnings.
// Queries give an empty result when their statement cannot be prepared.
constexpr std::array<const char*, 4> kGamesStatements{
    "CREATE TABLE achievements(id TEXT PRIMARY KEY NOT NULL, unlocked_at TEXT NOT NULL) STRICT, WITHOUT ROWID",
    "CREATE TABLE profile(slot INTEGER PRIMARY KEY CHECK(slot = 1), account_id TEXT NOT NULL, name TEXT NOT NULL, "
    "signed_in INTEGER NOT NULL CHECK(signed_in IN (0, 1))) STRICT",
    "CREATE TABLE scores(leaderboard TEXT NOT NULL, score INTEGER NOT NULL, tag TEXT NOT NULL, "
    "submitted_at TEXT NOT NULL) STRICT",
    "CREATE INDEX scores_by_board ON scores(leaderboard, score DESC)",
};
// openSqliteFile compares the CREATE text stored in a file with what these statements produce, so
// even different spacing inside a column list makes existing files Unreadable and has them moved
// aside. A different version number does the same.
constexpr SqliteSchema kGamesSchema{"games", 1, kGamesStatements};

using Statement = SqliteStatement;
using Outcome = SqliteOpenOutcome;


// games.db is written as each record is made, so a file we may not write is no use to the service.
SqliteOpened openFile(const fs::path& file) {
  SqliteOpened opened = openSqliteFile(file, kGamesSchema);
  // openSqliteFile reports a read-only file as Loaded, even a new empty one that has no tables.
  // Unavailable sends open to memory and leaves the file in place, where Unreadable would have it
  // moved aside.
  if (opened.outcome == Outcome::Loaded && opened.readOnly) {
    SqliteOpened refused;
    refused.outcome = Outcome::Unavailable;
    refused.problem = "the file is read-only";
    return refused;
  }
  return opened;
}

SqliteDb openMemory() {
  SqliteDb db = openSqliteMemory(kGamesSchema);
  assert(db && "an in-memory games database always takes its schema");
  return db;
}

constexpr const char* kGamesInMemoryOnly = "; achievements and scores are kept in memory only this session";

}  // namespace

// UTC with fixed-width fields, largest unit first, so for four-digit years text order is time
// order, which suits the ORDER BY in unlocks. A time of 0 gives 1970-01-01 00:00:00.
std::string gamesTimestamp(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// Only the log's address is kept, so the log must outlive this object and whatever it is moved
// into.
GamesDatabase::GamesDatabase(SqliteDb db, fs::path path, Log& log) : db_(std::move(db)), path_(std::move(path)), log_(&log) {}
GamesDatabase::GamesDatabase(GamesDatabase&&) noexcept = default;
GamesDatabase& GamesDatabase::operator=(GamesDatabase&&) noexcept = default;
GamesDatabase::~GamesDatabase() = default;

GamesDatabase GamesDatabase::open(const fs::path& dataDir, Log& log) {
  if (dataDir.empty()) return GamesDatabase(openMemory(), {}, log);
  std::error_code error;
  fs::create_directories(dataDir, error);
  // A folder that already exists is no error, so the code is tested rather than the return value.
  if (error) {
    log.warning("games: cannot create data folder " + quotedPath(dataDir) + " (" + error.message() + ")" +
                kGamesInMemoryOnly);
    return GamesDatabase(openMemory(), {}, log);
  }
  const fs::path file = dataDir / "games.db";
  SqliteOpened opened = openFile(file);
  if (opened.outcome == Outcome::Unreadable) {
    // Copied because opened is replaced by the second attempt, while the warnings below still need
    // the first reason.
    const std::string problem = opened.problem;
    opened.db.reset();  // let go of the file before renaming it
    const fs::path aside = moveAside(file, std::time(nullptr), error);
    if (aside.empty()) {
      log.warning("games: " + quotedPath(file) + " cannot be read (" + problem + ") nor moved aside (" +
                  error.message() + ")" + kGamesInMemoryOnly);
      return GamesDatabase(openMemory(), {}, log);
    }
    // With the old file renamed, this normally creates a new one with the schema. There is no
    // third attempt: any outcome but Loaded, a read-only file included, ends in memory.
    opened = openFile(file);
    if (opened.outcome != Outcome::Loaded) {
      log.warning("games: " + quotedPath(file) + " cannot be read (" + problem + "); moved it to " + quotedPath(aside) +
                  " but a new one cannot be made (" + opened.problem + ")" + kGamesInMemoryOnly);
      return GamesDatabase(openMemory(), {}, log);
    }
    log.warning("games: " + quotedPath(file) + " cannot be read (" + problem + "); moved it to " + quotedPath(aside) +
                " and started with no achievements or scores");
  } else if (opened.outcome == Outcome::Unavailable) {
    log.warning("games: cannot open " + quotedPath(file) + " (" + opened.problem + ")" + kGamesInMemoryOnly);
    return GamesDatabase(openMemory(), {}, log);
  }
  for (const std::string& object : opened.dropped) {
    log.warning("games: " + quotedPath(file) + ": dropped the " + object +
                " another program had added; every achievement and score in the file is kept");
  }
  return GamesDatabase(std::move(opened.db), file, log);
}

// Call it straight after the statement, while sqlite3_errmsg still describes that failure. Any
// successful write ends the run: fail, fail, succeed, fail logs two lines.
bool GamesDatabase::wrote(bool ok, const char* what) {
  if (ok) {
    writeFailing_ = false;
    return true;
  }
  // A folder that turned read-only fails every write the same way; one line per run of failures.
  if (!writeFailing_) {
    log_->warning(std::string("games: cannot record ") + what + " in " + quotedPath(path_) + " (" +
                  sqlitePrintable(sqlite3_errmsg(db_.get())) + ")");
  }
  writeFailing_ = true;
  return false;
}

std::optional<GamesProfile> GamesDatabase::profile() const {
  Statement query(db_.get(), "SELECT account_id, name, signed_in FROM profile WHERE slot = 1");
  // No saved profile and a failed read look the same to the caller.
  if (!query.prepared() || query.step() != SQLITE_ROW) return std::nullopt;
  return GamesProfile{query.text(0), query.text(1), query.integer(2) != 0};
}

bool GamesDatabase::saveProfile(const GamesProfile& profile) {
  // The CHECK on slot allows a single row, so the first save inserts it and later ones conflict
  // and update it. The numbered parameters serve both halves, so three binds are enough.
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

// True only for a new unlock. A repeated id is ignored without a warning, keeps its first time and
// returns false, as a failed write does.
bool GamesDatabase::unlock(const std::string& achievementId, const std::string& when) {
  Statement insert(db_.get(), "INSERT OR IGNORE INTO achievements(id, unlocked_at) VALUES(?1, ?2)");
  if (insert.prepared()) {
    insert.bind(1, achievementId);
    insert.bind(2, when);
  }
  // Must come before sqlite3_changes: a statement that was never prepared leaves an earlier
  // write's count there.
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
  // Equal scores rank by rowid, earliest first: from 50, 70, 70 a count of 2 gives both 70s in the
  // order they were added. SQLite treats a negative LIMIT as no limit.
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

std::string checkGamesFile(const fs::path& file) {
  std::error_code ec;
  // Tested first because openSqliteFile would create a missing file and put the schema in an empty
  // one.
  if (fs::file_size(file, ec) == 0 || ec) return "it is empty or missing";
  // Calls openSqliteFile directly, so a read-only file with the right schema passes here although
  // open would refuse it. In a writable file, foreign triggers and views are dropped by this check
  // too.
  SqliteOpened opened = openSqliteFile(file, kGamesSchema);
  return opened.outcome == SqliteOpenOutcome::Loaded ? std::string() : opened.problem;
}

}  // namespace asedio
