// PostgresSchema: players, scores (their queue and leases included), achievements and rate counts.
#include "server/PostgresSchema.h"

#include <string>

#include "server/PostgresConnection.h"
#include "server/ServicesStore.h"

namespace asedio::pg {

namespace {

// Any fixed number: it names the lock every server takes while it creates the tables.
constexpr const char* kSchemaLock = "4731061251";

// state: 0 pending, 1 verified, 2 rejected. lease_until is unix seconds like every time here, from the
// servers' clocks: the claim compares it with the caller's `now`.
constexpr const char* kStatements[] = {
    "CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)",
    "CREATE TABLE IF NOT EXISTS players ("
    " id bigserial PRIMARY KEY, name text NOT NULL, token_hash text NOT NULL UNIQUE,"
    " created_at bigint NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS players_name_blind ON players (lower(name))",
    "CREATE TABLE IF NOT EXISTS scores ("
    " id bigserial PRIMARY KEY, player_id bigint NOT NULL REFERENCES players (id),"
    " state smallint NOT NULL, replay_hash text NOT NULL, map text NOT NULL, difficulty text NOT NULL,"
    " claimed_score integer NOT NULL, score integer NOT NULL, waves integer NOT NULL,"
    " kills integer NOT NULL, reason text NOT NULL, submitted_at bigint NOT NULL,"
    " decided_at bigint NOT NULL, lease_worker text, lease_until bigint)",
    "CREATE UNIQUE INDEX IF NOT EXISTS scores_replay_hash ON scores (replay_hash)",
    "CREATE INDEX IF NOT EXISTS scores_queue ON scores (submitted_at, id) WHERE state = 0",
    "CREATE INDEX IF NOT EXISTS scores_board ON scores (map, score DESC) WHERE state = 1",
    "CREATE INDEX IF NOT EXISTS scores_player ON scores (player_id) WHERE state = 1",
    // The bytes apart from the rows the queue and the boards scan.
    "CREATE TABLE IF NOT EXISTS replays ("
    " score_id bigint PRIMARY KEY REFERENCES scores (id), bytes bytea NOT NULL)",
    "CREATE TABLE IF NOT EXISTS achievements ("
    " player_id bigint NOT NULL REFERENCES players (id), achievement text NOT NULL,"
    " unlocked_at bigint NOT NULL, PRIMARY KEY (player_id, achievement))",
    "CREATE TABLE IF NOT EXISTS request_counts ("
    " key text NOT NULL, window_start bigint NOT NULL, count bigint NOT NULL,"
    " PRIMARY KEY (key, window_start))",
};

}  // namespace

void ensureSchema(Connection& connection) {
  connection.exec("SELECT pg_advisory_xact_lock($1::bigint)", {Param(kSchemaLock)});
  for (const char* statement : kStatements) connection.exec(statement);
  Result version = connection.exec("SELECT max(version) FROM schema_version");
  if (version.isNull(0, 0)) {
    connection.exec("INSERT INTO schema_version (version) VALUES ($1::integer)", {Param(kSchemaVersion)});
  } else if (version.integer(0, 0) > kSchemaVersion) {
    throw StoreError("postgresql: the database's schema is version " + version.text(0, 0) +
                     ", newer than this server's " + std::to_string(kSchemaVersion));
  }
}

}  // namespace asedio::pg
