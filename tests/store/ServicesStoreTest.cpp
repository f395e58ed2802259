// The services store's behaviour, the same on every backend: each test runs on each store available.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/ServicesStore.h"
#include "store/StoreBackends.h"

namespace asedio {
namespace {

// Checks one store contract against each available backend: unique players and tokens, replay
// deduplication, leased claims and verdicts, ranked boards, achievements and request counts. A
// score runs from addScore through claimPending to decide, and only a verified one reaches
// leaderboard and playerBest. The fixture opens a store per test and its helpers walk scores along
// that path. Times are plain numbers passed in by the tests, so leases expire without any waiting.
class ServicesStoreTest : public ::testing::TestWithParam<test::StoreBackend> {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running, so no test meets the null
    // store_ of an unavailable backend.
    if (!GetParam().available()) GTEST_SKIP() << GetParam().skipReason;
    store_ = GetParam().open();
  }

  PlayerRecord player(const std::string& name) {
    auto added = store_->addPlayer(name, "token-of-" + name, 1000);
    EXPECT_TRUE(added.has_value()) << name;
    // A refused player yields a default record instead of a crash; the test is already marked
    // failed by the expectation above.
    return added.value_or(PlayerRecord{});
  }

  // A pending score of `playerId`, submitted at `at`; the hash is its identity.
  std::int64_t submit(std::int64_t playerId, const std::string& hash, std::int64_t at, const std::string& map = "Pueblo") {
    ScoreRecord s;
    s.playerId = playerId;
    s.replayHash = hash;
    s.map = map;
    s.difficulty = "normal";
    s.claimedScore = 100;
    s.submittedAt = at;
    std::int64_t existing = 0;
    auto added = store_->addScore(s, "bytes of " + hash, &existing);
    EXPECT_TRUE(added.has_value()) << hash;
    // For a replay the store already holds, this falls back to the id addScore wrote into
    // `existing`, though the expectation has failed by then.
    return added ? added->id : existing;
  }

  // A verified score worth `points` on `map`.
  std::int64_t verified(std::int64_t playerId, const std::string& hash, std::int32_t points, const std::string& map,
                        std::int32_t waves = 3) {
    // Submitted at 10, claimed at 20 under a lease to 80 and decided at 30, so the verdict falls
    // inside the lease. The claim takes the oldest free score, so call this before leaving other
    // pending scores around: an older one would be claimed instead and the id check would fail.
    std::int64_t id = submit(playerId, hash, 10, map);
    auto claim = store_->claimPending("verifier", 20, 80);
    EXPECT_TRUE(claim && claim->id == id) << hash;
    EXPECT_TRUE(store_->decide(id, "verifier", ScoreState::Verified, points, waves, 7, "", 30));
    return id;
  }

  std::unique_ptr<ServicesStore> store_;
};

TEST_P(ServicesStoreTest, NamesAreUniqueCaseBlindAndTokensFindTheirPlayer) {
  PlayerRecord ana = player("Ana Torres");
  EXPECT_GT(ana.id, 0);
  EXPECT_EQ(ana.name, "Ana Torres");
  EXPECT_EQ(ana.createdAt, 1000);
  struct Case {
    std::string name, token;
    bool added;
  };
  // The rows run in order on one store. The first two bring unused tokens, so only the name can
  // refuse them. "Luis" is first refused for Ana's token and then accepted with "t4", which shows
  // that a refused add does not reserve the name.
  const Case cases[] = {
      {"ana torres", "t1", false}, {"ANA TORRES", "t2", false}, {"Ana Torre", "t3", true},
      {"Luis", "token-of-Ana Torres", false},  // a token names one player only
      {"Luis", "t4", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store_->addPlayer(c.name, c.token, 2000).has_value(), c.added) << c.name << " / " << c.token;
  }
  auto found = store_->playerByTokenHash("token-of-Ana Torres");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, ana.id);
  EXPECT_EQ(found->name, "Ana Torres");
  EXPECT_FALSE(store_->playerByTokenHash("nobody's token"));
}

TEST_P(ServicesStoreTest, TheSameReplayTwiceIsOneScoreAndItsBytesAreKept) {
  PlayerRecord ana = player("Ana");
  ScoreRecord s;
  s.playerId = ana.id;
  s.replayHash = "abc123";
  s.map = "Cloacas";
  s.difficulty = "dificil";
  s.claimedScore = 4321;
  s.submittedAt = 50;
  // The explicit length keeps the bytes after the embedded NUL: 6 + 1 + 4 + 1 + 5 = 17. The
  // literal is split because the "b" of "bytes" would otherwise be read as another hex digit of
  // \xff.
  std::string bytes("replay\0with\xff" "bytes", 17);
  auto first = store_->addScore(s, bytes, nullptr);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->state, ScoreState::Pending);
  // Starts at a value that is no score's id, so the match below proves the refused add wrote the
  // first score's id here.
  std::int64_t existing = -1;
  EXPECT_FALSE(store_->addScore(s, "other bytes", &existing));
  EXPECT_EQ(existing, first->id);
  auto kept = store_->score(first->id);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->map, "Cloacas");
  EXPECT_EQ(kept->difficulty, "dificil");
  EXPECT_EQ(kept->claimedScore, 4321);
  EXPECT_EQ(kept->submittedAt, 50);
  EXPECT_EQ(store_->replayBytes(first->id), bytes);
  EXPECT_EQ(store_->pendingCount(), 1);
  EXPECT_FALSE(store_->score(first->id + 1000));
  EXPECT_FALSE(store_->replayBytes(first->id + 1000));
}

TEST_P(ServicesStoreTest, ClaimsTakeTheOldestAndAnExpiredLeaseReturnsTheWork) {
  PlayerRecord ana = player("Ana");
  // The newer score is inserted first, so a queue ordered by insertion rather than by submittedAt
  // would fail the first claim.
  std::int64_t later = submit(ana.id, "later", 200);
  std::int64_t older = submit(ana.id, "older", 100);
  auto a = store_->claimPending("a", 300, 360);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->id, older);
  auto b = store_->claimPending("b", 300, 360);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->id, later);
  // A lease to 360 still holds at 359 and is over at 360, as the next claim shows.
  EXPECT_FALSE(store_->claimPending("c", 359, 420)) << "both leases still live";
  // a's server died: at its lease's end the score goes to the next worker, and a's late verdict no
  // longer counts.
  auto c = store_->claimPending("c", 360, 420);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->id, older);
  // By 365 the lease belongs to "c", so the verdict of "a" is refused and must leave the score
  // undecided for "c" to settle on the next line.
  EXPECT_FALSE(store_->decide(older, "a", ScoreState::Verified, 10, 1, 1, "", 365));
  EXPECT_TRUE(store_->decide(older, "c", ScoreState::Rejected, 0, 0, 0, "the replay diverged at frame 12", 366));
  auto decided = store_->score(older);
  ASSERT_TRUE(decided);
  EXPECT_EQ(decided->state, ScoreState::Rejected);
  EXPECT_EQ(decided->reason, "the replay diverged at frame 12");
  EXPECT_EQ(decided->decidedAt, 366);
  EXPECT_FALSE(store_->decide(older, "c", ScoreState::Verified, 1, 1, 1, "", 367)) << "decided once";
  // The score "b" holds still counts as pending: claiming does not take a score out of the count,
  // a verdict does.
  EXPECT_EQ(store_->pendingCount(), 1);
  // The lease of "b" ended at 360, yet its verdict at 370 counts because nobody else has claimed
  // the score since. Losing the score to another worker is what voids a verdict, not the passing
  // of the lease's end alone.
  EXPECT_TRUE(store_->decide(later, "b", ScoreState::Verified, 900, 4, 33, "", 370));
  auto done = store_->score(later);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->state, ScoreState::Verified);
  EXPECT_EQ(done->score, 900);
  EXPECT_EQ(done->waves, 4);
  EXPECT_EQ(done->kills, 33);
  EXPECT_EQ(store_->pendingCount(), 0);
  EXPECT_FALSE(store_->claimPending("d", 10000, 10060)) << "decided scores are off the queue";
}

// Claims from `stores` (one store shared by threads, or one per simulated server) until the queue is
// empty; returns how many times each score was claimed.
std::map<std::int64_t, int> drain(const std::vector<ServicesStore*>& stores, int threads) {
  std::mutex mutex;
  std::map<std::int64_t, int> claimed;
  std::vector<std::thread> workers;
  std::atomic<bool> failed{false};
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // Threads are dealt round the stores by index, so a single store is shared by all of them.
      // `stores` must not be empty, or the remainder divides by zero.
      ServicesStore& store = *stores[static_cast<std::size_t>(t) % stores.size()];
      std::string name = "worker-" + std::to_string(t);
      try {
        // Every claim uses time 100 and a lease to 1000, so no lease runs out during the drain. A
        // claimed score therefore cannot come back legitimately, and a count above one means it
        // was handed out twice.
        while (auto claim = store.claimPending(name, 100, 1000)) {
          // The lock covers the tally only; the claims themselves stay outside it so that they
          // really race.
          std::lock_guard lock(mutex);
          ++claimed[claim->id];
        }
      } catch (const StoreError& error) {
        // Caught inside the thread, since an exception leaving a thread function would terminate
        // the whole test program.
        failed = true;
        ADD_FAILURE() << name << ": " << error.what();
      }
    });
  }
  // Once all workers are joined, `claimed` can be read without the lock.
  for (auto& worker : workers) worker.join();
  EXPECT_FALSE(failed);
  return claimed;
}

TEST_P(ServicesStoreTest, TwoWorkersClaimingAtOnceNeverGetTheSameScore) {
  PlayerRecord ana = player("Ana");
  std::set<std::int64_t> ids;
  for (int i = 0; i < 40; ++i) ids.insert(submit(ana.id, "h" + std::to_string(i), i));
  auto claimed = drain({store_.get()}, 2);
  // Equal sizes, together with the membership check below, mean that no score was left behind in
  // the queue.
  EXPECT_EQ(claimed.size(), ids.size());
  for (auto [id, times] : claimed) {
    EXPECT_EQ(times, 1) << "score " << id;
    EXPECT_TRUE(ids.count(id)) << "score " << id;
  }
}

TEST_P(ServicesStoreTest, BoardsHoldEachPlayersBestWithTiesSharingTheBetterRank) {
  PlayerRecord ana = player("Ana"), luis = player("Luis"), eva = player("Eva"), tom = player("Tom");
  verified(ana.id, "a1", 500, "Pueblo");
  std::int64_t anaBest = verified(ana.id, "a2", 900, "Pueblo", 6);
  verified(ana.id, "a3", 2000, "Cloacas");
  std::int64_t luisBest = verified(luis.id, "l1", 700, "Pueblo");
  std::int64_t evaBest = verified(eva.id, "e1", 700, "Pueblo");
  verified(tom.id, "t1", 100, "Pueblo");
  // Neither a pending nor a rejected score counts, however high.
  submit(tom.id, "t2", 11, "Pueblo");
  std::int64_t rejected = submit(tom.id, "t3", 12, "Pueblo");
  // Takes "t2", the older of the two at 11, and leaves it leased and undecided, so that the next
  // claim reaches "t3".
  ASSERT_TRUE(store_->claimPending("v", 20, 80));
  auto claim = store_->claimPending("v", 20, 80);
  ASSERT_TRUE(claim && claim->id == rejected);
  // The rejected score carries 99999, above every verified one, so a board that ignored the state
  // would put Tom first.
  ASSERT_TRUE(store_->decide(rejected, "v", ScoreState::Rejected, 99999, 9, 9, "claimed too much", 30));

  struct Row {
    std::int64_t rank;
    std::string name;
    std::int32_t score;
  };
  // The size is asserted before any row is indexed. A failed ASSERT leaves this lambda only, so
  // the test goes on to the next board.
  auto expectBoard = [&](const std::string& map, int limit, const std::vector<Row>& want) {
    auto rows = store_->leaderboard(map, limit);
    ASSERT_EQ(rows.size(), want.size()) << "map '" << map << "'";
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(rows[i].rank, want[i].rank) << map << " row " << i;
      EXPECT_EQ(rows[i].name, want[i].name) << map << " row " << i;
      EXPECT_EQ(rows[i].score, want[i].score) << map << " row " << i;
    }
  };
  // Two players tied at 700 both rank 2 and the next is 4, not 3: a rank is one more than the
  // number of players with a better score.
  expectBoard("Pueblo", 10, {{1, "Ana", 900}, {2, "Luis", 700}, {2, "Eva", 700}, {4, "Tom", 100}});
  // An empty map name ranks each player's best across all maps, so Ana's 2000 from Cloacas
  // replaces her 900.
  expectBoard("", 10, {{1, "Ana", 2000}, {2, "Luis", 700}, {2, "Eva", 700}, {4, "Tom", 100}});
  expectBoard("Cloacas", 10, {{1, "Ana", 2000}});
  // The limit counts rows, not ranks: Eva is cut although she shares rank 2 with Luis. The order
  // within a tie is part of what is checked here.
  expectBoard("Pueblo", 2, {{1, "Ana", 900}, {2, "Luis", 700}});
  expectBoard("Nowhere", 10, {});

  auto top = store_->leaderboard("Pueblo", 1);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].scoreId, anaBest);
  EXPECT_EQ(top[0].waves, 6);
  EXPECT_EQ(top[0].map, "Pueblo");

  auto eBest = store_->playerBest(eva.id, "Pueblo");
  ASSERT_TRUE(eBest);
  // Eva is the third row of the board, but her own lookup must report the shared rank 2, not her
  // position.
  EXPECT_EQ(eBest->rank, 2);
  EXPECT_EQ(eBest->scoreId, evaBest);
  auto lBest = store_->playerBest(luis.id, "");
  ASSERT_TRUE(lBest);
  EXPECT_EQ(lBest->rank, 2);
  EXPECT_EQ(lBest->scoreId, luisBest);
  auto aOverall = store_->playerBest(ana.id, "");
  ASSERT_TRUE(aOverall);
  EXPECT_EQ(aOverall->score, 2000);
  EXPECT_EQ(aOverall->map, "Cloacas");
  EXPECT_FALSE(store_->playerBest(luis.id, "Cloacas"));
}

TEST_P(ServicesStoreTest, AnAchievementUnlocksOnce) {
  PlayerRecord ana = player("Ana"), luis = player("Luis");
  store_->unlockAchievement(ana.id, "first_wave", 10);
  // A repeated unlock must be accepted quietly and add no second entry to the list.
  store_->unlockAchievement(ana.id, "first_wave", 20);
  store_->unlockAchievement(ana.id, "no_damage", 30);
  EXPECT_EQ(store_->achievements(ana.id), (std::vector<std::string>{"first_wave", "no_damage"}));
  EXPECT_TRUE(store_->achievements(luis.id).empty());
}

TEST_P(ServicesStoreTest, RequestsAreCountedPerKeyAndWindow) {
  struct Step {
    std::string key;
    std::int64_t window;
    std::int64_t count;
  };
  const Step steps[] = {
      {"token:a", 60, 1}, {"token:a", 60, 2}, {"addr:1.2.3.4", 60, 1}, {"token:a", 60, 3},
      {"token:a", 120, 1},  // a new window starts again at one
      {"token:b", 120, 1}, {"token:a", 120, 2}, {"addr:1.2.3.4", 120, 1},
  };
  // Counts build up from step to step, so the order of the rows matters: "token:a" reaches 3 in
  // window 60 despite the other key's request in between, then starts at 1 in window 120.
  for (const Step& step : steps) {
    EXPECT_EQ(store_->countRequest(step.key, step.window), step.count) << step.key << " @ " << step.window;
  }
}

// Listing the backends opens no store; `open` is called in SetUp. The backend's name becomes the
// suffix of each test's name, so it must be unique and limited to characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Backends, ServicesStoreTest, ::testing::ValuesIn(test::storeBackends()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace asedio
