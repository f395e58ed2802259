// The results screen: its timed reveal, the Back-key skip, the pause, and the wrapping total.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/hud/ResultsPanel.h"
#include "content/hud/UiBuild.h"
#include "match/FundidoTexto.h"
#include "match/MatchTestWorld.h"
#include "match/Score.h"
#include "platform/audio/AudioSystem.h"
#include "support/FakeGameServices.h"
#include "platform/providers/Providers.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"

namespace asedio::test {
namespace {


constexpr const char* kLeaderboard = "CgkI8sKm4ZgREAIQAQ";

struct Counters {
  int score = 1200;
  int kills = 15;
  int money = 340;
  int waves = 4;
};

// A match that has just ended: settings, a signed-in client (optional), the hub with its final
// counters, the HUD with the real results panel, and a stand-in main menu at scene 1.
class ResultsMatch {
 public:
  explicit ResultsMatch(Counters counters = {}, bool withServices = true) {
    World& w = match.world;
    w.registerScene(Score::kEscenaMenu, "Menu", [this](World& menu) {
      menuLoads.push_back(menu.time().timeAsDouble() - openedAt);
    });
    auto fake = std::make_unique<FakeGameServices>();
    bridge = fake.get();
    w.system<Providers>().setGameServices(std::move(fake));
    match.addSettings();
    if (withServices) match.addServices(true);
    match.addHub("Cuartel", [&](GameManager& h) {
      h._scorePlayer = counters.score;
      h._deadsZombi = counters.kills;
      h.dinero = counters.money;
      h._wavesPlayer = counters.waves;
    });
    hud = &makeCanvas(w, "HUD");
    panel = &buildResultsPanel(w, *hud);
    results = panel->getComponent<Score>();
    menuClip = results->clipSonidoMenu->name;
    w.step();
  }

  // The game-over text as the match has it: a fading label whose fade-out shows this panel.
  FundidoTexto& addGameOverText() {
    World& w = match.world;
    World::BuildScope scope(w);
    SceneObject& text = w.createObject("TextGameOver", hud);
    text.addComponent<Text>();
    auto& fade = text.addComponent<FundidoTexto>();
    fade.velocidad = 0.1f;
    fade.panelScore = panel;
    text.setActive(false);
    return fade;
  }

  // What the game-over fade does at its end.
  void open() {
    openedAt = match.world.time().timeAsDouble();
    panel->setActive(true);
  }

  double elapsed() const { return match.world.time().timeAsDouble() - openedAt; }
  bool saved() { return match.world.prefs().hasKey("Volumen Sound"); }
  // Plays of the panel's menu sound so far.
  int sounds() { return match.world.system<AudioSystem>().startedCount(menuClip); }
  // Scores that reached the games service, in the order sent.
  std::vector<std::int64_t> submitted() const {
    std::vector<std::int64_t> values;
    for (const auto& s : bridge->submitted) values.push_back(s.score);
    return values;
  }
  bool rowShown(const char* name) {
    SceneObject* row = match.world.findObject(name, true);
    return row && row->activeInHierarchy();
  }
  std::string label(const char* name) {
    SceneObject* o = match.world.findObject(name, true);
    return o ? o->getComponent<Text>()->text : "<gone>";
  }

  MatchTestWorld match;
  FakeGameServices* bridge = nullptr;
  SceneObject* hud = nullptr;
  Ref<SceneObject> panel;
  Ref<Score> results;
  std::string menuClip;
  double openedAt = 0.0;
  std::vector<double> menuLoads;
};

constexpr const char* kLaterRows[] = {results_names::kRowDeads, results_names::kRowMoney, results_names::kRowWaves,
                                      results_names::kRowTotal};

TEST(Score, RevealsOneRowEveryIntervalThenSavesAndLoadsTheMenu) {
  ResultsMatch m;
  EXPECT_FALSE(m.results->GetActive());
  m.open();
  ASSERT_TRUE(m.results->GetActive());
  EXPECT_TRUE(m.rowShown(results_names::kRowScore));
  EXPECT_EQ(m.label(results_names::kOutScore), "1200");
  EXPECT_EQ(m.sounds(), 1);
  for (const char* row : kLaterRows) EXPECT_FALSE(m.rowShown(row)) << row;

  std::vector<std::optional<double>> shownAt(4);
  std::optional<double> savedAt;
  std::optional<double> submittedAt;
  while (m.menuLoads.empty() && m.elapsed() < 15.0) {
    m.match.world.step();
    if (!m.menuLoads.empty()) break;
    for (std::size_t i = 0; i < 4; ++i) {
      if (!shownAt[i] && m.rowShown(kLaterRows[i])) shownAt[i] = m.elapsed();
    }
    if (!savedAt && m.saved()) savedAt = m.elapsed();
    if (!submittedAt && !m.submitted().empty()) submittedAt = m.elapsed();
  }

  // Each step waits for more than 1.5 s of gathered frame time, so it lands within a frame or two
  // of the nominal moment per step already taken.
  constexpr double kSlack = 0.15;
  const double rowTimes[] = {1.5, 3.0, 4.5, 6.0};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(shownAt[i]) << kLaterRows[i];
    EXPECT_NEAR(*shownAt[i], rowTimes[i], kSlack) << kLaterRows[i];
  }
  ASSERT_TRUE(submittedAt);
  EXPECT_DOUBLE_EQ(*submittedAt, *shownAt[3]);
  ASSERT_TRUE(savedAt);
  EXPECT_NEAR(*savedAt, 9.0, kSlack);
  ASSERT_EQ(m.menuLoads.size(), 1u);
  EXPECT_NEAR(m.menuLoads[0], 10.5, kSlack);

  EXPECT_EQ(m.bridge->submitted, (std::vector<FakeGameServices::Submission>{{kLeaderboard, 1559, ""}}));
  EXPECT_EQ(m.sounds(), 5);  // the opening and one per revealed row
}

TEST(Score, TheGameOverFadeOutOpensThePanelAndStartsTheReveal) {
  ResultsMatch m;
  FundidoTexto& gameOver = m.addGameOverText();
  gameOver.OnText();
  // Ten steps in, a 2-second hold, ten steps out.
  m.match.world.runSeconds(3.9f);
  EXPECT_FALSE(m.results->GetActive());
  m.match.world.runSeconds(0.3f);
  ASSERT_TRUE(m.results->GetActive());
  EXPECT_TRUE(m.rowShown(results_names::kRowScore));
  EXPECT_EQ(m.label(results_names::kOutScore), "1200");
  m.match.world.runSeconds(1.6f);
  EXPECT_TRUE(m.rowShown(results_names::kRowDeads));
}

TEST(Score, LabelsShowTheHubCountersAndTheirSum) {
  ResultsMatch m;
  m.open();
  m.match.world.runSeconds(6.5f);
  EXPECT_EQ(m.label(results_names::kOutScore), "1200");
  EXPECT_EQ(m.label(results_names::kOutDeads), "15");
  EXPECT_EQ(m.label(results_names::kOutMoney), "340");
  EXPECT_EQ(m.label(results_names::kOutWaves), "4");
  EXPECT_EQ(m.label(results_names::kOutTotal), "1559");
}

TEST(Score, SkipShowsEverythingSubmitsAgainAndLoadsTheMenuOnceWithoutSaving) {
  struct Case {
    std::vector<double> skipsAt;  // seconds after the panel opened
    std::vector<std::int64_t> submissions;
    double menuAt;  // the next step boundary after the last skip
  };
  const Case cases[] = {
      {{0.5}, {1559}, 1.5},
      {{2.0, 2.5}, {1559, 1559}, 3.0},
      {{7.0}, {1559, 1559}, 7.5},  // step 3 had already submitted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first skip at " << c.skipsAt.front() << " s");
    ResultsMatch m;
    m.open();
    for (double at : c.skipsAt) {
      while (m.elapsed() + 1e-9 < at) m.match.world.step();
      int soundsBefore = m.sounds();
      m.results->FinalizaMuestraScore();
      EXPECT_EQ(m.sounds(), soundsBefore);  // the skip is silent
      for (const char* row : kLaterRows) EXPECT_TRUE(m.rowShown(row)) << row;
      EXPECT_EQ(m.label(results_names::kOutTotal), "1559");
    }
    EXPECT_EQ(m.submitted(), c.submissions);
    m.match.world.runSeconds(12.f);
    ASSERT_EQ(m.menuLoads.size(), 1u);
    EXPECT_NEAR(m.menuLoads[0], c.menuAt, 0.15);
    EXPECT_FALSE(m.saved());
  }
}

TEST(Score, StandsStillWhileTheTimeScaleIsZero) {
  ResultsMatch m;
  m.open();
  m.match.world.runSeconds(0.75f);
  m.match.world.time().setTimeScale(0.f);
  m.match.world.runSeconds(30.f);
  EXPECT_EQ(m.results->transitionState, 0);
  for (const char* row : kLaterRows) EXPECT_FALSE(m.rowShown(row)) << row;
  EXPECT_TRUE(m.submitted().empty());
  EXPECT_TRUE(m.menuLoads.empty());

  // Resumed, the interval goes on from where it stood: the kills row 0.75 s later.
  m.match.world.time().setTimeScale(1.f);
  m.match.world.runSeconds(0.7f);
  EXPECT_FALSE(m.rowShown(results_names::kRowDeads));
  m.match.world.runSeconds(0.15f);
  EXPECT_TRUE(m.rowShown(results_names::kRowDeads));
}

TEST(Score, AfterASkipThePauseMenuHoldsBackTheReturnToTheMenu) {
  ResultsMatch m;
  m.open();
  m.match.world.runSeconds(1.f);
  // What the Back key does: skip, then pause for the pause menu.
  m.results->FinalizaMuestraScore();
  m.match.world.time().setTimeScale(0.f);
  m.match.world.runSeconds(20.f);
  EXPECT_TRUE(m.menuLoads.empty());

  m.match.world.time().setTimeScale(1.f);
  m.match.world.runSeconds(1.f);
  EXPECT_EQ(m.menuLoads.size(), 1u);
  EXPECT_FALSE(m.saved());
}

TEST(Score, TotalWrapsAsA32BitSumInsteadOfOverflowing) {
  struct Case {
    Counters counters;
    int total;
  };
  const Case cases[] = {
      {{INT_MAX, 1, 0, 0}, INT_MIN},
      {{INT_MAX, 15, 340, 4}, INT_MIN + 358},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, -4},
      {{INT_MIN, 0, -1, 0}, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "expected total " << c.total);
    ResultsMatch m(c.counters);
    m.open();
    m.results->FinalizaMuestraScore();
    EXPECT_EQ(m.label(results_names::kOutTotal), std::to_string(c.total));
    EXPECT_EQ(m.submitted(), (std::vector<std::int64_t>{c.total}));
  }
}

TEST(Score, WithoutAServicesClientTheTotalIsShownAndTheMenuStillLoads) {
  ResultsMatch m({}, /*withServices=*/false);
  ASSERT_FALSE(SocialGooglePlay::instanceSocialGooglePlay);
  m.open();
  m.match.world.runSeconds(6.5f);
  EXPECT_EQ(m.label(results_names::kOutTotal), "1559");
  m.match.world.runSeconds(6.f);
  EXPECT_EQ(m.menuLoads.size(), 1u);
  EXPECT_TRUE(m.saved());
}

}  // namespace
}  // namespace asedio::test
