// The menu's games-service buttons: they follow the connected flag from the next frame on, and
// stay as the scene made them when there is no client.
#include "services/ManagerGoogle.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "services/ServicesWorld.h"

namespace asedio::test {
namespace {

// Checks that the four menu buttons show the client's connected flag one frame after it changes,
// and that the menu's handlers reach the client. Menu builds the buttons and the manager inside a
// ServicesWorld that the test declares first, since Menu keeps a reference to it. Members
// initialise in declaration order, so the buttons exist before makeManager stores their addresses.
// A test that wants a client calls addClient, then scripts the fake's replies, steps the world and
// compares shown() with an expected array.
struct Menu {
  ServicesWorld& w;
  SceneObject& signIn = w.world.createObject("SingIn");
  SceneObject& signOut = w.world.createObject("SingOut");
  SceneObject& score = w.world.createObject("ObScore");
  SceneObject& logros = w.world.createObject("Logros");
  ManagerGoogle& manager = makeManager();

  ManagerGoogle& makeManager() {
    World::BuildScope scope(w.world);
    auto& m = w.world.createObject("ManagerGoogle").addComponent<ManagerGoogle>();
    m.SingIn = &signIn;
    m.SingOut = &signOut;
    m.ObScore = &score;
    m.Logros = &logros;
    return m;
  }
  // Which buttons show: sign-in, sign-out, leaderboard, achievements.
  std::array<bool, 4> shown() const {
    return {signIn.activeSelf(), signOut.activeSelf(), score.activeSelf(), logros.activeSelf()};
  }
};

// Both arrays use the order of shown(). They differ in every position, so a single button that
// fails to switch breaks the comparison.
constexpr std::array<bool, 4> kSignedOut{true, false, false, false};
constexpr std::array<bool, 4> kSignedIn{false, true, true, true};

TEST(ManagerGoogle, WithoutAClientTheButtonsKeepTheirSceneStateAndPressesDoNothing) {
  ServicesWorld w;
  Menu menu{w};
  // This mix matches neither kSignedOut nor kSignedIn, so a refresh towards either state would be
  // noticed; signOut is left active, as created.
  menu.signIn.setActive(false);
  menu.logros.setActive(true);
  menu.score.setActive(false);
  w.world.runFrames(5);
  EXPECT_EQ(menu.shown(), (std::array<bool, 4>{false, true, false, true}));
  menu.manager.GoogleSingIn();
  menu.manager.GoogleSingOut();
  menu.manager.GoogleSingScore("CgkI8sKm4ZgREAIQAQ");
  menu.manager.GoogleSingLogros();
  EXPECT_TRUE(w.games->signIns.empty());
  EXPECT_TRUE(w.games->signOutClients.empty());
  EXPECT_TRUE(w.games->screensAsked.empty());
}

TEST(ManagerGoogle, TheButtonsFollowTheConnectedFlagOnTheNextFrame) {
  ServicesWorld w;
  w.addClient();
  Menu menu{w};
  w.world.step();  // first tick: refreshed before it
  EXPECT_EQ(menu.shown(), kSignedOut);

  w.games->silentReply = false;
  w.games->interactiveReply = std::nullopt;  // the player is looking at the sign-in screen
  menu.manager.GoogleSingIn();
  w.world.runFrames(20);
  EXPECT_EQ(menu.shown(), kSignedOut);
  // The reply changes the flag outside a frame, so the buttons still show the old state until the
  // next step.
  ASSERT_TRUE(w.games->replyInteractive(true));
  EXPECT_EQ(menu.shown(), kSignedOut);
  w.world.step();
  EXPECT_EQ(menu.shown(), kSignedIn);

  // Holding the sign-out keeps it pending: three frames pass with the signed-in buttons, and they
  // change on the step after completeSignOut.
  w.games->holdSignOut = true;
  menu.manager.GoogleSingOut();
  w.world.runFrames(3);
  EXPECT_EQ(menu.shown(), kSignedIn);
  ASSERT_TRUE(w.games->completeSignOut());
  w.world.step();
  EXPECT_EQ(menu.shown(), kSignedOut);
}

TEST(ManagerGoogle, HandlersForwardToTheClient) {
  ServicesWorld w;
  w.addClient();
  Menu menu{w};
  w.world.step();
  menu.manager.GoogleSingIn();
  EXPECT_EQ(w.games->signIns.size(), 1u);  // the silent one succeeded
  menu.manager.GoogleSingScore("ignored");
  menu.manager.GoogleSingLogros();
  EXPECT_EQ(w.games->screensStarted,
            (std::vector<GamesScreenKind>{GamesScreenKind::AllLeaderboards, GamesScreenKind::Achievements}));
  menu.manager.GoogleSingOut();
  EXPECT_EQ(w.games->signOutClients.size(), 1u);
}

}  // namespace
}  // namespace asedio::test
