// PostgreSQL's own side of the store: servers sharing one queue, its errors, its schema on open.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/PostgresConnection.h"
#include "server/ServicesStore.h"
#include "store/StoreBackends.h"

namespace asedio {
namespace {

class PostgresStore : public ::testing::Test {
 protected:
  void SetUp() override {
    if (test::testPostgres().empty()) GTEST_SKIP() << test::kNoPostgres;
    connection_ = test::freshPostgresSchema();
  }
  std::string connection_;
};

// Two servers, each with its own store and two workers, share one queue: every score is claimed
// once, by one of them, and none is left.
TEST_F(PostgresStore, TwoServersDrainOneQueueClaimingEachScoreOnce) {
  auto first = openPostgresStore(connection_);
  auto second = openPostgresStore(connection_);
  auto player = first->addPlayer("Ana", "t", 1);
  ASSERT_TRUE(player);
  constexpr int kScores = 200;
  for (int i = 0; i < kScores; ++i) {
    ScoreRecord s;
    s.playerId = player->id;
    s.replayHash = "replay-" + std::to_string(i);
    s.map = "Pueblo";
    s.difficulty = "normal";
    s.submittedAt = i;
    ASSERT_TRUE((i % 2 ? first : second)->addScore(s, "bytes", nullptr));
  }
  std::mutex mutex;
  std::map<std::int64_t, std::vector<std::string>> claims;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    ServicesStore& server = w % 2 ? *first : *second;
    std::string name = (w % 2 ? "first/" : "second/") + std::to_string(w);
    workers.emplace_back([&server, &mutex, &claims, name] {
      try {
        while (auto claim = server.claimPending(name, 1000, 2000)) {
          bool decided = server.decide(claim->id, name, ScoreState::Verified, 1, 1, 1, "", 1001);
          std::lock_guard lock(mutex);
          claims[claim->id].push_back(name);
          EXPECT_TRUE(decided) << name << " lost score " << claim->id;
        }
      } catch (const StoreError& error) {
        ADD_FAILURE() << name << ": " << error.what();
      }
    });
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(claims.size(), static_cast<std::size_t>(kScores));
  for (const auto& [id, by] : claims) EXPECT_EQ(by.size(), 1u) << "score " << id;
  EXPECT_EQ(first->pendingCount(), 0);
  EXPECT_EQ(second->leaderboard("Pueblo", 10).size(), 1u);
}

// Two servers taking the same replays at the same moment (a player retrying against a load balancer):
// each replay becomes one score, and the server that lost the race names it.
TEST_F(PostgresStore, TwoServersTakingOneReplayAtOnceKeepOneScore) {
  auto first = openPostgresStore(connection_);
  auto second = openPostgresStore(connection_);
  auto player = first->addPlayer("Ana", "t", 1);
  ASSERT_TRUE(player);
  constexpr int kReplays = 60;
  std::vector<std::int64_t> ids[2];
  std::vector<std::thread> servers;
  for (int side = 0; side < 2; ++side) {
    servers.emplace_back([&, side] {
      ServicesStore& server = side ? *second : *first;
      for (int i = 0; i < kReplays; ++i) {
        ScoreRecord s;
        s.playerId = player->id;
        s.replayHash = "same-" + std::to_string(i);
        std::int64_t existing = 0;
        try {
          auto added = server.addScore(s, "b", &existing);
          ids[side].push_back(added ? added->id : -existing);
        } catch (const StoreError& error) {
          ADD_FAILURE() << error.what();
          ids[side].push_back(0);
        }
      }
    });
  }
  for (auto& server : servers) server.join();
  ASSERT_EQ(ids[0].size(), ids[1].size());
  for (int i = 0; i < kReplays; ++i) {
    // One side added it (a positive id), the other was told of that same id (negated here).
    std::int64_t a = ids[0][static_cast<std::size_t>(i)], b = ids[1][static_cast<std::size_t>(i)];
    EXPECT_TRUE((a > 0 && b == -a) || (b > 0 && a == -b)) << "replay " << i << ": " << a << ", " << b;
  }
  EXPECT_EQ(first->pendingCount(), kReplays);
}

// A killed server's claim comes back to the other once its lease runs out.
TEST_F(PostgresStore, AKilledServersClaimReturnsToTheOther) {
  auto survivor = openPostgresStore(connection_);
  std::int64_t id = 0;
  {
    auto killed = openPostgresStore(connection_);
    auto player = killed->addPlayer("Ana", "t", 1);
    ASSERT_TRUE(player);
    ScoreRecord s;
    s.playerId = player->id;
    s.replayHash = "r";
    auto added = killed->addScore(s, "b", nullptr);
    ASSERT_TRUE(added);
    id = added->id;
    ASSERT_TRUE(killed->claimPending("killed", 100, 160));
  }
  EXPECT_FALSE(survivor->claimPending("survivor", 159, 220));
  auto claim = survivor->claimPending("survivor", 160, 220);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->id, id);
}

TEST_F(PostgresStore, FailuresAreStoreErrorsWithTheServersMessage) {
  auto store = openPostgresStore(connection_);
  ScoreRecord orphan;
  orphan.playerId = 424242;  // nobody
  orphan.replayHash = "x";
  try {
    store->addScore(orphan, "b", nullptr);
    ADD_FAILURE() << "a score of no player was taken";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find("foreign key"), std::string::npos) << error.what();
  }
  // The failed call left nothing behind and the store goes on.
  EXPECT_EQ(store->pendingCount(), 0);
  EXPECT_TRUE(store->addPlayer("Ana", "t", 1));
}

TEST(PostgresStoreOpen, AnUnreachableServerIsAStoreErrorThatKeepsThePasswordOut) {
  // Port 1 on the loopback: nothing listens there, so the refusal is immediate.
  const std::string connections[] = {
      "postgresql://asedio:hunter2secret@127.0.0.1:1/asedio?connect_timeout=5",
      "host=127.0.0.1 port=1 user=asedio password=hunter2secret dbname=asedio connect_timeout=5",
  };
  for (const std::string& connection : connections) {
    try {
      openPostgresStore(connection);
      ADD_FAILURE() << "opened " << connection;
    } catch (const StoreError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find("cannot connect"), std::string::npos) << message;
      EXPECT_EQ(message.find("hunter2secret"), std::string::npos) << message;
    }
  }
}

TEST_F(PostgresStore, OpeningAgainKeepsTheDataAndANewerSchemaIsRefused) {
  {
    auto store = openPostgresStore(connection_);
    ASSERT_TRUE(store->addPlayer("Ana", "t", 1));
  }
  auto again = openPostgresStore(connection_);
  EXPECT_TRUE(again->playerByTokenHash("t"));
  pg::Connection(connection_).exec("UPDATE schema_version SET version = 99");
  try {
    openPostgresStore(connection_);
    ADD_FAILURE() << "opened a database of a newer schema";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find("version 99"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace asedio
