// The services store in one SQLite file: WAL so the board reads while a worker writes, every call one
// IMMEDIATE transaction so two servers on one file never interleave half-calls.
#include <sqlite3.h>

#include <mutex>

#include "platform/prefs/SqliteStatement.h"
#include "server/PlayerName.h"
#include "server/ServicesStore.h"

namespace asedio {

namespace {

// Runs in full at each opening of the store. IF NOT EXISTS leaves tables already in the file as
// they are, so a column added to a CREATE TABLE here does not reach an existing database by
// itself. The UNIQUE columns carry rules the methods lean on: name_key and token_hash let
// addPlayer refuse a duplicate, replay_hash lets addScore find the first submission of a replay.
constexpr const char* kServicesSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE,"
    " token_hash TEXT NOT NULL UNIQUE, created_at INTEGER NOT NULL)",
    // state: 0 pending, 1 verified, 2 rejected. A claim is lease_owner and lease_until; a lease in
    // the past is no claim, so a killed server's work goes back to the queue by itself.
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES players(id),"
    " state INTEGER NOT NULL, replay_hash TEXT NOT NULL UNIQUE, map TEXT NOT NULL, difficulty TEXT NOT NULL,"
    " claimed INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0, waves INTEGER NOT NULL DEFAULT 0,"
    " kills INTEGER NOT NULL DEFAULT 0, reason TEXT NOT NULL DEFAULT '', submitted_at INTEGER NOT NULL,"
    " decided_at INTEGER NOT NULL DEFAULT 0, lease_owner TEXT NOT NULL DEFAULT '', lease_until INTEGER NOT NULL DEFAULT 0,"
    " replay BLOB NOT NULL)",
    "CREATE INDEX IF NOT EXISTS scores_queue ON scores (state, id)",
    "CREATE INDEX IF NOT EXISTS scores_board ON scores (state, map, score)",
    "CREATE TABLE IF NOT EXISTS achievements (player_id INTEGER NOT NULL REFERENCES players(id),"
    " achievement TEXT NOT NULL, unlocked_at INTEGER NOT NULL, PRIMARY KEY (player_id, achievement))",
    "CREATE TABLE IF NOT EXISTS rate_counts (key TEXT NOT NULL, window_start INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (key, window_start))",
    "CREATE INDEX IF NOT EXISTS rate_windows ON rate_counts (window_start)",
};

// scoreLocked reads these by position, 0 for id up to 12 for decided_at, so a change in the order
// or number of columns must be made there too. The replay blob and the lease columns are left out,
// which keeps record reads from loading whole replays.
constexpr const char* kScoreColumns =
    "id, player_id, state, replay_hash, map, difficulty, claimed, score, waves, kills, reason, submitted_at, decided_at";

// Each player's best verified score (ties: the earlier one), ranked; ?1 the map or '' for all.
constexpr const char* kRankedBest =
    "WITH best AS (SELECT id, player_id, score, waves, map, ROW_NUMBER() OVER (PARTITION BY player_id"
    " ORDER BY score DESC, id ASC) AS nth FROM scores WHERE state = 1 AND (?1 = '' OR map = ?1)),"
    " ranked AS (SELECT RANK() OVER (ORDER BY b.score DESC) AS rank, b.id, b.player_id, p.name, b.score, b.waves,"
    " b.map FROM best b JOIN players p ON p.id = b.player_id WHERE b.nth = 1) ";

// Public calls follow one pattern: open a Transaction, prepare and check a statement, bind, step
// through row or done, then commit. An exception or early return before commit rolls the work
// back. The writers' connection is used under mutex_ and the board's under boardMutex_, because
// both are opened without SQLite's own connection mutex. A score enters as pending through
// addScore, is leased by claimPending and leaves the queue through decide; the ranked queries see
// it only once it is verified.
class SqliteServicesStore final : public ServicesStore {
 public:
  explicit SqliteServicesStore(const std::string& path) {
    sqlite3* raw = nullptr;
    // NOMUTEX turns off SQLite's locking per connection, so mutex_ must be held whenever db_ is
    // used by more than one thread.
    const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is looked at: SQLite usually hands back a handle even when opening
    // fails, and fail needs it for the message, after which the unique_ptr closes it.
    db_.reset(raw);
    if (rc != SQLITE_OK) fail("cannot open the database " + path);
    // Defensive mode refuses the SQL features that can deliberately corrupt the database file,
    // such as direct writes to shadow tables.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Views, triggers and other schema parts in the file may then call only SQL functions and
    // virtual tables marked innocuous.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(raw, 5000);
    run("PRAGMA journal_mode=WAL");
    // In WAL this syncs at checkpoints instead of at each commit: a power cut may lose the latest
    // commits but leaves the database consistent.
    run("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so the REFERENCES clauses are enforced on db_ only
    // because it is switched on here.
    run("PRAGMA foreign_keys=ON");
    // The schema is made as a whole or not at all, and two servers starting on one new file take
    // turns.
    Transaction t(*this);
    for (const char* statement : kServicesSchema) run(statement);
    t.commit();
    // Board reads go through a connection of their own: in WAL they read beside the writers (the
    // submissions, the workers' verdicts) instead of queueing behind them. A database in memory is
    // one connection's alone, so there they share the writers'.
    if (path != ":memory:" && !path.empty()) {
      sqlite3* reader = nullptr;
      // Opened after the schema is committed, since a read-only connection can create neither the
      // file nor the tables. Failure is no error: boardReader_ stays null and leaderboard uses the
      // writers' connection.
      if (sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(reader, 5000);
        boardReader_.reset(reader);
      } else {
        // A failed open can still leave a handle to release; closing null does nothing.
        sqlite3_close_v2(reader);
      }
    }
  }

  // Returns nothing when the name's key or the token hash is already taken, without telling which.
  // That return skips commit, and the rollback has nothing to undo.
  std::optional<PlayerRecord> addPlayer(const std::string& name, const std::string& tokenHash,
                                        std::int64_t now) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), "INSERT INTO players (name, name_key, token_hash, created_at) VALUES (?1, ?2, ?3, ?4)"
                                " ON CONFLICT DO NOTHING");
    check(s);
    s.bind(1, name);
    s.bind(2, playerNameKey(name));
    s.bind(3, tokenHash);
    s.bind(4, now);
    done(s);
    if (sqlite3_changes(db_.get()) == 0) return std::nullopt;
    // The new row id is a property of the connection, so it must be read before another insert
    // runs on it; the Transaction's lock sees to that.
    PlayerRecord player{sqlite3_last_insert_rowid(db_.get()), name, tokenHash, now};
    t.commit();
    return player;
  }

  std::optional<PlayerRecord> playerByTokenHash(const std::string& tokenHash) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), "SELECT id, name, token_hash, created_at FROM players WHERE token_hash = ?1");
    check(s);
    s.bind(1, tokenHash);
    std::optional<PlayerRecord> player;
    if (row(s)) player = PlayerRecord{s.integer(0), s.text(1), s.text(2), s.integer(3)};
    t.commit();
    return player;
  }

  // A replay is stored once, whoever submits it. For a duplicate the result is empty and existing,
  // if given, receives the id of the first score. The conflict clause covers replay_hash alone, so
  // an unknown player id breaks the foreign key and throws instead of passing for a duplicate.
  std::optional<ScoreRecord> addScore(const ScoreRecord& score, const std::string& replayBytes,
                                      std::int64_t* existing) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), 
        "INSERT INTO scores (player_id, state, replay_hash, map, difficulty, claimed, submitted_at, replay)"
        " VALUES (?1, 0, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (replay_hash) DO NOTHING");
    check(s);
    s.bind(1, score.playerId);
    s.bind(2, score.replayHash);
    s.bind(3, score.map);
    s.bind(4, score.difficulty);
    s.bind(5, static_cast<std::int64_t>(score.claimedScore));
    s.bind(6, score.submittedAt);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the binding does not depend
    // on the caller's buffer.
    sqlite3_bind_blob64(s.get(), 7, replayBytes.data(), replayBytes.size(), SQLITE_TRANSIENT);
    done(s);
    if (sqlite3_changes(db_.get()) == 0) {
      SqliteStatement first(db_.get(), "SELECT id FROM scores WHERE replay_hash = ?1");
    check(first);
      first.bind(1, score.replayHash);
      if (existing && row(first)) *existing = first.integer(0);
      t.commit();
      return std::nullopt;
    }
    // Read back from the table, so the caller gets the row with its id, pending state and column
    // defaults, not an echo of the argument.
    std::optional<ScoreRecord> added = scoreLocked(sqlite3_last_insert_rowid(db_.get()));
    t.commit();
    return added;
  }

  std::optional<ScoreRecord> score(std::int64_t id) override {
    Transaction t(*this);
    std::optional<ScoreRecord> found = scoreLocked(id);
    t.commit();
    return found;
  }

  std::optional<std::string> replayBytes(std::int64_t scoreId) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), "SELECT replay FROM scores WHERE id = ?1");
    check(s);
    s.bind(1, scoreId);
    std::optional<std::string> bytes;
    if (row(s)) {
      const void* blob = sqlite3_column_blob(s.get(), 0);
      const int size = sqlite3_column_bytes(s.get(), 0);
      // SQLite gives a null pointer for a blob of length zero. That becomes an empty string, while
      // an unknown id leaves the optional empty.
      bytes = blob ? std::string(static_cast<const char*>(blob), static_cast<std::size_t>(size)) : std::string();
    }
    t.commit();
    return bytes;
  }

  // Picking and leasing happen under one write lock, so two servers cannot claim the same row. A
  // new score has lease_until 0 and is free at once. With now 1000 and leaseUntil 1060, the row is
  // hidden from a claim at 1059 and free again at 1060. Equal submission times fall back to the
  // lower id.
  std::optional<ScoreRecord> claimPending(const std::string& worker, std::int64_t now,
                                          std::int64_t leaseUntil) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), "SELECT id FROM scores WHERE state = 0 AND lease_until <= ?1 ORDER BY submitted_at, id LIMIT 1");
    check(s);
    s.bind(1, now);
    if (!row(s)) {
      t.commit();
      return std::nullopt;
    }
    const std::int64_t id = s.integer(0);
    SqliteStatement lease(db_.get(), "UPDATE scores SET lease_owner = ?1, lease_until = ?2 WHERE id = ?3");
    check(lease);
    lease.bind(1, worker);
    lease.bind(2, leaseUntil);
    lease.bind(3, id);
    done(lease);
    std::optional<ScoreRecord> claimed = scoreLocked(id);
    t.commit();
    return claimed;
  }

  // The WHERE clause decides who may write. If A's lease ran out and B claimed the row, A's call
  // changes no row and returns false. A second call for a decided score also returns false, as its
  // state is no longer 0.
  bool decide(std::int64_t scoreId, const std::string& worker, ScoreState state, std::int32_t score,
              std::int32_t waves, std::int32_t kills, const std::string& reason, std::int64_t now) override {
    Transaction t(*this);
    // The lease is ours while nobody else took it: an expired lease still ours is still good.
    SqliteStatement s(db_.get(), 
        "UPDATE scores SET state = ?1, score = ?2, waves = ?3, kills = ?4, reason = ?5, decided_at = ?6,"
        " lease_owner = '', lease_until = 0 WHERE id = ?7 AND state = 0 AND lease_owner = ?8");
    check(s);
    // These numbers are the stored form that scoreLocked and the state filters in the queries
    // expect. Any state other than Verified or Rejected writes 0, which together with the cleared
    // lease puts the row back in the queue.
    s.bind(1, static_cast<std::int64_t>(state == ScoreState::Verified ? 1 : state == ScoreState::Rejected ? 2 : 0));
    s.bind(2, static_cast<std::int64_t>(score));
    s.bind(3, static_cast<std::int64_t>(waves));
    s.bind(4, static_cast<std::int64_t>(kills));
    s.bind(5, reason);
    s.bind(6, now);
    s.bind(7, scoreId);
    s.bind(8, worker);
    done(s);
    const bool decided = sqlite3_changes(db_.get()) == 1;
    t.commit();
    return decided;
  }

  // Counts scores under a lease too, since they stay in state 0 until decided.
  std::int64_t pendingCount() override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), "SELECT COUNT(*) FROM scores WHERE state = 0");
    check(s);
    // COUNT(*) gives one row even for an empty table, so the result needs no test; an error still
    // throws.
    row(s);
    const std::int64_t count = s.integer(0);
    t.commit();
    return count;
  }

  std::vector<LeaderboardRow> leaderboard(const std::string& map, int limit) override {
    if (boardReader_) {
      std::lock_guard<std::mutex> lock(boardMutex_);
      sqlite3* reader = boardReader_.get();
      // A plain BEGIN takes no write lock. The read snapshot starts with the first SELECT, so a
      // commit made meanwhile by a writer does not change the rows being read.
      if (sqliteRun(reader, "BEGIN") != SQLITE_OK) fail("beginning a board read");
      std::vector<LeaderboardRow> rows = boardOn(reader, map, limit);
      sqliteRun(reader, "COMMIT");
      return rows;
    }
    Transaction t(*this);
    std::vector<LeaderboardRow> rows = boardOn(db_.get(), map, limit);
    t.commit();
    return rows;
  }

  // Shared by both paths of leaderboard, so the caller must already hold the mutex and have begun
  // the transaction of the connection passed in.
  std::vector<LeaderboardRow> boardOn(sqlite3* db, const std::string& map, int limit) {
    SqliteStatement s(db, (std::string(kRankedBest) +
                                 "SELECT rank, id, name, score, waves, map FROM ranked ORDER BY score DESC, id ASC LIMIT ?2")
                                    .c_str());
    check(s);
    s.bind(1, map);
    // Zero gives an empty board, and SQLite takes a negative LIMIT as no limit.
    s.bind(2, static_cast<std::int64_t>(limit));
    std::vector<LeaderboardRow> rows;
    while (row(s)) rows.push_back(boardRow(s));
    return rows;
  }

  std::optional<LeaderboardRow> playerBest(std::int64_t playerId, const std::string& map) override {
    Transaction t(*this);
    // The player is picked after the ranking, so a player in second place gets rank 2, not 1.
    // Without a verified score on the map no row matches and the result is empty.
    SqliteStatement s(db_.get(), (std::string(kRankedBest) + "SELECT rank, id, name, score, waves, map FROM ranked WHERE player_id = ?2")
                    .c_str());
    check(s);
    s.bind(1, map);
    s.bind(2, playerId);
    std::optional<LeaderboardRow> best;
    if (row(s)) best = boardRow(s);
    t.commit();
    return best;
  }

  // The primary key is the pair of player and achievement, so unlocking again is silently ignored
  // and the first unlocked_at stays.
  void unlockAchievement(std::int64_t playerId, const std::string& achievementId, std::int64_t now) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), 
        "INSERT INTO achievements (player_id, achievement, unlocked_at) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING");
    check(s);
    s.bind(1, playerId);
    s.bind(2, achievementId);
    s.bind(3, now);
    done(s);
    t.commit();
  }

  std::vector<std::string> achievements(std::int64_t playerId) override {
    Transaction t(*this);
    SqliteStatement s(db_.get(), "SELECT achievement FROM achievements WHERE player_id = ?1 ORDER BY unlocked_at, achievement");
    check(s);
    s.bind(1, playerId);
    std::vector<std::string> ids;
    while (row(s)) ids.push_back(s.text(0));
    t.commit();
    return ids;
  }

  // Returns the count including this request. With windowStart 120, rows of window 60 are deleted
  // for every key, the first call for a key inserts 1 and the next one returns 2.
  std::int64_t countRequest(const std::string& key, std::int64_t windowStart) override {
    Transaction t(*this);
    // Windows before the current one count for nothing any more.
    SqliteStatement old(db_.get(), "DELETE FROM rate_counts WHERE window_start < ?1");
    check(old);
    old.bind(1, windowStart);
    done(old);
    SqliteStatement s(db_.get(), 
        "INSERT INTO rate_counts (key, window_start, count) VALUES (?1, ?2, 1)"
        " ON CONFLICT (key, window_start) DO UPDATE SET count = count + 1 RETURNING count");
    check(s);
    s.bind(1, key);
    s.bind(2, windowStart);
    if (!row(s)) fail("counting a request");
    const std::int64_t count = s.integer(0);
    // The statement must reach its end after RETURNING gave its row: SQLite refuses COMMIT while a
    // writing statement is still in progress.
    done(s);
    t.commit();
    return count;
  }

 private:
  // BEGIN IMMEDIATE takes the write lock at once, so a read-then-write call never deadlocks against
  // another connection; the mutex keeps this connection's transactions from interleaving.
  class Transaction {
   public:
    // The mutex is taken before BEGIN and, as a member, released only after the destructor's body
    // has ended the transaction. It is not recursive, so code holding a Transaction must not call
    // a method that opens another. If BEGIN fails, the destructor does not run and no ROLLBACK is
    // sent.
    explicit Transaction(SqliteServicesStore& store) : store_(store), lock_(store.mutex_) {
      store_.run("BEGIN IMMEDIATE");
    }
    ~Transaction() {
      if (!committed_) sqliteRun(store_.db_.get(), "ROLLBACK");
    }
    void commit() {
      // The flag is set only after COMMIT succeeds, so a failed one throws and is still rolled
      // back.
      store_.run("COMMIT");
      committed_ = true;
    }

   private:
    SqliteServicesStore& store_;
    std::lock_guard<std::mutex> lock_;
    bool committed_ = false;
  };

  struct Close {
    // The v2 form accepts statements not yet finalized and puts off the real closing until they
    // are gone.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };

  [[noreturn]] void fail(const std::string& what) const {
    throw StoreError("SQLite: " + what + ": " + (db_ ? sqlite3_errmsg(db_.get()) : "out of memory"));
  }
  void run(const char* sql) {
    if (sqliteRun(db_.get(), sql) != SQLITE_OK) fail(sql);
  }
  void check(const SqliteStatement& s) const {
    if (!s.prepared()) fail("preparing a statement");
  }
  // True means a row is ready to read, false means the end. Anything else, such as a busy database
  // or a broken constraint, throws, so false never hides an error.
  bool row(const SqliteStatement& s) {
    const int rc = s.step();
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail("a query");
    return false;
  }
  // Steps a statement to its end, dropping any rows; writes use it because binding alone executes
  // nothing.
  void done(const SqliteStatement& s) {
    while (row(s)) {
    }
  }

  // The caller must hold a Transaction; addScore and claimPending call this inside theirs, where
  // calling score would lock the mutex twice.
  std::optional<ScoreRecord> scoreLocked(std::int64_t id) {
    SqliteStatement s(db_.get(), (std::string("SELECT ") + kScoreColumns + " FROM scores WHERE id = ?1").c_str());
    check(s);
    s.bind(1, id);
    if (!row(s)) return std::nullopt;
    ScoreRecord r;
    r.id = s.integer(0);
    r.playerId = s.integer(1);
    const std::int64_t state = s.integer(2);
    // A number other than 1 or 2 reads as Pending.
    r.state = state == 1 ? ScoreState::Verified : state == 2 ? ScoreState::Rejected : ScoreState::Pending;
    r.replayHash = s.text(3);
    r.map = s.text(4);
    r.difficulty = s.text(5);
    r.claimedScore = static_cast<std::int32_t>(s.integer(6));
    r.score = static_cast<std::int32_t>(s.integer(7));
    r.waves = static_cast<std::int32_t>(s.integer(8));
    r.kills = static_cast<std::int32_t>(s.integer(9));
    r.reason = s.text(10);
    r.submittedAt = s.integer(11);
    r.decidedAt = s.integer(12);
    return r;
  }

  // Expects the order rank, id, name, score, waves, map, which both queries on ranked select.
  static LeaderboardRow boardRow(const SqliteStatement& s) {
    return LeaderboardRow{s.integer(0), s.integer(1), s.text(2), static_cast<std::int32_t>(s.integer(3)),
                          static_cast<std::int32_t>(s.integer(4)), s.text(5)};
  }

  std::unique_ptr<sqlite3, Close> db_;
  std::mutex mutex_;
  std::unique_ptr<sqlite3, Close> boardReader_;
  std::mutex boardMutex_;
};

}  // namespace

// Never returns null: a failure to open or set up the database leaves as a StoreError.
std::unique_ptr<ServicesStore> openSqliteStore(const std::string& path) {
  return std::make_unique<SqliteServicesStore>(path);
}

}  // namespace asedio
