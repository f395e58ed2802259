// PostgresStore: the services store on PostgreSQL, which several servers share, queue and all.
#include <memory>
#include <string>
#include <utility>

#include "server/PostgresConnection.h"
#include "server/PostgresSchema.h"
#include "server/ServicesStore.h"

namespace asedio {

namespace {

using pg::Connection;
using pg::Param;
using pg::Result;

// Every column of a score but its bytes, in the order readScore expects.
constexpr const char* kScoreColumns =
    "id, player_id, state, replay_hash, map, difficulty, claimed_score, score, waves, kills, reason,"
    " submitted_at, decided_at";

int stateCode(ScoreState state) {
  switch (state) {
    case ScoreState::Pending: return 0;
    case ScoreState::Verified: return 1;
    case ScoreState::Rejected: return 2;
  }
  return 0;
}

ScoreState stateOf(std::int64_t code) {
  return code == 1 ? ScoreState::Verified : code == 2 ? ScoreState::Rejected : ScoreState::Pending;
}

ScoreRecord readScore(const Result& r, int row) {
  ScoreRecord s;
  s.id = r.integer(row, 0);
  s.playerId = r.integer(row, 1);
  s.state = stateOf(r.integer(row, 2));
  s.replayHash = r.text(row, 3);
  s.map = r.text(row, 4);
  s.difficulty = r.text(row, 5);
  s.claimedScore = static_cast<std::int32_t>(r.integer(row, 6));
  s.score = static_cast<std::int32_t>(r.integer(row, 7));
  s.waves = static_cast<std::int32_t>(r.integer(row, 8));
  s.kills = static_cast<std::int32_t>(r.integer(row, 9));
  s.reason = r.text(row, 10);
  s.submittedAt = r.integer(row, 11);
  s.decidedAt = r.integer(row, 12);
  return s;
}

PlayerRecord readPlayer(const Result& r, int row) {
  return PlayerRecord{r.integer(row, 0), r.text(row, 1), r.text(row, 2), r.integer(row, 3)};
}

// Each player's best verified score ($1: one map, or '' for every map), ranked: rank() gives ties the
// better rank. A player's own tie goes to the earlier score, which was first to reach it.
constexpr const char* kRanked =
    "WITH best AS ("
    "  SELECT DISTINCT ON (player_id) id, player_id, score, waves, map FROM scores"
    "  WHERE state = 1 AND ($1::text = '' OR map = $1::text)"
    "  ORDER BY player_id, score DESC, id),"
    " ranked AS (SELECT best.*, rank() OVER (ORDER BY score DESC) AS rank FROM best)"
    " SELECT ranked.rank, ranked.id, players.name, ranked.score, ranked.waves, ranked.map"
    " FROM ranked JOIN players ON players.id = ranked.player_id ";

LeaderboardRow readRow(const Result& r, int row) {
  return LeaderboardRow{r.integer(row, 0), r.integer(row, 1), r.text(row, 2),
                        static_cast<std::int32_t>(r.integer(row, 3)), static_cast<std::int32_t>(r.integer(row, 4)),
                        r.text(row, 5)};
}

// A rate window's count matters only while the window lasts; a day on, nobody asks for it again.
constexpr std::int64_t kKeepCountsSeconds = 86400;

class PostgresStore final : public ServicesStore {
 public:
  explicit PostgresStore(const std::string& connection) : pool_(connection) {
    pool_.transaction([](Connection& c) { pg::ensureSchema(c); });
  }

  std::optional<PlayerRecord> addPlayer(const std::string& name, const std::string& tokenHash,
                                        std::int64_t now) override {
    // The unique indexes decide: a taken name (case-blind) or token leaves no row to return.
    return pool_.transaction([&](Connection& c) -> std::optional<PlayerRecord> {
      Result r = c.exec(
          "INSERT INTO players (name, token_hash, created_at) VALUES ($1, $2, $3::bigint)"
          " ON CONFLICT DO NOTHING RETURNING id, name, token_hash, created_at",
          {Param(name), Param(tokenHash), Param(now)});
      if (r.rows() == 0) return std::nullopt;
      return readPlayer(r, 0);
    });
  }

  std::optional<PlayerRecord> playerByTokenHash(const std::string& tokenHash) override {
    return pool_.transaction([&](Connection& c) -> std::optional<PlayerRecord> {
      Result r = c.exec("SELECT id, name, token_hash, created_at FROM players WHERE token_hash = $1",
                        {Param(tokenHash)});
      if (r.rows() == 0) return std::nullopt;
      return readPlayer(r, 0);
    });
  }

  std::optional<ScoreRecord> addScore(const ScoreRecord& score, const std::string& replayBytes,
                                      std::int64_t* existing) override {
    return pool_.transaction([&](Connection& c) -> std::optional<ScoreRecord> {
      // ON CONFLICT waits for a concurrent insert of the same replay to commit, so the second of two
      // servers taking one replay at once still finds the first one's row below.
      Result r = c.exec(std::string("INSERT INTO scores (player_id, state, replay_hash, map, difficulty,"
                                    " claimed_score, score, waves, kills, reason, submitted_at, decided_at)"
                                    " VALUES ($1::bigint, $2::smallint, $3, $4, $5, $6::integer, $7::integer,"
                                    " $8::integer, $9::integer, $10, $11::bigint, $12::bigint)"
                                    " ON CONFLICT (replay_hash) DO NOTHING RETURNING ") +
                            kScoreColumns,
                        {Param(score.playerId), Param(stateCode(score.state)), Param(score.replayHash),
                         Param(score.map), Param(score.difficulty), Param(score.claimedScore), Param(score.score),
                         Param(score.waves), Param(score.kills), Param(score.reason), Param(score.submittedAt),
                         Param(score.decidedAt)});
      if (r.rows() == 0) {
        Result first = c.exec("SELECT id FROM scores WHERE replay_hash = $1", {Param(score.replayHash)});
        if (existing && first.rows() > 0) *existing = first.integer(0, 0);
        return std::nullopt;
      }
      ScoreRecord added = readScore(r, 0);
      c.exec("INSERT INTO replays (score_id, bytes) VALUES ($1::bigint, $2)",
             {Param(added.id), Param::bytes(replayBytes)});
      return added;
    });
  }

  std::optional<ScoreRecord> score(std::int64_t id) override {
    return pool_.transaction([&](Connection& c) -> std::optional<ScoreRecord> {
      Result r = c.exec(std::string("SELECT ") + kScoreColumns + " FROM scores WHERE id = $1::bigint", {Param(id)});
      if (r.rows() == 0) return std::nullopt;
      return readScore(r, 0);
    });
  }

  std::optional<std::string> replayBytes(std::int64_t scoreId) override {
    return pool_.transaction([&](Connection& c) -> std::optional<std::string> {
      Result r = c.exec("SELECT bytes FROM replays WHERE score_id = $1::bigint", {Param(scoreId)}, true);
      if (r.rows() == 0) return std::nullopt;
      return r.text(0, 0);
    });
  }

  std::optional<ScoreRecord> claimPending(const std::string& worker, std::int64_t now,
                                          std::int64_t leaseUntil) override {
    return pool_.transaction([&](Connection& c) -> std::optional<ScoreRecord> {
      // SKIP LOCKED: a row another server is claiming this instant is passed over, not waited for,
      // so each claim gets a different score and none blocks. A lease that has run out (its server
      // died mid-check) is free again.
      Result oldest = c.exec(
          "SELECT id FROM scores WHERE state = 0 AND (lease_until IS NULL OR lease_until <= $1::bigint)"
          " ORDER BY submitted_at, id LIMIT 1 FOR UPDATE SKIP LOCKED",
          {Param(now)});
      if (oldest.rows() == 0) return std::nullopt;
      Result r = c.exec(std::string("UPDATE scores SET lease_worker = $1, lease_until = $2::bigint"
                                    " WHERE id = $3::bigint RETURNING ") +
                            kScoreColumns,
                        {Param(worker), Param(leaseUntil), Param(oldest.integer(0, 0))});
      return readScore(r, 0);
    });
  }

  bool decide(std::int64_t scoreId, const std::string& worker, ScoreState state, std::int32_t score,
              std::int32_t waves, std::int32_t kills, const std::string& reason, std::int64_t now) override {
    return pool_.transaction([&](Connection& c) {
      // Only the lease's holder decides: once another worker has claimed the score, the first one's
      // figures are dropped and the second one's count.
      Result r = c.exec(
          "UPDATE scores SET state = $1::smallint, score = $2::integer, waves = $3::integer,"
          " kills = $4::integer, reason = $5, decided_at = $6::bigint, lease_worker = NULL, lease_until = NULL"
          " WHERE id = $7::bigint AND state = 0 AND lease_worker = $8",
          {Param(stateCode(state)), Param(score), Param(waves), Param(kills), Param(reason), Param(now),
           Param(scoreId), Param(worker)});
      return r.affected() == 1;
    });
  }

  std::int64_t pendingCount() override {
    return pool_.transaction(
        [](Connection& c) { return c.exec("SELECT count(*) FROM scores WHERE state = 0").integer(0, 0); });
  }

  std::vector<LeaderboardRow> leaderboard(const std::string& map, int limit) override {
    return pool_.transaction([&](Connection& c) {
      Result r = c.exec(std::string(kRanked) + "ORDER BY ranked.rank, ranked.id LIMIT $2::integer",
                        {Param(map), Param(static_cast<std::int32_t>(limit < 0 ? 0 : limit))});
      std::vector<LeaderboardRow> rows;
      for (int row = 0; row < r.rows(); ++row) rows.push_back(readRow(r, row));
      return rows;
    });
  }

  std::optional<LeaderboardRow> playerBest(std::int64_t playerId, const std::string& map) override {
    return pool_.transaction([&](Connection& c) -> std::optional<LeaderboardRow> {
      Result r = c.exec(std::string(kRanked) + "WHERE ranked.player_id = $2::bigint", {Param(map), Param(playerId)});
      if (r.rows() == 0) return std::nullopt;
      return readRow(r, 0);
    });
  }

  void unlockAchievement(std::int64_t playerId, const std::string& achievementId, std::int64_t now) override {
    pool_.transaction([&](Connection& c) {
      c.exec("INSERT INTO achievements (player_id, achievement, unlocked_at) VALUES ($1::bigint, $2, $3::bigint)"
             " ON CONFLICT DO NOTHING",
             {Param(playerId), Param(achievementId), Param(now)});
    });
  }

  std::vector<std::string> achievements(std::int64_t playerId) override {
    return pool_.transaction([&](Connection& c) {
      Result r = c.exec("SELECT achievement FROM achievements WHERE player_id = $1::bigint"
                        " ORDER BY unlocked_at, achievement",
                        {Param(playerId)});
      std::vector<std::string> ids;
      for (int row = 0; row < r.rows(); ++row) ids.push_back(r.text(row, 0));
      return ids;
    });
  }

  std::int64_t countRequest(const std::string& key, std::int64_t windowStart) override {
    return pool_.transaction([&](Connection& c) {
      c.exec("DELETE FROM request_counts WHERE key = $1 AND window_start < $2::bigint",
             {Param(key), Param(windowStart - kKeepCountsSeconds)});
      Result r = c.exec(
          "INSERT INTO request_counts (key, window_start, count) VALUES ($1, $2::bigint, 1)"
          " ON CONFLICT (key, window_start) DO UPDATE SET count = request_counts.count + 1 RETURNING count",
          {Param(key), Param(windowStart)});
      return r.integer(0, 0);
    });
  }

 private:
  pg::Pool pool_;
};

}  // namespace

std::unique_ptr<ServicesStore> openPostgresStore(const std::string& connection) {
  return std::make_unique<PostgresStore>(connection);
}

}  // namespace asedio
