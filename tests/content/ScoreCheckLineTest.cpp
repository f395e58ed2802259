// The results screen's games-server line: absent offline; with a server, the match's score from
// "Comprobando la puntuación..." to its rank or the reason it was refused, and the older ones waiting.
#include "content/hud/ScoreCheckLine.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/hud/ResultsPanel.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Text.h"
#include "support/FakeHttpClient.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

// Checks the score line twice: first as plain text computed from a list of submissions, then as a
// text element in a results panel driven by a games-server client. The second test answers the
// client's requests by hand and steps the world between them, so the order of request, answer and
// step matters. inState builds the list entries, leaving rank 0 and an empty reason where the
// state needs neither.
Submission inState(SubmissionState state, int rank = 0, std::string reason = {}) {
  Submission s;
  s.state = state;
  s.rank = rank;
  s.reason = std::move(reason);
  return s;
}

TEST(ScoreCheckLine, SaysWhatBecameOfTheNewestScoreAndHowManyOlderOnesWait) {
  using S = SubmissionState;
  struct Case {
    std::vector<Submission> submissions;
    // Index where this match's submissions begin: with one verified entry and first at 1, nothing
    // belongs to this match yet, so the line still says it is checking.
    std::size_t first;
    const char* line;
  };
  // The last entry supplies the verdict and earlier waiting ones are counted: Waiting then
  // Verified at rank 2 gives "Puesto 2 (1 anterior en espera)". The plural form starts at two.
  const std::vector<Case> cases = {
      {{}, 0, "Comprobando la puntuación..."},
      {{inState(S::Verified, 4)}, 1, "Comprobando la puntuación..."},  // an older one is not this match's
      {{inState(S::Sending)}, 0, "Comprobando la puntuación..."},
      {{inState(S::Checking)}, 0, "Comprobando la puntuación..."},
      {{inState(S::Verified, 7)}, 0, "Puesto 7"},
      {{inState(S::Rejected, 0, "the re-play ended at 400")}, 0, "Puntuación rechazada: the re-play ended at 400"},
      {{inState(S::Waiting)}, 0, "Puntuación en espera: se enviará cuando responda el servidor"},
      {{inState(S::Waiting), inState(S::Verified, 2)}, 0, "Puesto 2 (1 anterior en espera)"},
      {{inState(S::Waiting), inState(S::Waiting), inState(S::Checking)}, 2, "Comprobando la puntuación... (2 anteriores en espera)"},
  };
  for (const Case& c : cases) EXPECT_EQ(scoreCheckText(c.submissions, c.first), c.line);
}

TEST(ScoreCheckLine, OnlyAWorldWithAGamesServerHasTheLineAndItFollowsTheVerdict) {
  {
    World offline;
    SceneObject& hud = makeCanvas(offline, "HUD");
    SceneObject& panel = buildResultsPanel(offline, hud);
    EXPECT_EQ(panel.findDescendant(results_names::kScoreCheck), nullptr);
  }
  // Declared before the world, so it is destroyed after the client that was given its path.
  TempDataFolder dir("results");
  WorldConfig config;
  config.dataDir = dir.path();
  World world(config);
  auto fake = std::make_unique<FakeHttpClient>();
  // Taken before the move below; the client owns the fake from then on, and this pointer only
  // serves to answer its requests.
  FakeHttpClient* http = fake.get();
  world.system<Providers>().setOnline(std::make_unique<ServicesClient>(std::move(fake), dir.path(), world.log()));
  ServicesClient& online = *world.system<Providers>().online();
  online.signUp("Ana", [](const std::string&) {});
  http->answer(jsonAnswer(201, R"({"id": 1, "name": "Ana", "token": "t"})"));

  // Built after the client is set, since the panel has the line only in a world with a games
  // server.
  SceneObject& hud = makeCanvas(world, "HUD");
  SceneObject& panel = buildResultsPanel(world, hud);
  panel.setActive(true);
  SceneObject* line = panel.findDescendant(results_names::kScoreCheck);
  ASSERT_NE(line, nullptr);
  auto text = [&] { return line->getComponent<Text>()->text; };
  world.step(1.f / 60.f);
  EXPECT_EQ(text(), "Comprobando la puntuación...");

  // The match ends: its replay is kept and handed over.
  std::filesystem::create_directories(dir / "replays");
  // The temporary stream closes at the end of this statement, so the replay is completely written
  // before submit is given its path.
  std::ofstream(dir / "replays" / "20270101-120000-Pueblo-900.replay") << "replay";
  online.submit(dir / "replays" / "20270101-120000-Pueblo-900.replay");
  world.step(1.f / 60.f);
  ASSERT_TRUE(http->answer(jsonAnswer(202, R"({"id": 8, "state": "pending"})")));
  world.step(1.f / 60.f);
  world.step(1.f / 60.f);
  EXPECT_EQ(text(), "Comprobando la puntuación...");
  // The verdict is not asked for at once: this many frames must pass before the status request for
  // id 8, the id given in the 202 answer, is there to be answered.
  for (int i = 0; i < ServicesClient::kCheckEveryFrames; ++i) world.step(1.f / 60.f);
  ASSERT_TRUE(http->answer(jsonAnswer(200, R"({"id": 8, "state": "verified", "rank": 12})"), "GET /api/v1/scores/8"));
  world.step(1.f / 60.f);
  world.step(1.f / 60.f);
  EXPECT_EQ(text(), "Puesto 12");
}

}  // namespace
}  // namespace asedio::test
