// The games-service client: start-up, sign-in paths, unlocks and scores only while signed in, the
// service's screens, and callbacks that come after the client is gone.
#include "services/SocialGooglePlay.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "services/ScoreVarnholt.h"
#include "services/ServicesWorld.h"

namespace asedio::test {
namespace {

using SignInCall = FakeGameServices::SignInCall;
using Submission = FakeGameServices::Submission;

// The scripted service has no last account here, so start-up should do no more than one
// availability check and the description of the achievements.
TEST(SocialGooglePlay, StartUpChecksTheServiceAndSignsNobodyInOnAFreshDevice) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  EXPECT_EQ(SocialGooglePlay::instanceSocialGooglePlay.get(), &social);
  EXPECT_TRUE(social.object().isKeptAcrossLoads());
  EXPECT_EQ(w.games->availabilityChecks, 1);
  EXPECT_EQ(w.games->makeAvailableCalls, 0);
  EXPECT_TRUE(social.GoogleSeviceAvailable());
  EXPECT_TRUE(w.games->signIns.empty());
  EXPECT_FALSE(social.IsPlayerConnect());
  // The service's screens know every achievement, the hidden one marked.
  ASSERT_EQ(w.games->described.achievements.size(), 15u);
  int hidden = 0;
  for (const auto& a : w.games->described.achievements) hidden += a.hidden ? 1 : 0;
  EXPECT_EQ(hidden, 1);
}

// A non-zero availability makes the client ask once for the runtime to be installed or updated.
// GoogleSeviceAvailable then reports the answer to that request, not the result of the first
// check.
TEST(SocialGooglePlay, AMissingRuntimeAsksForItAndTakesTheAnswer) {
  for (bool installed : {true, false}) {
    SCOPED_TRACE(installed);
    ServicesWorld w;
    w.games->availability = 2;  // outdated
    w.games->makeAvailableSucceeds = installed;
    SocialGooglePlay& social = w.addClient();
    EXPECT_EQ(w.games->makeAvailableCalls, 1);
    EXPECT_EQ(social.GoogleSeviceAvailable(), installed);
  }
}

TEST(SocialGooglePlay, AReturningPlayerIsSignedInAgainInteractivelyAtStartUp) {
  ServicesWorld w;
  // Set before addClient, because the client asks for the last account on its first tick and would
  // otherwise start as on a fresh device.
  w.games->lastAccount = GamesAccount{"local-ana", "Ana"};
  SocialGooglePlay& social = w.addClient();
  // Each pair is the id of the sign-in client and whether the attempt was interactive. {1, true}
  // alone means that no silent attempt came before it.
  EXPECT_EQ(w.games->signIns, (std::vector<SignInCall>{{1, true}}));
  EXPECT_TRUE(w.games->clients.at(0).options.requestId);
  EXPECT_TRUE(social.IsPlayerConnect());
}

TEST(SocialGooglePlay, ALaterCopyRemovesItselfAndChecksNothing) {
  ServicesWorld w;
  w.games->lastAccount = GamesAccount{"local-ana", "Ana"};
  SocialGooglePlay& first = w.addClient();
  // The copy removes itself during the step that creates it: hold it weakly from the start.
  SceneObject& copy = w.world.createObject("SocialGooglePlay (2)");
  Ref<SceneObject> second(copy);
  copy.addComponent<SocialGooglePlay>();
  w.world.step();
  w.world.step();
  EXPECT_FALSE(second);
  // The first client stays the shared instance. The counts below stay at one, from the first
  // client's own start-up, so the copy neither checked the service nor signed in, although a last
  // account was there for it to find.
  EXPECT_EQ(SocialGooglePlay::instanceSocialGooglePlay.get(), &first);
  EXPECT_EQ(w.games->availabilityChecks, 1);
  EXPECT_EQ(w.games->signIns.size(), 1u);
}

// A silent success ends the sign-in with one call. A silent failure leads to one interactive
// attempt, and that answer decides the flag. Both calls carry client id 1, so the fallback reuses
// the client and does not make a second one.
TEST(SocialGooglePlay, SignInIsSilentFirstAndFallsBackToOneInteractiveWithTheSameClient) {
  struct Case {
    bool silent;
    bool interactive;
    std::vector<SignInCall> calls;
    bool connected;
  };
  for (const Case& c : {Case{true, false, {{1, false}}, true}, Case{false, true, {{1, false}, {1, true}}, true},
                        Case{false, false, {{1, false}, {1, true}}, false}}) {
    SCOPED_TRACE(testing::Message() << "silent " << c.silent << ", interactive " << c.interactive);
    ServicesWorld w;
    SocialGooglePlay& social = w.addClient();
    // The replies can be set after addClient because start-up on a fresh device makes no sign-in
    // attempt that would need them.
    w.games->silentReply = c.silent;
    w.games->interactiveReply = c.interactive;
    social.SingIn();
    // The extra frames give a repeated attempt time to show up in the list of calls, which must
    // match exactly.
    w.world.runFrames(3);
    EXPECT_EQ(w.games->signIns, c.calls);
    ASSERT_EQ(w.games->clients.size(), 1u);
    // The second option asks for the account id. Signing in requests it and signing out does not,
    // as the sign-out test below checks.
    EXPECT_EQ(w.games->clients[0].options, (GamesSignInOptions{true, true}));
    EXPECT_EQ(social.IsPlayerConnect(), c.connected);
  }
}

TEST(SocialGooglePlay, ASignInInProgressLeavesTheFlagUntilItsAnswerComes) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  // An empty reply leaves the attempt pending until replySilent or replyInteractive answers it, so
  // the flag can be looked at between the two steps.
  w.games->silentReply = std::nullopt;
  w.games->interactiveReply = std::nullopt;
  social.SingIn();
  w.world.runFrames(10);
  EXPECT_FALSE(social.IsPlayerConnect());
  ASSERT_TRUE(w.games->replySilent(false));
  EXPECT_EQ(w.games->signIns, (std::vector<SignInCall>{{1, false}, {1, true}}));
  // The silent failure has already started the interactive attempt, but the flag must not change
  // until that one is answered.
  EXPECT_FALSE(social.IsPlayerConnect());
  ASSERT_TRUE(w.games->replyInteractive(true));
  EXPECT_TRUE(social.IsPlayerConnect());
  EXPECT_EQ(w.games->signIns.size(), 2u);  // exactly one interactive attempt
}

// The flag is first set by a successful sign-in, so the failure has something to clear.
// SingInNoSilencio skips the silent attempt and makes a new client on each call, which is why the
// ids run 1, 2.
TEST(SocialGooglePlay, AFailedInteractiveSignInClearsTheFlag) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  social.SingInNoSilencio();
  ASSERT_TRUE(social.IsPlayerConnect());
  w.games->interactiveReply = false;
  social.SingInNoSilencio();
  EXPECT_FALSE(social.IsPlayerConnect());
  EXPECT_EQ(w.games->signIns, (std::vector<SignInCall>{{1, true}, {2, true}}));
}

TEST(SocialGooglePlay, SignOutUsesOptionsWithoutTheAccountIdAndClearsTheFlagWhenItCompletes) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  social.SingIn();
  ASSERT_TRUE(social.IsPlayerConnect());
  // Holds the sign-out open, so the test can see that SignOut alone does not clear the flag. The
  // player counts as connected until completeSignOut reports the end.
  w.games->holdSignOut = true;
  social.SignOut();
  // Signing out makes a client of its own, the last in the list, and it is that client which must
  // be signed out.
  EXPECT_EQ(w.games->clients.back().options, (GamesSignInOptions{true, false}));
  EXPECT_EQ(w.games->signOutClients, std::vector<int>{w.games->clients.back().id});
  EXPECT_TRUE(social.IsPlayerConnect());
  ASSERT_TRUE(w.games->completeSignOut());
  EXPECT_FALSE(social.IsPlayerConnect());
}

TEST(SocialGooglePlay, SignedOutUnlocksAndScoresSendNothingThenOrAfterALaterSignIn) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  social.Logro(ScoreVarnholt::achievement_fighter);
  social.LogroOculto(ScoreVarnholt::achievement_i_want_more);
  social.SetScore(1559, "CgkI8sKm4ZgREAIQAQ");
  social.IntroduceScore(800, "CgkI8sKm4ZgREAIQAQ");
  // The four calls above were dropped, not queued. A later sign-in followed by five frames must
  // send none of them, and the client's own lists of what it sent must be empty too.
  social.SingIn();
  ASSERT_TRUE(social.IsPlayerConnect());
  w.world.runFrames(5);
  EXPECT_TRUE(w.games->unlocked.empty());
  EXPECT_TRUE(w.games->submitted.empty());
  EXPECT_TRUE(social.sentUnlocks.empty());
  EXPECT_TRUE(social.sentScores.empty());

  social.Logro(ScoreVarnholt::achievement_without_fear);
  social.LogroOculto(ScoreVarnholt::achievement_i_want_more);
  social.SetScore(1559, "CgkI8sKm4ZgREAIQAQ");
  EXPECT_EQ(w.games->unlocked, (std::vector<std::string>{ScoreVarnholt::achievement_without_fear,
                                                         ScoreVarnholt::achievement_i_want_more}));
  EXPECT_EQ(w.games->submitted, (std::vector<Submission>{{"CgkI8sKm4ZgREAIQAQ", 1559, ""}}));
  // The service receives just the id for both kinds of unlock. The difference is kept in the
  // client's list, where LogroOculto marks its entry true.
  EXPECT_EQ(social.sentUnlocks, (std::vector<SocialGooglePlay::Unlock>{{ScoreVarnholt::achievement_without_fear, false},
                                                                      {ScoreVarnholt::achievement_i_want_more, true}}));

  // Nothing holds the sign-out here, so the flag is cleared by the time the next line runs. The
  // counts staying at two and one show that both later calls were dropped.
  social.SignOut();
  social.Logro(ScoreVarnholt::achievement_fighter);
  social.SetScore(99, "CgkI8sKm4ZgREAIQAQ");
  EXPECT_EQ(w.games->unlocked.size(), 2u);
  EXPECT_EQ(w.games->submitted.size(), 1u);
}

TEST(SocialGooglePlay, ScoresAreSixtyFourBitAndIntroduceScoreWidensWithoutLoss) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  social.SingIn();
  // The two ends of int must arrive with value and sign unchanged. The third score, 5,000,000,000,
  // does not fit in 32 bits and would be cut if a step on the way to the service used int.
  social.IntroduceScore(INT_MAX, "board");
  social.IntroduceScore(INT_MIN, "board");
  social.SetScore(std::int64_t{5'000'000'000}, "board");
  EXPECT_EQ(w.games->submitted, (std::vector<Submission>{{"board", INT_MAX, ""},
                                                         {"board", std::int64_t{INT_MIN}, ""},
                                                         {"board", 5'000'000'000, ""}}));
}

TEST(SocialGooglePlay, ShowScoreIgnoresItsArgumentAndOpensEveryLeaderboard) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  // Nobody is signed in here, yet the request still reaches the service: the client does not test
  // its flag before asking for a screen.
  social.ShowScore("CgkI8sKm4ZgREAIQAQ");
  social.ShowScore(ScoreVarnholt::leaderboard_varnholt_score);
  social.ShowScore("");
  // Parentheses, not braces, after the vector type: this is three copies of the same kind, one for
  // each call above whatever its argument was.
  EXPECT_EQ(w.games->screensAsked, std::vector<GamesScreenKind>(3, GamesScreenKind::AllLeaderboards));
  EXPECT_EQ(w.games->screensStarted, std::vector<GamesScreenKind>(3, GamesScreenKind::AllLeaderboards));
}

TEST(SocialGooglePlay, AScreenRunsInAProxyActivityThatFinishesWhenThePlayerLeavesIt) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  social.ShowAchievement();
  EXPECT_EQ(w.games->screensStarted, std::vector<GamesScreenKind>{GamesScreenKind::Achievements});
  EXPECT_EQ(w.games->proxiesCreated, std::vector<int>{1});
  EXPECT_TRUE(w.games->proxiesFinished.empty());
  // The proxy has to stay open for as long as the player is on the screen, so thirty frames pass
  // before leaving. Its id must then turn up in the finished list.
  w.world.runFrames(30);
  ASSERT_TRUE(w.games->leaveScreen());
  EXPECT_EQ(w.games->proxiesFinished, std::vector<int>{1});
}

TEST(SocialGooglePlay, AFailedAchievementsScreenIsLoggedAndAFailedLeaderboardScreenIsNot) {
  ServicesWorld w;
  // Installed before the client is added, so the first check for an empty log covers start-up as
  // well as the leaderboards failure.
  LogCapture capture(w.world.log());
  SocialGooglePlay& social = w.addClient();
  w.games->leaderboardsScreenFails = true;
  w.games->achievementsScreenFails = true;
  w.games->screenError = "SIGN_IN_REQUIRED: no player is signed in";
  social.ShowScore("any");
  EXPECT_TRUE(capture.lines().empty());
  social.ShowAchievement();
  // A screen that fails is never started and gets no proxy activity, so there is nothing to finish
  // afterwards.
  EXPECT_TRUE(w.games->screensStarted.empty());
  EXPECT_TRUE(w.games->proxiesCreated.empty());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, "Failed to Get Achievements Intent SIGN_IN_REQUIRED: no player is signed in");
}

TEST(SocialGooglePlay, AnAnswerThatComesAfterTheClientIsGoneDoesNothing) {
  ServicesWorld w;
  SocialGooglePlay& social = w.addClient();
  w.games->silentReply = std::nullopt;
  social.SingIn();
  // The object is gone only after the step that follows, and the assertion on the shared instance
  // confirms it before the late answer is given.
  w.world.destroy(social.object());
  w.world.step();
  ASSERT_FALSE(SocialGooglePlay::instanceSocialGooglePlay);
  // The attempt is still pending in the service and its callback does run. A silent failure would
  // normally start the interactive attempt, so the number of sign-ins staying at one shows that
  // the callback noticed its client was gone.
  ASSERT_TRUE(w.games->replySilent(false));
  EXPECT_EQ(w.games->signIns.size(), 1u);  // no interactive attempt for a client that is gone
}

}  // namespace
}  // namespace asedio::test
