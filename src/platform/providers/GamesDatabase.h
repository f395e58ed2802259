// GamesDatabase: games.db in the data folder, the offline games service's memory — the local
// player's profile, unlocked achievements and submitted scores, each with its UTC date.
//
// Schema (PRAGMA user_version 1), exactly these objects or the file is not ours:
//   profile(slot INTEGER PRIMARY KEY CHECK(slot = 1), account_id TEXT, name TEXT, signed_in INTEGER) STRICT
//   achievements(id TEXT PRIMARY KEY, unlocked_at TEXT) STRICT, WITHOUT ROWID
//   scores(leaderboard TEXT, score INTEGER, tag TEXT, submitted_at TEXT) STRICT, indexed by board and score
// Dates are "YYYY-MM-DD HH:MM:SS" in UTC.
//
// Every write is one statement, committed before the call returns, so a record survives a crash
// the moment it is made. Nothing stored in the file is run (no triggers, no views). A games.db that
// cannot be read (not SQLite, damaged, another schema, objects the game did not make) is moved aside
// as games.db.corrupt-<UTC time> with one warning and a fresh one is made; a data folder that cannot
// be used leaves the store in memory for the session, with one warning. It never throws.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/SqliteFile.h"

namespace asedio {

class Log;

struct GamesProfile {
  std::string accountId;
  std::string name;
  bool signedIn = false;  // the last signed-in account: signed in and not signed out since
  bool operator==(const GamesProfile&) const = default;
};

struct GamesUnlock {
  std::string achievementId;
  std::string unlockedAt;
  bool operator==(const GamesUnlock&) const = default;
};

struct GamesScoreEntry {
  std::int64_t score = 0;
  std::string tag;
  std::string submittedAt;
  bool operator==(const GamesScoreEntry&) const = default;
};

// "2026-12-23 01:30:00" for that moment, UTC.
std::string gamesTimestamp(std::time_t when);

class GamesDatabase {
 public:
  // Opens (or creates) dataDir/games.db; an empty dataDir keeps everything in memory.
  static GamesDatabase open(const std::filesystem::path& dataDir, Log& log);

  GamesDatabase(GamesDatabase&&) noexcept;
  GamesDatabase& operator=(GamesDatabase&&) noexcept;
  ~GamesDatabase();

  // True when the records go to a games.db file.
  bool isPersistent() const { return !path_.empty(); }
  const std::filesystem::path& databasePath() const { return path_; }

  std::optional<GamesProfile> profile() const;
  bool saveProfile(const GamesProfile& profile);

  // Keeps the date of the first unlock; false when it was unlocked before or nothing was written.
  bool unlock(const std::string& achievementId, const std::string& when);
  // Oldest first.
  std::vector<GamesUnlock> unlocks() const;

  bool addScore(const std::string& leaderboardId, std::int64_t score, const std::string& tag, const std::string& when);
  // Highest first; equal scores in the order they were made.
  std::vector<GamesScoreEntry> bestScores(const std::string& leaderboardId, int count) const;
  // Every leaderboard with at least one score, by id.
  std::vector<std::string> leaderboardsWithScores() const;

 private:
  GamesDatabase(SqliteDb db, std::filesystem::path path, Log& log);
  // Logs a failed write once per run of failures.
  bool wrote(bool ok, const char* what);

  SqliteDb db_;
  std::filesystem::path path_;  // empty: in memory
  Log* log_;
  bool writeFailing_ = false;
};

// Empty when `file` is a games.db this game can open; otherwise what is wrong with it. For a file from
// outside (an imported copy): an empty file is refused, not made into a fresh database.
std::string checkGamesFile(const std::filesystem::path& file);

}  // namespace asedio
