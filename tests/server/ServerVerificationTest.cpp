// A recorded bot match goes through the whole server: submitted over loopback HTTP, re-played by a
// worker, on the board. Tampered copies of it are each rejected with their reason. On every store the
// build has: SQLite, and PostgreSQL when the test runs beside a cluster (ctest server.verification_postgres).
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "platform/replay/ReplayFile.h"
#include "server/HttpService.h"
#include "server/ServiceRoutes.h"
#include "server/ServiceTokens.h"
#include "server/ServicesStore.h"
#include "server/ThrowingStore.h"
#include "server/VerificationWorkers.h"
#include "session/ReplayTestSupport.h"
#include "store/StoreBackends.h"

namespace asedio {
namespace {

using nlohmann::json;

// Records one bot match for the whole suite and puts its bytes, whole or tampered with, through a
// store, a verification worker and, in the first test, a live HTTP server. The recording is shared
// and stays as it was made: tests alter decoded copies and encode them again. Each test opens its
// own store through the backend it is given. decidedHere skips HTTP and lets a worker decide one
// score on the calling thread, while the HTTP test starts worker and server threads and polls for
// the verdict.
class ServerVerification : public ::testing::TestWithParam<test::StoreBackend> {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from here, so store_ stays null; gtest then leaves the test body out.
    if (!GetParam().available()) GTEST_SKIP() << GetParam().skipReason;
    store_ = GetParam().open();
  }

  // The order matters: the recording needs the maps and the folder, and the bytes are read from
  // the file it made. gtest runs this once for the suite, so all backends share one recording.
  static void SetUpTestSuite() {
    std::string error;
    maps_ = new GameMaps(*loadGameMaps(error));
    data_ = new test::TempDataFolder("server-verification");
    recorded_ = new test::RecordedMatch(test::recordBotMatch(*maps_, *data_, "Pueblo", "regular", 8.0));
    bytes_ = new std::string(test::readBytes(recorded_->file));
  }
  // Frees in the reverse order of creation, so the folder and the maps outlast the match recorded
  // with them.
  static void TearDownTestSuite() {
    delete bytes_;
    delete recorded_;
    delete data_;
    delete maps_;
  }
  // Decodes afresh on every call, so one tampering does not carry over into the next.
  static Replay decoded() { return *decodeReplay(*bytes_, "recorded").replay; }

  // The score `bytes` make once a worker has decided them on this thread.
  ScoreRecord decidedHere(const std::string& bytes, VerificationOptions options = {}) {
    // The counter keeps names apart and the bytes' own hash serves as the token hash, so two calls
    // in one test need different bytes.
    const std::optional<PlayerRecord> player = store_->addPlayer("p" + std::to_string(++players_), sha256Hex(bytes), 1);
    ScoreRecord score;
    score.playerId = player->id;
    score.replayHash = sha256Hex(bytes);
    score.map = "Pueblo";
    // The dereference counts on these bytes being new to the store: a replay hash it already holds
    // gives no record.
    const std::int64_t id = store_->addScore(score, bytes, nullptr)->id;
    VerificationWorkers workers(*store_, *maps_, [] { return std::int64_t{500}; }, options, {});
    // The work is done before this returns, so the record read next already carries the verdict.
    EXPECT_TRUE(workers.workOnce("here"));
    return *store_->score(id);
  }

  // Static because gtest builds a new fixture object for each test; store_ and players_ below
  // start over with it.
  static inline GameMaps* maps_ = nullptr;
  static inline test::TempDataFolder* data_ = nullptr;
  static inline test::RecordedMatch* recorded_ = nullptr;
  static inline std::string* bytes_ = nullptr;
  std::unique_ptr<ServicesStore> store_;
  int players_ = 0;
};

TEST_P(ServerVerification, AMatchSubmittedOverHttpIsVerifiedAndMakesTheBoard) {
  ServicesStore* store = store_.get();
  const auto clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  VerificationOptions options;
  options.workers = 1;
  VerificationWorkers workers(*store, *maps_, clock, options, {});
  // The callback holds workers by reference, so the pool is declared before the routes and
  // outlives them.
  ServiceRoutes routes(*store, clock, {}, [&] { workers.wake(); });
  HttpService http(routes, RouteLimits{}.maxBodyBytes, {});
  // Port 0 lets the system pick a free one, and bind returns which it was, so parallel runs do not
  // collide.
  const int port = http.bind("127.0.0.1", 0);
  workers.start();
  // run() holds its thread until stop(), hence a thread of its own.
  std::thread serving([&] { http.run(); });
  for (int i = 0; i < 100000 && !http.running(); ++i) std::this_thread::yield();

  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(10, 0);
  const auto signedUp = client.Post("/api/v1/players", R"({"name": "Bot Regular"})", "application/json");
  ASSERT_TRUE(signedUp);
  ASSERT_EQ(signedUp->status, 201) << signedUp->body;
  const std::string token = json::parse(signedUp->body)["token"];
  const httplib::Headers auth{{"Authorization", "Bearer " + token}};
  const auto submitted = client.Post("/api/v1/scores", auth, *bytes_, "application/octet-stream");
  ASSERT_TRUE(submitted);
  ASSERT_EQ(submitted->status, 202) << submitted->body;
  const std::string scorePath = "/api/v1/scores/" + std::to_string(json::parse(submitted->body)["id"].get<int>());

  json score;
  // Up to 6000 polls 20 ms apart give the worker about two minutes; a score still pending after
  // that fails the state check below.
  for (int poll = 0; poll < 6000; ++poll) {
    const auto got = client.Get(scorePath.c_str());
    ASSERT_TRUE(got);
    score = json::parse(got->body);
    if (score["state"] != "pending") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(score["state"], "verified") << score;
  // "score" is what the worker's run came to and "claimed" what the replay said; an honest
  // recording makes them equal.
  EXPECT_EQ(score["score"], recorded_->report.score);
  EXPECT_EQ(score["claimed"], recorded_->report.score);
  EXPECT_EQ(score["waves"], recorded_->report.waves);

  const auto board = client.Get("/api/v1/leaderboard?map=Pueblo");
  ASSERT_TRUE(board);
  const json entries = json::parse(board->body)["entries"];
  ASSERT_EQ(entries.size(), 1u) << board->body;
  EXPECT_EQ(entries[0]["name"], "Bot Regular");
  EXPECT_EQ(entries[0]["score"], recorded_->report.score);
  // The entry's replay field is a path on this server, followed as it stands.
  const auto replay = client.Get(entries[0]["replay"].get<std::string>().c_str());
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->body, *bytes_);
  // One byte over the cap. The refusal must still have the JSON error shape the other answers use.
  const auto huge = client.Post("/api/v1/scores", auth, std::string(RouteLimits{}.maxBodyBytes + 1, 'x'),
                                "application/octet-stream");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413);
  EXPECT_NE(huge->body.find("\"error\""), std::string::npos) << huge->body;

  // stop() lets run() return so that the join can end; the workers stop last, when no request can
  // wake them any more.
  http.stop();
  serving.join();
  workers.stop();
}

TEST_P(ServerVerification, TamperedReplaysAreEachRejectedWithTheirReason) {
  Replay turned = decoded();
  // Guards the index used below: 3 * 60 + 30 is frame 210.
  ASSERT_GT(turned.frames.size(), 300u);
  JournalEntry turn = JournalEntry::named(JournalKind::DeviceAxis, "Mouse X");
  turn.x = 7.5f;
  turned.frames[3 * 60 + 30].entries.push_back(turn);
  // The inputs stay as recorded here, so the match plays out the same and just the claim is 100
  // too high.
  Replay boasted = decoded();
  boasted.outcome.score += 100;
  Replay otherBuild = decoded();
  otherBuild.header.build = "0.0.1";
  // Each reason is a fragment looked for in the stored text. The truncated copy gets as far as the
  // worker because decidedHere puts the bytes straight into the store.
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"one input changed, the old score claimed", encodeReplay(turned), "parted from the recorded one"},
      {"the claimed score raised", encodeReplay(boasted), "claims a score of"},
      {"truncated", bytes_->substr(0, bytes_->size() - 9), "cut short"},
      {"another build", encodeReplay(otherBuild), "recorded by asedio 0.0.1"},
  };
  for (const auto& c : cases) {
    const ScoreRecord score = decidedHere(c.bytes);
    EXPECT_EQ(score.state, ScoreState::Rejected) << c.what;
    EXPECT_NE(score.reason.find(c.reason), std::string::npos) << c.what << ": " << score.reason;
  }
}

TEST_P(ServerVerification, AReplayOverItsCpuCapIsRejectedAndAVerifiedOneUnlocksNothingItDidNotEarn) {
  VerificationOptions capped;
  // With a cap of zero, even the honest recording takes too long.
  capped.cpuSecondsCap = 0.0;
  const ScoreRecord over = decidedHere(*bytes_, capped);
  EXPECT_EQ(over.state, ScoreState::Rejected);
  EXPECT_NE(over.reason.find("CPU time"), std::string::npos) << over.reason;

  // The store keeps one score per replay hash and the capped run has used up the original bytes,
  // so a header field is changed to get a new hash.
  Replay again = decoded();
  again.header.recordedBy = "another copy";  // other bytes, the same match
  const ScoreRecord verified = decidedHere(encodeReplay(again));
  EXPECT_EQ(verified.state, ScoreState::Verified) << verified.reason;
  EXPECT_EQ(verified.kills, recorded_->report.kills);
  // 50 kills is where the first kill achievement starts; at or above it the empty list below would
  // prove nothing.
  ASSERT_LT(verified.kills, 50) << "an eight-second match proves no achievement; pick figures that do";
  EXPECT_TRUE(store_->achievements(verified.playerId).empty());
}

// The backend's name becomes the end of the test's name, so gtest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, ServerVerification, ::testing::ValuesIn(test::storeBackends()),
                         [](const ::testing::TestParamInfo<test::StoreBackend>& info) { return info.param.name; });

TEST(VerificationWorkerPool, SurvivesAFailingDatabaseAndStops) {
  test::ThrowingStore store;
  const GameMaps maps = testGameMaps();
  // Atomic because two worker threads log at the same time.
  std::atomic<int> logged{0};
  VerificationOptions options;
  options.workers = 2;
  VerificationWorkers workers(store, maps, [] { return std::int64_t{0}; }, options, [&](const std::string&) { ++logged; });
  workers.start();
  // Waking on each pass keeps the workers from sitting out a pause. Six is more than one failure
  // for each of the two workers, so at least one of them went on after failing.
  for (int i = 0; i < 1000000 && logged < 6; ++i) {
    workers.wake();
    std::this_thread::yield();
  }
  EXPECT_GE(logged, 6) << "a worker stopped at its first failure";
  workers.stop();  // returns: every worker saw the stop, even between failures
}

}  // namespace
}  // namespace asedio
