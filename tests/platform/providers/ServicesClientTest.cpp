// The games server's client against a scripted server: sign-up and the kept token, the outbox while
// the server is down, each submission's verdict as the results screen words it, the leaderboard.
#include "platform/providers/ServicesClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/base/Log.h"
#include "platform/providers/ServicesPlayerFile.h"
#include "support/FakeHttpClient.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

// Plays the games server by hand: a call on the client records a request in the fake's `sent`, the
// test hands back an answer, and a later update() brings that answer to the callback or the
// submission. Most steps below are therefore call, answer, frames, in that order. The data folder
// stands for what a player keeps between runs, so a restart over the same folder shows what was
// really written to disk. The checks look at the requests, the state and Spanish line of a
// submission, and the files left behind.
constexpr const char* kSignedUp = R"({"id": 4, "name": "Jugador1234", "token": "s3cr3t-t0ken"})";

// One player's machine: dataDir and log stay for the whole test, while the client and its fake are
// replaced by each restart(). `http` is a borrowed pointer into the fake that `online` was given,
// so it must be read afresh from here after a restart and not kept.
struct Client {
  explicit Client(const std::filesystem::path& dir) : dataDir(dir) { restart(); }
  // The raw pointer is taken before the fake is moved away, as `fake` is null afterwards. Requests
  // recorded before a restart go with the old fake, so `sent` counts from zero again.
  void restart() {
    auto fake = std::make_unique<FakeHttpClient>();
    http = fake.get();
    online = std::make_unique<ServicesClient>(std::move(fake), dataDir, log);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) online->update();
  }
  // Leaves its own request in `sent`, which later counts and indices must allow for. The ASSERT
  // ends just this helper, not the test that called it.
  void signUp() {
    online->signUp("Jugador1234", [](const std::string&) {});
    http->answer(jsonAnswer(201, kSignedUp));
    frames(1);
    ASSERT_TRUE(online->signedIn());
  }
  // The content carries the file's name, so a request body can be traced to the replay it came
  // from.
  std::filesystem::path replay(const std::string& name) {
    std::filesystem::create_directories(dataDir / "replays");
    const auto file = dataDir / "replays" / name;
    std::ofstream(file, std::ios::binary) << "replay bytes of " << name;
    return file;
  }
  // With the error_code, a missing outbox folder gives the end iterator instead of an exception,
  // and counts as 0.
  std::size_t outboxSize() const {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(dataDir / "outbox", ec); it != std::filesystem::directory_iterator(); ++it) ++n;
    return n;
  }
  // at() throws on an empty list, so a lost submission fails the test instead of reading past the
  // end.
  const Submission& only() const { return online->submissions().at(0); }

  std::filesystem::path dataDir;
  // Declared before `online`, so it is destroyed after the client that was built with it.
  Log log;
  FakeHttpClient* http = nullptr;
  std::unique_ptr<ServicesClient> online;
};

TEST(ServicesClient, SignUpKeepsTheTokenOwnerOnlyAcrossRunsAndNeverLogsIt) {
  TempDataFolder dir("signup");
  Client c(dir.path());
  std::vector<std::string> lines;
  c.log.addSink([&lines](const LogLine& line) { lines.push_back(line.text); });
  EXPECT_FALSE(c.online->signedIn());
  // Empty optional means the callback has not run; an empty string means it ran and sign-up
  // succeeded.
  std::optional<std::string> problem;
  c.online->signUp("  Jugador   1234 ", [&problem](const std::string& p) { problem = p; });
  ASSERT_EQ(c.http->sent.size(), 1u);
  EXPECT_EQ(c.http->sent[0].method, "POST");
  EXPECT_EQ(c.http->sent[0].path, "/api/v1/players");
  // The outer spaces are gone and the three inner ones became one before the name was sent.
  EXPECT_EQ(c.http->sent[0].body, R"({"name":"Jugador 1234"})");
  EXPECT_FALSE(problem) << "answered before the server did";
  c.http->answer(jsonAnswer(201, kSignedUp));
  c.frames(1);
  EXPECT_EQ(problem, "");
  ASSERT_TRUE(c.online->signedIn());
  EXPECT_EQ(c.online->player()->token, "s3cr3t-t0ken");

  // The mask drops the file type bits from st_mode; 0600 leaves reading and writing to the owner
  // alone.
  struct stat st {};
  ASSERT_EQ(::stat((dir / kServicesPlayerFile).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
  // The new fake has answered nothing, so being signed in now can come only from the file.
  c.restart();
  ASSERT_TRUE(c.online->signedIn()) << "the token did not outlive the run";
  // The name kept is the one the server answered with, not the "Jugador 1234" that was sent.
  EXPECT_EQ(c.online->player()->name, "Jugador1234");
  // Its calls carry the token; no line anywhere holds it.
  c.online->record([](auto, const std::string&) {});
  EXPECT_EQ(c.http->sent.back().bearer, "s3cr3t-t0ken");
  // Looking for the token's first part also catches a line that holds it shortened.
  for (const std::string& line : lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST(ServicesClient, AFailedSignUpSaysWhyAndKeepsNoPlayer) {
  struct Case {
    const char* name;
    HttpResponse answer;
    const char* problem;
  };
  // A 201 is not enough by itself: without a token, or without JSON, no player is kept. A taken
  // name (409) has its own wording, while other failures put the server's error or the
  // connection's after a common beginning. The last two names fail on their own, so their answers
  // stay blank.
  const std::vector<Case> cases = {
      {"Ana", jsonAnswer(409, R"({"error": "name taken"})"), "Ese nombre ya está en uso"},
      {"Ana", jsonAnswer(201, R"({"id": 4, "name": "Ana"})"), "Respuesta del servidor no válida"},
      {"Ana", jsonAnswer(201, "<html>"), "Respuesta del servidor no válida"},
      {"Ana", noAnswer(), "No se pudo crear el jugador: Connection refused"},
      {"Ana", jsonAnswer(400, R"({"error": "bad name"})"), "No se pudo crear el jugador: bad name"},
      {"   ", {}, "El nombre debe tener de 1 a 24 caracteres"},
      {"A\tB", {}, "El nombre debe tener de 1 a 24 caracteres"},
  };
  for (const Case& k : cases) {
    TempDataFolder dir("signup-fails");
    Client c(dir.path());
    // Success is reported as an empty string, so the start value must be something else to show a
    // callback that never ran.
    std::string problem = "(none)";
    c.online->signUp(k.name, [&problem](const std::string& p) { problem = p; });
    c.http->answer(k.answer);
    c.frames(1);
    EXPECT_EQ(problem, k.problem) << k.answer.body;
    EXPECT_FALSE(c.online->signedIn());
    EXPECT_FALSE(std::filesystem::exists(dir / kServicesPlayerFile));
  }
}

TEST(ServicesClient, ASubmissionWaitsInTheOutboxWhileTheServerIsDownAndGoesWhenItAnswers) {
  TempDataFolder dir("outbox");
  Client c(dir.path());
  c.signUp();
  // Drops the sign-up request, so the indices below count submissions and checks alone.
  c.http->sent.clear();
  c.online->submit(c.replay("20270101-120000-Pueblo-900.replay"));
  EXPECT_EQ(c.outboxSize(), 1u);
  EXPECT_EQ(submissionLine(c.only()), "Puntuación en espera: se enviará cuando responda el servidor");
  c.frames(1);
  ASSERT_EQ(c.http->sent.size(), 1u);
  EXPECT_EQ(c.http->sent[0].path, "/api/v1/scores");
  EXPECT_EQ(c.http->sent[0].contentType, "application/octet-stream");
  EXPECT_EQ(c.http->sent[0].body, "replay bytes of 20270101-120000-Pueblo-900.replay");
  EXPECT_EQ(c.only().state, SubmissionState::Sending);

  // Down twice: each try waits twice as long as the one before, and nothing else is asked meanwhile.
  c.http->answer(noAnswer());
  c.frames(1);
  EXPECT_EQ(c.only().state, SubmissionState::Waiting);
  // The failure was taken in by the frame before, so the wait is counted from here: the last of
  // kFirstBackoffFrames frames sends the second try.
  c.frames(ServicesClient::kFirstBackoffFrames - 1);
  EXPECT_EQ(c.http->sent.size(), 1u);
  c.frames(1);
  EXPECT_EQ(c.http->sent.size(), 2u);
  // A 503 is tried again just like no answer at all, unlike the 400 and 413 of the next test,
  // which settle the score as rejected.
  c.http->answer(jsonAnswer(503, R"({"error": "busy"})"));
  // The first of these frames takes in the 503, which leaves one frame of the doubled wait; the
  // next frame sends the third try.
  c.frames(2 * ServicesClient::kFirstBackoffFrames);
  EXPECT_EQ(c.http->sent.size(), 2u);
  c.frames(1);
  ASSERT_EQ(c.http->sent.size(), 3u);
  EXPECT_EQ(c.outboxSize(), 1u) << "the replay left the outbox before the server had it";

  // The id given here is what the later check asks for, as /api/v1/scores/17.
  c.http->answer(jsonAnswer(202, R"({"id": 17, "state": "pending"})"));
  c.frames(1);
  EXPECT_EQ(c.only().state, SubmissionState::Checking);
  EXPECT_EQ(submissionLine(c.only()), "Comprobando la puntuación...");
  c.frames(ServicesClient::kCheckEveryFrames);
  ASSERT_EQ(c.http->sent.size(), 4u);
  EXPECT_EQ(c.http->sent[3].path, "/api/v1/scores/17");
  c.http->answer(jsonAnswer(200, R"({"id": 17, "state": "verified", "claimed": 900, "score": 900, "waves": 5, "map": "Pueblo", "rank": 3})"));
  c.frames(1);
  EXPECT_EQ(c.only().state, SubmissionState::Verified);
  EXPECT_EQ(submissionLine(c.only()), "Puesto 3");
  EXPECT_EQ(c.outboxSize(), 0u);
  c.frames(600);
  EXPECT_EQ(c.http->sent.size(), 4u) << "a settled score is asked after again";
}

TEST(ServicesClient, ARejectedScoreShowsTheReason) {
  struct Case {
    // Given in order, one for each request: the submission first, then the check if the score was
    // still pending.
    std::vector<HttpResponse> answers;
    const char* line;
  };
  // A verdict may come from a later check or straight in the answer to the submission. The
  // server's reason passes through the text clean-up, so a newline shows as "?", and an empty body
  // falls back to the status number.
  const std::vector<Case> cases = {
      {{jsonAnswer(202, R"({"id": 5, "state": "pending"})"),
        jsonAnswer(200, R"({"id": 5, "state": "rejected", "claimed": 900, "reason": "the re-play ended at 400"})")},
       "Puntuación rechazada: the re-play ended at 400"},
      {{jsonAnswer(200, R"({"id": 5, "state": "rejected", "reason": "bad\nline"})")}, "Puntuación rechazada: bad?line"},
      {{jsonAnswer(400, R"({"error": "not a replay"})")}, "Puntuación rechazada: not a replay"},
      {{jsonAnswer(413, "")}, "Puntuación rechazada: el servidor respondió 413"},
  };
  for (const Case& k : cases) {
    TempDataFolder dir("rejected");
    Client c(dir.path());
    c.signUp();
    c.online->submit(c.replay("20270101-120000-Pueblo-900.replay"));
    for (const HttpResponse& answer : k.answers) {
      // Long enough for either request: a fresh submission goes out on the first frame and stays
      // open, and a pending score is asked after within kCheckEveryFrames. The ASSERT on answer()
      // then proves that a request was open.
      c.frames(ServicesClient::kCheckEveryFrames + 1);
      ASSERT_TRUE(c.http->answer(answer));
      c.frames(1);
    }
    EXPECT_EQ(c.only().state, SubmissionState::Rejected);
    EXPECT_EQ(submissionLine(c.only()), k.line);
    EXPECT_EQ(c.outboxSize(), 0u);
  }
}

TEST(ServicesClient, WhatAClosedGameLeftInTheOutboxGoesAtTheNextStartOnceSignedIn) {
  TempDataFolder dir("left");
  Client c(dir.path());
  c.online->submit(c.replay("20270101-120000-Pueblo-900.replay"));
  c.frames(100);
  EXPECT_TRUE(c.http->sent.empty()) << "sent without a player";
  // The list of submissions is rebuilt from the outbox folder, as the new client was told of none.
  c.restart();
  ASSERT_EQ(c.online->submissions().size(), 1u);
  c.signUp();
  c.frames(1);
  // The sign-up and the score: signing in is enough to release what was waiting, without another
  // submit().
  ASSERT_EQ(c.http->sent.size(), 2u);
  EXPECT_EQ(c.http->sent[1].path, "/api/v1/scores");
  EXPECT_EQ(c.http->sent[1].bearer, "s3cr3t-t0ken");
}

TEST(ServicesClient, TheLeaderboardMarksThePlayersOwnRowAndRefusesAMalformedAnswer) {
  TempDataFolder dir("board");
  Client c(dir.path());
  c.signUp();
  std::optional<std::vector<BoardEntry>> rows;
  std::string problem;
  c.online->leaderboard(10, [&](auto r, const std::string& p) { rows = std::move(r); problem = p; });
  EXPECT_EQ(c.http->sent.back().path, "/api/v1/leaderboard?limit=10");
  c.http->answer(jsonAnswer(200, R"({"entries": [
      {"rank": 1, "name": "Marta", "score": 5000, "waves": 12, "map": "Cuartel", "replay": "/api/v1/replays/9"},
      {"rank": 2, "name": "jugador1234", "score": 900, "waves": 5, "map": "Pueblo", "replay": "/api/v1/replays/17"}]})"));
  c.frames(1);
  ASSERT_TRUE(rows) << problem;
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_FALSE((*rows)[0].own);
  // The board spells the name with a small j and the player was signed up with a capital, so the
  // match ignores case.
  EXPECT_TRUE((*rows)[1].own);
  EXPECT_EQ((*rows)[1].replay, "/api/v1/replays/17");

  // In turn: a row lacking fields, an object without entries, an array where an object belongs,
  // and text that is not JSON. One bad row refuses the whole answer.
  for (const char* bad : {R"({"entries": [{"rank": 1}]})", R"({"rows": []})", "[]", "nonsense"}) {
    // Both are cleared so nothing is left from the round before; the non-empty problem then proves
    // that the callback ran.
    rows.reset();
    problem.clear();
    c.online->leaderboard(10, [&](auto r, const std::string& p) { rows = std::move(r); problem = p; });
    c.http->answer(jsonAnswer(200, bad));
    c.frames(1);
    EXPECT_FALSE(rows) << bad;
    EXPECT_FALSE(problem.empty()) << bad;
  }
}

TEST(ServicesClient, AReplayDownloadsIntoTheReplaysFolderOnlyFromAReplayRoute) {
  TempDataFolder dir("download");
  Client c(dir.path());
  std::filesystem::path file;
  std::string problem;
  auto take = [&](const std::filesystem::path& f, const std::string& p) { file = f; problem = p; };
  c.online->download("/api/v1/replays/17", take);
  EXPECT_EQ(c.http->sent.back().path, "/api/v1/replays/17");
  c.http->answer(HttpResponse{200, "the bytes", {}, 0});
  c.frames(1);
  EXPECT_EQ(problem, "");
  // The local name is made from the number at the end of the route, here 17.
  EXPECT_EQ(file, dir / "replays" / "servidor-17.replay");
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "the bytes");

  // A climb out of the route, a missing number, a path elsewhere and a part too many. Each is
  // refused inside the call itself, with no frame run and no request sent.
  for (const char* bad : {"/api/v1/replays/../../x", "/api/v1/replays/", "/etc/passwd", "/api/v1/replays/1/2"}) {
    const std::size_t before = c.http->sent.size();
    problem.clear();
    c.online->download(bad, take);
    EXPECT_EQ(problem, "Repetición no válida") << bad;
    EXPECT_EQ(c.http->sent.size(), before) << bad;
  }
}

}  // namespace
}  // namespace asedio::test
