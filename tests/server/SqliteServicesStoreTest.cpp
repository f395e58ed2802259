// The SQLite store keeps its promises: names taken case-blind, one score a replay, leases that run out
// hand the work on, and boards of each player's best with shared ranks.
#include <gtest/gtest.h>

#include "server/ServicesStore.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

// Runs the SQLite store against a real file in a temporary folder, so that a test can close and
// reopen it. The helpers build state in steps: player adds a player, submit queues a score, and
// decided takes one through submit, claim and verdict. Time is passed in as plain numbers, so
// leases and windows run out without waiting. Claims go to the oldest open score, and the tests
// lean on that order.
class SqliteStore : public ::testing::Test {
 protected:
  // The file name is the same each time, so a second call opens the data the first one left.
  std::unique_ptr<ServicesStore> open() { return openServicesStore("sqlite:" + (folder_ / "services.db").string()); }

  // The token hash is made from the name, so tests can look a player up again. A failed add is
  // reported and gives 0.
  std::int64_t player(const std::string& name) {
    std::optional<PlayerRecord> p = store_->addPlayer(name, "hash-" + name, 10);
    EXPECT_TRUE(p) << name;
    return p ? p->id : 0;
  }
  // The hash is free text here, and the bytes are built from it so that a read can be matched to
  // its score.
  std::int64_t submit(std::int64_t playerId, const std::string& map, std::int32_t claimed, const std::string& hash) {
    ScoreRecord s;
    s.playerId = playerId;
    s.map = map;
    s.difficulty = "normal";
    s.claimedScore = claimed;
    s.replayHash = hash;
    s.submittedAt = 20;
    std::optional<ScoreRecord> added = store_->addScore(s, "bytes of " + hash, nullptr);
    EXPECT_TRUE(added) << hash;
    return added ? added->id : 0;
  }
  // Submitted, claimed and decided at once.
  void decided(std::int64_t playerId, const std::string& map, std::int32_t score, ScoreState state = ScoreState::Verified) {
    // Needs an empty queue: an older pending score would be claimed first, and the id check would
    // stop here.
    const std::int64_t id = submit(playerId, map, score, "h" + std::to_string(++hashes_));
    std::optional<ScoreRecord> claimed = store_->claimPending("w", 30, 90);
    ASSERT_TRUE(claimed);
    ASSERT_EQ(claimed->id, id);
    // Waves and kills are derived from the score, so 5000 gives 5 waves and 50 kills.
    ASSERT_TRUE(store_->decide(id, "w", state, score, score / 1000, score / 100, "", 31));
  }

  // Declared before store_, so the database is closed before its folder goes away.
  test::TempDataFolder folder_{"services-store"};
  std::unique_ptr<ServicesStore> store_ = open();
  int hashes_ = 0;
};

TEST_F(SqliteStore, NamesAreTakenCaseBlindAndPlayersOutliveTheConnection) {
  const std::int64_t ana = player("Ana Émile");
  // É and é must fold together, which takes more than ASCII case rules; the accent itself still
  // counts, as the third add shows.
  EXPECT_FALSE(store_->addPlayer("ANA éMILE", "other", 11)) << "the same name in other case was given twice";
  EXPECT_FALSE(store_->addPlayer("Someone", "hash-Ana Émile", 11)) << "two players hold one token";
  EXPECT_TRUE(store_->addPlayer("Ana Emile", "third", 11)) << "an unaccented name is another name";
  // The new connection opens before the assignment closes the old one, and it must see the player
  // already written.
  store_ = open();
  std::optional<PlayerRecord> found = store_->playerByTokenHash("hash-Ana Émile");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, ana);
  EXPECT_EQ(found->name, "Ana Émile");
  EXPECT_FALSE(store_->playerByTokenHash("nobody's"));
}

TEST_F(SqliteStore, TheSameReplayTwiceIsOneScore) {
  const std::int64_t ana = player("Ana"), bea = player("Bea");
  const std::int64_t first = submit(ana, "Pueblo", 900, "same");
  ScoreRecord again;
  again.playerId = bea;
  again.replayHash = "same";
  // Starts at 0, so the id checked below can come from nowhere but addScore.
  std::int64_t existing = 0;
  EXPECT_FALSE(store_->addScore(again, "bytes", &existing));
  EXPECT_EQ(existing, first);
  EXPECT_EQ(store_->pendingCount(), 1);
  EXPECT_EQ(store_->replayBytes(first), "bytes of same");
  // The first submission stays as it was: its bytes and its claim are not overwritten by the
  // second.
  EXPECT_EQ(store_->score(first)->claimedScore, 900);
}

TEST_F(SqliteStore, AnExpiredLeaseReturnsItsScoreToTheQueueAndLosesTheDecision) {
  const std::int64_t ana = player("Ana");
  const std::int64_t one = submit(ana, "Pueblo", 1, "one"), two = submit(ana, "Pueblo", 2, "two");
  // The numbers are the current time and the time the lease ends. The older score goes out first.
  EXPECT_EQ(store_->claimPending("a", 100, 160)->id, one);
  EXPECT_EQ(store_->claimPending("b", 100, 160)->id, two);
  // At 159 both leases, which end at 160, still hold, so there is nothing to hand out.
  EXPECT_FALSE(store_->claimPending("c", 159, 219)) << "a live lease was taken over";
  // a's server was killed: at 160 its lease is over and c takes the score.
  EXPECT_EQ(store_->claimPending("c", 160, 220)->id, one);
  // The score now belongs to c, so a's late verdict is refused by name and changes nothing.
  EXPECT_FALSE(store_->decide(one, "a", ScoreState::Verified, 1, 0, 0, "", 161)) << "a lost lease still decided";
  EXPECT_TRUE(store_->decide(one, "c", ScoreState::Rejected, 0, 0, 0, "why", 162));
  // b's lease ran out too, but nobody took it: its verdict still counts.
  EXPECT_TRUE(store_->decide(two, "b", ScoreState::Verified, 2, 0, 0, "", 300));
  EXPECT_FALSE(store_->decide(two, "b", ScoreState::Rejected, 0, 0, 0, "", 301)) << "a decided score decided again";
  EXPECT_EQ(store_->score(one)->state, ScoreState::Rejected);
  EXPECT_EQ(store_->score(one)->reason, "why");
  EXPECT_EQ(store_->score(two)->state, ScoreState::Verified);
  EXPECT_EQ(store_->pendingCount(), 0);
  // By 1000 every lease has run out, but a decided score does not go back into the queue.
  EXPECT_FALSE(store_->claimPending("d", 1000, 1060));
}

TEST_F(SqliteStore, BoardsHoldEachPlayersBestVerifiedScoreAndTiesShareARank) {
  const std::int64_t ana = player("Ana"), bea = player("Bea"), cai = player("Cai"), dan = player("Dan");
  decided(ana, "Pueblo", 500);
  decided(ana, "Cuartel", 900);
  decided(bea, "Pueblo", 900);
  decided(cai, "Pueblo", 700);
  decided(cai, "Pueblo", 600);
  decided(dan, "Pueblo", 5000, ScoreState::Rejected);
  // Comes after the decided ones, because decided() would have claimed this score in place of its
  // own.
  submit(dan, "Pueblo", 9000, "pending");

  struct Row {
    std::int64_t rank;
    const char* name;
    std::int32_t score;
    const char* map;
  };
  // An empty map means all maps together, where Ana counts with her 900 from Cuartel; on Pueblo
  // just her 500 does. Two players at 900 share rank 1 and the next is 3, not 2. A limit cuts rows
  // off and leaves the ranks alone.
  const struct {
    std::string map;
    int limit;
    std::vector<Row> rows;
  } boards[] = {
      {"", 10, {{1, "Ana", 900, "Cuartel"}, {1, "Bea", 900, "Pueblo"}, {3, "Cai", 700, "Pueblo"}}},
      {"Pueblo", 10, {{1, "Bea", 900, "Pueblo"}, {2, "Cai", 700, "Pueblo"}, {3, "Ana", 500, "Pueblo"}}},
      {"Pueblo", 2, {{1, "Bea", 900, "Pueblo"}, {2, "Cai", 700, "Pueblo"}}},
      {"Cloacas", 10, {}},
  };
  for (const auto& board : boards) {
    const std::vector<LeaderboardRow> got = store_->leaderboard(board.map, board.limit);
    // Must stop the test, since the loop below indexes the expected rows by the size of the
    // result.
    ASSERT_EQ(got.size(), board.rows.size()) << "board '" << board.map << "'";
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].rank, board.rows[i].rank) << board.map << " row " << i;
      EXPECT_EQ(got[i].name, board.rows[i].name) << board.map << " row " << i;
      EXPECT_EQ(got[i].score, board.rows[i].score) << board.map << " row " << i;
      EXPECT_EQ(got[i].map, board.rows[i].map) << board.map << " row " << i;
    }
  }
  EXPECT_EQ(store_->playerBest(cai, "")->rank, 3);
  EXPECT_EQ(store_->playerBest(ana, "Pueblo")->score, 500);
  // Her 500 on Pueblo stands behind 900 and 700, the same rank as on the board.
  EXPECT_EQ(store_->playerBest(ana, "Pueblo")->rank, 3);
  EXPECT_FALSE(store_->playerBest(dan, "")) << "a rejected or pending score made the board";
}

TEST_F(SqliteStore, AchievementsUnlockOnceAndRequestsCountPerKeyAndWindow) {
  const std::int64_t ana = player("Ana");
  store_->unlockAchievement(ana, "fighter", 50);
  // Unlocking again is accepted quietly and adds no second entry.
  store_->unlockAchievement(ana, "fighter", 60);
  store_->unlockAchievement(ana, "village", 55);
  EXPECT_EQ(store_->achievements(ana), (std::vector<std::string>{"fighter", "village"}));
  EXPECT_TRUE(store_->achievements(ana + 1).empty());

  // The count includes the request being made, so the first answer is 1. Key and window start
  // together pick the counter.
  EXPECT_EQ(store_->countRequest("addr:1", 60), 1);
  EXPECT_EQ(store_->countRequest("addr:1", 60), 2);
  EXPECT_EQ(store_->countRequest("addr:2", 60), 1);
  EXPECT_EQ(store_->countRequest("addr:1", 120), 1) << "a new window starts from nothing";
}

TEST(ServicesStoreUrl, EachKindOfConnectionStringOpensItsStoreOrSaysWhatIsWrong) {
  test::TempDataFolder folder("services-url");
  // A plain path without a scheme is taken as a SQLite file.
  EXPECT_NO_THROW(openServicesStore((folder / "bare.db").string()));
  EXPECT_NO_THROW(openServicesStore("sqlite::memory:"));
  // The last path lies in folders that do not exist: the store reports that it cannot open the
  // file and does not create them.
  const struct {
    std::string url;
    const char* said;
  } refused[] = {
      {"", "empty"},
      {"sqlite:", "names no file"},
      {"mysql://db", "mysql"},
      {"sqlite:" + (folder / "no" / "such" / "folder.db").string(), "cannot open"},
  };
  for (const auto& c : refused) {
    try {
      openServicesStore(c.url);
      // Reached when nothing was thrown. An exception other than StoreError is not caught here and
      // fails the test as well.
      ADD_FAILURE() << c.url << " opened";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << c.url << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace asedio
