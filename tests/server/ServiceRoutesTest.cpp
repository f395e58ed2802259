// Every route through the handler alone, with a store in memory and a clock the test turns: what each
// answers, and each way a request can be wrong.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/replay/ReplayFile.h"
#include "server/ServiceRoutes.h"
#include "server/ServicesStore.h"
#include "server/ThrowingStore.h"

namespace asedio {
namespace {

using nlohmann::json;

// Puts requests straight into ServiceRoutes::handle, with no socket and no worker thread, and
// checks status, headers and JSON. The fixture joins an in-memory SQLite store, a clock read from
// now_, small limits and a counter for the callback that announces a new score. Where a verdict is
// needed, the test plays the worker itself: it claims the pending score and decides it in the
// store. This helper encodes a tiny replay; the same score and seed give the same bytes, and
// another seed gives a different replay with its own hash.
std::string handMadeReplay(std::int32_t score, std::uint64_t seed = 1) {
  Replay replay;
  replay.header.build = "0.1.0";
  replay.header.map = "Pueblo";
  replay.header.difficulty = "normal";
  replay.header.seed = seed;
  // Three empty frames are enough: the routes read the replay without playing it, so the claimed
  // score need not be reachable.
  replay.frames.resize(3);
  replay.outcome.end = "player_died";
  replay.outcome.score = score;
  return encodeReplay(replay);
}

class Routes : public ::testing::Test {
 protected:
  // An empty token sends no authorization header at all. Header names are given in lower case, the
  // form the handler looks them up in.
  ServiceResponse call(const std::string& method, const std::string& path, const std::string& body = "",
                       const std::string& token = "", std::map<std::string, std::string> query = {},
                       const std::string& address = "127.0.0.1") {
    ServiceRequest request;
    request.method = method;
    request.path = path;
    request.query = std::move(query);
    request.body = body;
    request.remoteAddress = address;
    if (!token.empty()) request.headers["authorization"] = "Bearer " + token;
    return routes_.handle(request);
  }
  // Parses without exceptions, so a body that is not JSON shows up as a failed check with its
  // text.
  static json bodyOf(const ServiceResponse& r) {
    json parsed = json::parse(r.body, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << r.body;
    return parsed;
  }
  // The player's token.
  std::string signUp(const std::string& name) {
    // The name goes through the JSON writer, so quotes in it are escaped.
    const ServiceResponse r = call("POST", "/api/v1/players", json{{"name", name}}.dump());
    EXPECT_EQ(r.status, 201) << r.body;
    return bodyOf(r).value("token", "");
  }
  // `said` is a fragment the "error" text must contain; `what` labels the case in a failure.
  static void expectError(const ServiceResponse& r, int status, const std::string& said, const std::string& what) {
    EXPECT_EQ(r.status, status) << what << ": " << r.body;
    const json body = bodyOf(r);
    EXPECT_NE(body.value("error", "").find(said), std::string::npos) << what << ": " << r.body;
  }

  // routes_ is declared last because it holds a reference to the store and its callbacks read now_
  // and submitted_; members are built in this order and torn down in reverse.
  std::unique_ptr<ServicesStore> store_ = openSqliteStore(":memory:");
  // 6000 is a whole number of minutes (100 * 60), so a test begins at the start of a rate-limit
  // window.
  std::int64_t now_ = 6000;
  int submitted_ = 0;
  // In order: bytes in a body, scores a player may send in a minute, requests an address may send
  // in a minute. The clock stands still unless moved, so a test must fit its calls into these.
  RouteLimits limits_{4096, 3, 50};
  ServiceRoutes routes_{*store_, [this] { return now_; }, limits_, [this] { ++submitted_; }};
};

TEST_F(Routes, APlayerSignsUpWithANormalisedNameAndATokenKeptOnlyAsItsHash) {
  // Outer spaces go and inner runs shrink to one, while the quotes and the apostrophe must come
  // back unharmed.
  const ServiceResponse r = call("POST", "/api/v1/players", R"({"name": "  Bob  \"the\"   O'Neil "})");
  ASSERT_EQ(r.status, 201) << r.body;
  const json body = bodyOf(r);
  EXPECT_EQ(body["name"], "Bob \"the\" O'Neil");
  const std::string token = body["token"];
  ASSERT_EQ(token.size(), 64u);
  // Looks the raw token up as if it were a hash; a match would mean the store holds the token
  // itself.
  EXPECT_FALSE(store_->playerByTokenHash(token)) << "the token is stored in the clear";
  const ServiceResponse me = call("GET", "/api/v1/players/me", "", token);
  ASSERT_EQ(me.status, 200) << me.body;
  EXPECT_EQ(bodyOf(me)["name"], "Bob \"the\" O'Neil");
  // Before a first verified score, best is null and the achievements are an empty array, so a
  // client finds both keys.
  EXPECT_TRUE(bodyOf(me)["best"].is_null());
  EXPECT_EQ(bodyOf(me)["achievements"], json::array());
  // The name differs from the first in case and spacing, so the comparison works on the normalised
  // form and ignores case.
  expectError(call("POST", "/api/v1/players", R"({"name": "BOB \"THE\" o'neil"})"), 409, "taken", "the same name");
}

TEST_F(Routes, BadSignUpsAreRefusedWithWhatWasWrong) {
  const struct {
    std::string body;
    int status;
    const char* said;
  } cases[] = {
      {"{\"name\": ", 400, "not JSON"},
      {"", 400, "not JSON"},
      {"[]", 400, "{\"name\""},
      {"{}", 400, "{\"name\""},
      {"{\"name\": 7}", 400, "{\"name\""},
      {"{\"name\": \"   \"}", 400, "empty"},
      {"{\"name\": \"a\\u0007b\"}", 400, "control"},
      {"{\"name\": \"a\\u0000b\"}", 400, "control"},
      {"{\"name\": \"\xFF\xFE\"}", 400, "not JSON"},  // the JSON reader refuses invalid UTF-8 itself
      {"{\"name\": \"" + std::string(25, 'z') + "\"}", 400, "longer than 24"},
      {std::string(5000, ' '), 413, "cap"},
  };
  for (const auto& c : cases) expectError(call("POST", "/api/v1/players", c.body), c.status, c.said, c.body.substr(0, 40));
}

TEST_F(Routes, PlayersCallsNeedAGoodToken) {
  const std::string token = signUp("Ana");
  std::string other = token;
  // Changes one digit whatever it was, which leaves a token of the right length and alphabet that
  // belongs to nobody.
  other[0] = other[0] == 'a' ? 'b' : 'a';
  // Two answers are told apart: no bearer token at all asks the caller to sign in, while a bearer
  // token that matches no player is called unknown.
  const struct {
    const char* what;
    std::map<std::string, std::string> headers;
    const char* said;
  } cases[] = {
      {"no header", {}, "sign in first"},
      {"not bearer", {{"authorization", "Basic " + token}}, "sign in first"},
      {"another token", {{"authorization", "Bearer " + other}}, "not one this server gave"},
      {"not hex", {{"authorization", "Bearer '; DROP TABLE players; --"}}, "not one this server gave"},
      {"the hash itself", {{"authorization", "Bearer " + std::string(64, '0')}}, "not one this server gave"},
  };
  for (const auto& path : {"/api/v1/players/me", "/api/v1/scores"}) {
    for (const auto& c : cases) {
      // Built by hand because call() can send just a bearer header or none.
      ServiceRequest request;
      request.method = std::string(path).ends_with("me") ? "GET" : "POST";
      request.path = path;
      request.headers = c.headers;
      // A replay that would be accepted, so the 401 can come from nothing but the token.
      request.body = handMadeReplay(10);
      expectError(routes_.handle(request), 401, c.said, std::string(path) + ", " + c.what);
    }
  }
}

TEST_F(Routes, AScoreIsQueuedOnceAndReadBack) {
  const std::string token = signUp("Ana");
  const std::string replay = handMadeReplay(1234);
  const ServiceResponse first = call("POST", "/api/v1/scores", replay, token);
  ASSERT_EQ(first.status, 202) << first.body;
  const std::int64_t id = bodyOf(first)["id"];
  EXPECT_EQ(bodyOf(first)["state"], "pending");
  EXPECT_EQ(submitted_, 1) << "the workers were not told";
  // The same bytes from another player answer 200 with the first score's id, where a new score
  // gets 202. Nothing is queued, so the counter stays at 1.
  const ServiceResponse again = call("POST", "/api/v1/scores", replay, signUp("Bea"));
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_EQ(bodyOf(again)["id"], id);
  EXPECT_EQ(submitted_, 1);

  // Read without a token: a score's state is open to anyone.
  const json pending = bodyOf(call("GET", "/api/v1/scores/" + std::to_string(id)));
  EXPECT_EQ(pending["state"], "pending");
  // The claim is taken from the replay on arrival; score stays null until a worker has decided.
  EXPECT_EQ(pending["claimed"], 1234);
  EXPECT_EQ(pending["map"], "Pueblo");
  EXPECT_TRUE(pending["score"].is_null());
  EXPECT_EQ(bodyOf(call("GET", "/api/v1/health"))["pending"], 1);

  const ServiceResponse bytes = call("GET", "/api/v1/replays/" + std::to_string(id));
  EXPECT_EQ(bytes.status, 200);
  EXPECT_EQ(bytes.contentType, "application/octet-stream");
  EXPECT_EQ(bytes.body, replay);

  // The test stands in for the worker: "w" takes the score under a 60 second lease and must give
  // the same name to decide it.
  ASSERT_TRUE(store_->claimPending("w", now_, now_ + 60));
  ASSERT_TRUE(store_->decide(id, "w", ScoreState::Verified, 1234, 3, 40, "", now_));
  const json verified = bodyOf(call("GET", "/api/v1/scores/" + std::to_string(id)));
  EXPECT_EQ(verified["state"], "verified");
  EXPECT_EQ(verified["score"], 1234);
  EXPECT_EQ(verified["waves"], 3);
  EXPECT_EQ(verified["rank"], 1);
  const json me = bodyOf(call("GET", "/api/v1/players/me", "", token));
  EXPECT_EQ(me["best"]["score"], 1234);
  EXPECT_EQ(me["best"]["rank"], 1);

  // Another score and seed make other bytes. It is now the sole pending score, so the next claim
  // is sure to return it.
  const std::int64_t other = bodyOf(call("POST", "/api/v1/scores", handMadeReplay(5, 2), token))["id"];
  ASSERT_TRUE(store_->claimPending("w", now_, now_ + 60));
  ASSERT_TRUE(store_->decide(other, "w", ScoreState::Rejected, 0, 0, 0, "the replay claims too much", now_));
  const json rejected = bodyOf(call("GET", "/api/v1/scores/" + std::to_string(other)));
  EXPECT_EQ(rejected["state"], "rejected");
  EXPECT_EQ(rejected["reason"], "the replay claims too much");
}

TEST_F(Routes, BadSubmissionsAndIdsAreRefused) {
  const std::string token = signUp("Ana");
  const std::string replay = handMadeReplay(10);
  expectError(call("POST", "/api/v1/scores", "{\"score\": 999999}", token), 400, "not a replay", "JSON for a replay");
  // Five missing bytes are noticed on arrival, before anything is queued.
  expectError(call("POST", "/api/v1/scores", replay.substr(0, replay.size() - 5), token), 400, "cut short", "truncated");
  // One byte over the cap. The text is no replay either, yet the answer is about size, so the size
  // check comes first.
  expectError(call("POST", "/api/v1/scores", std::string(4097, 'x'), token), 413, "4096", "over the cap");
  // "12x" must not be read as 12, and the empty id leaves a path that ends in a slash. The
  // nineteen digits would fit in 64 bits and are refused all the same.
  for (const char* id : {"abc", "0", "-1", "12x", "1234567890123456789", ""}) {
    expectError(call("GET", std::string("/api/v1/scores/") + id), 400, "positive whole number", id);
    expectError(call("GET", std::string("/api/v1/replays/") + id), 400, "positive whole number", id);
  }
  // A well-formed id that names nothing is a 404, unlike the malformed ones above.
  expectError(call("GET", "/api/v1/scores/77"), 404, "no score 77", "a missing score");
  expectError(call("GET", "/api/v1/replays/77"), 404, "no replay 77", "a missing replay");
}

TEST_F(Routes, TheLeaderboardShowsEachPlayersBestWithItsReplay) {
  const std::string ana = signUp("Ana"), bea = signUp("Bea");
  // The first tuple names the type for the other two. The seeds differ so that no replay is taken
  // for a repeat.
  for (const auto& [token, score, seed] : {std::tuple{ana, 300, 1}, {ana, 700, 2}, {bea, 500, 3}}) {
    const std::int64_t id = bodyOf(call("POST", "/api/v1/scores", handMadeReplay(score, seed), token))["id"];
    // Each score is decided before the next is sent, so the claim can return no other.
    ASSERT_TRUE(store_->claimPending("w", now_, now_ + 60));
    ASSERT_TRUE(store_->decide(id, "w", ScoreState::Verified, score, 2, 9, "", now_));
  }
  const json board = bodyOf(call("GET", "/api/v1/leaderboard"));
  // Three verified scores make two rows: Ana's 700 stands for her and her 300 is left out.
  ASSERT_EQ(board["entries"].size(), 2u) << board;
  EXPECT_EQ(board["entries"][0]["name"], "Ana");
  EXPECT_EQ(board["entries"][0]["score"], 700);
  EXPECT_EQ(board["entries"][0]["rank"], 1);
  EXPECT_EQ(board["entries"][1]["name"], "Bea");
  const std::string replay = board["entries"][0]["replay"];
  // The row must lead to the replay of the 700, not that of the 300; encoding the same match again
  // gives the bytes to compare.
  EXPECT_EQ(call("GET", replay).body, handMadeReplay(700, 2)) << replay;
  EXPECT_EQ(bodyOf(call("GET", "/api/v1/leaderboard", "", "", {{"limit", "1"}}))["entries"].size(), 1u);
  // A map without scores is an empty board, not an error.
  EXPECT_EQ(bodyOf(call("GET", "/api/v1/leaderboard", "", "", {{"map", "Cloacas"}}))["entries"], json::array());
  EXPECT_EQ(bodyOf(call("GET", "/api/v1/leaderboard", "", "", {{"map", "Pueblo"}}))["entries"].size(), 2u);
  // 0 and 101 lie just outside the range. A limit that is present but empty is refused, though
  // leaving it out altogether is fine, as in the first call.
  for (const char* limit : {"0", "101", "ten", "-3", ""}) {
    expectError(call("GET", "/api/v1/leaderboard", "", "", {{"limit", limit}}), 400, "1 to 100", limit);
  }
}

TEST_F(Routes, UnknownRoutesAndMethodsAreSaidSo) {
  // A path nobody serves is 404 and a known path with the wrong method is 405. The calls carry no
  // token, so the method is judged before the player is.
  const struct {
    const char* method;
    const char* path;
    int status;
  } cases[] = {
      {"GET", "/", 404},           {"GET", "/api/v2/health", 404},      {"GET", "/api/v1/nothing", 404},
      {"POST", "/api/v1/health", 405}, {"GET", "/api/v1/players", 405},   {"DELETE", "/api/v1/players/me", 405},
      {"GET", "/api/v1/scores", 405},  {"PUT", "/api/v1/scores/1", 405},   {"POST", "/api/v1/leaderboard", 405},
      {"POST", "/api/v1/replays/1", 405},
  };
  for (const auto& c : cases) {
    const ServiceResponse r = call(c.method, c.path);
    EXPECT_EQ(r.status, c.status) << c.method << " " << c.path << ": " << r.body;
    EXPECT_TRUE(bodyOf(r).contains("error")) << c.method << " " << c.path;
  }
}

TEST_F(Routes, RateLimitsAnswer429UntilTheirMinuteIsOver) {
  const std::string token = signUp("Ana");
  // Different seeds, since a repeated replay would answer 200 instead of 202.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(call("POST", "/api/v1/scores", handMadeReplay(1, 10 + i), token).status, 202);
  // The clock reads 6015, so 45 seconds of the window that ends at 6060 are left, which is what
  // Retry-After must say.
  now_ += 15;
  const ServiceResponse limited = call("POST", "/api/v1/scores", handMadeReplay(1, 20), token);
  expectError(limited, 429, "at most 3", "a fourth score in a minute");
  EXPECT_EQ(limited.headers.at("Retry-After"), "45");
  // At 6060 the next window opens. The replay refused a moment ago now gets 202, so the refusal
  // had not queued it.
  now_ += 45;
  EXPECT_EQ(call("POST", "/api/v1/scores", handMadeReplay(1, 20), token).status, 202) << "the next minute";

  // Per address: fifty requests a minute, whatever they are; another address is not held back.
  int answered = 0;
  while (call("GET", "/api/v1/health", "", "", {}, "10.0.0.9").status == 200) ASSERT_LT(++answered, 60);
  // The count holds the 200 answers alone: the fifty-first request is turned away and ends the
  // loop. Ana's calls came from another address and do not count here.
  EXPECT_EQ(answered, 50);
  EXPECT_EQ(call("GET", "/api/v1/health", "", "", {}, "10.0.0.8").status, 200);
}

TEST(RoutesWithoutADatabase, AnswerWithAJsonErrorNotACrash) {
  test::ThrowingStore store;
  // The store throws StoreError on its first call; handle must turn that into a 503 with a JSON
  // body and let nothing escape.
  ServiceRoutes routes(store, [] { return std::int64_t{0}; });
  ServiceRequest request;
  request.method = "GET";
  request.path = "/api/v1/health";
  const ServiceResponse r = routes.handle(request);
  EXPECT_EQ(r.status, 503);
  EXPECT_NE(r.body.find("\"error\""), std::string::npos) << r.body;
}

}  // namespace
}  // namespace asedio
