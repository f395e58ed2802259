// ServicesStore: what the services server keeps — players, scores and the queue of their checks,
// achievements, rate counts — behind one interface, with SQLite (a file in the server's data folder)
// and PostgreSQL (several servers sharing one database) behind it.
//
// Every call is one transaction and safe from any thread: the HTTP handlers and the verification
// workers share one store. The queue lives in the database, so servers that share it share the work:
// a worker claims the oldest pending score with a lease; a claim whose lease runs out (its server was
// killed) goes back to the queue, so no accepted score is ever lost. Tokens are kept only as their
// SHA-256. Failures of the database itself throw StoreError; a call never leaves half its writes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace asedio {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PlayerRecord {
  std::int64_t id = 0;
  std::string name;       // as shown, normalised (NFC-free: trimmed, inner runs of spaces as one)
  std::string tokenHash;  // hex SHA-256 of the token the player holds
  std::int64_t createdAt = 0;  // unix seconds
};

enum class ScoreState { Pending, Verified, Rejected };

struct ScoreRecord {
  std::int64_t id = 0;
  std::int64_t playerId = 0;
  ScoreState state = ScoreState::Pending;
  std::string replayHash;     // hex SHA-256 of the replay's bytes: the same replay twice counts once
  std::string map;            // from the replay's header
  std::string difficulty;
  std::int32_t claimedScore = 0;  // what the game said it scored
  std::int32_t score = 0;         // what the server's re-play computed (verified only)
  std::int32_t waves = 0, kills = 0;
  std::string reason;             // why it was rejected
  std::int64_t submittedAt = 0, decidedAt = 0;
};

struct LeaderboardRow {
  std::int64_t rank = 0;  // 1-based, ties share the better rank
  std::int64_t scoreId = 0;
  std::string name;
  std::int32_t score = 0, waves = 0;
  std::string map;
};

class ServicesStore {
 public:
  virtual ~ServicesStore() = default;

  // ---- players ----
  // A new player; the name must be free among players (compared case-blind), else nothing.
  virtual std::optional<PlayerRecord> addPlayer(const std::string& name, const std::string& tokenHash,
                                                std::int64_t now) = 0;
  virtual std::optional<PlayerRecord> playerByTokenHash(const std::string& tokenHash) = 0;

  // ---- scores and their queue ----
  // A submitted replay (bytes kept for download and re-play). Nothing when a score with the same
  // replay hash exists already: `existing` then names it.
  virtual std::optional<ScoreRecord> addScore(const ScoreRecord& score, const std::string& replayBytes,
                                              std::int64_t* existing) = 0;
  virtual std::optional<ScoreRecord> score(std::int64_t id) = 0;
  virtual std::optional<std::string> replayBytes(std::int64_t scoreId) = 0;
  // The oldest pending score nobody holds a live lease on, now leased to `worker` until `leaseUntil`.
  virtual std::optional<ScoreRecord> claimPending(const std::string& worker, std::int64_t now,
                                                  std::int64_t leaseUntil) = 0;
  // Ends a claim: verified with the computed figures, or rejected with its reason. False when the
  // lease was lost (another worker has it now).
  virtual bool decide(std::int64_t scoreId, const std::string& worker, ScoreState state, std::int32_t score,
                      std::int32_t waves, std::int32_t kills, const std::string& reason, std::int64_t now) = 0;
  virtual std::int64_t pendingCount() = 0;

  // ---- boards ----
  // Each player's best verified score (on `map`, or over every map when empty), best first.
  virtual std::vector<LeaderboardRow> leaderboard(const std::string& map, int limit) = 0;
  // The player's own best and its rank on that board.
  virtual std::optional<LeaderboardRow> playerBest(std::int64_t playerId, const std::string& map) = 0;

  // ---- achievements (proved by verified replays) ----
  virtual void unlockAchievement(std::int64_t playerId, const std::string& achievementId, std::int64_t now) = 0;
  virtual std::vector<std::string> achievements(std::int64_t playerId) = 0;

  // ---- rate limits ----
  // Counts one request of `key` ("token:…", "addr:…") in the window starting at `windowStart`;
  // returns the count in that window after this one.
  virtual std::int64_t countRequest(const std::string& key, std::int64_t windowStart) = 0;
};

// "sqlite:PATH" (or a bare path) and "postgresql://…" / "postgres://…" connection strings.
// Throws StoreError naming what is wrong.
std::unique_ptr<ServicesStore> openServicesStore(const std::string& url);
std::unique_ptr<ServicesStore> openSqliteStore(const std::string& path);
std::unique_ptr<ServicesStore> openPostgresStore(const std::string& connection);

}  // namespace asedio
