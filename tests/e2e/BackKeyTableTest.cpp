// One Back press in every state of the menu and the match, and what is on top afterwards: an open
// panel closes as its own close control would, and only a bare menu or a bare match opens something.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/hud/BlackMarketHud.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/ShopHud.h"
#include "e2e/MatchWorld.h"
#include "frontend/MenuRig.h"
#include "match/Score.h"
#include "shops/TiendaEspecial.h"
#include "platform/input/Input.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"
#include "services/SocialGooglePlay.h"

namespace asedio::test {
namespace {

void backKeyTablePress(World& world) {
  world.input().pressKey(Key::Back);
  world.step();
  world.input().releaseKey(Key::Back);
  world.step();
}

void backKeyTableSteps(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.step();
}

// The panel a player sees and touches in the middle of the screen: the first of `panels` at or
// above what lies there, or "" when none of them does (the bare match).
std::string backKeyTableOnTop(World& world, const std::vector<std::string>& panels) {
  world.step();  // the pointer's view of the UI is the one of a drawn frame
  Graphic* hit = world.system<UiSystem>().hitTest(world.system<UiSystem>().screenSize() * 0.5f);
  for (SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent()) {
    for (const std::string& name : panels) {
      if (o->name == name) return name;
    }
  }
  return "";
}

const std::vector<std::string> kBackKeyMenuPanels{
    menu_names::kHudSalir, menu_names::kHudMensaje, menu_names::kSettings, menu_names::kEscenas,
    menu_names::kInicio,   "GamesSignInPanel",      "GamesAchievementsPanel", "GamesLeaderboardsPanel"};

struct BackKeyMenuCase {
  const char* state;
  bool window;  // only a run with a window asks on a panel before signing in
  std::function<void(MenuRig&)> open;
  const char* onTopBefore;
  const char* onTopAfter;
};

void backKeySignIn(MenuRig& rig) {
  rig.press(menu_names::kSingIn);
  backKeyTableSteps(rig.world, 3);
}

TEST(BackKeyTable, InTheMenuBackClosesWhatIsOnTopAndOnlyTheBareMenuAsksToLeave) {
  const BackKeyMenuCase cases[] = {
      {"bare menu", false, [](MenuRig&) {}, menu_names::kInicio, menu_names::kHudSalir},
      {"exit confirmation", false, [](MenuRig& r) { r.press(menu_names::kBotonSalir); }, menu_names::kHudSalir,
       menu_names::kInicio},
      {"help", false, [](MenuRig& r) { r.press(menu_names::kBotonInfo); }, menu_names::kHudMensaje,
       menu_names::kInicio},
      // As its ACEPTAR: the settings are saved and the map choice follows.
      {"settings", false, [](MenuRig& r) { r.press(menu_names::kBotonAjustes); }, menu_names::kSettings,
       menu_names::kEscenas},
      {"map choice", false, [](MenuRig& r) { r.press(menu_names::kBotonJugar); }, menu_names::kEscenas,
       menu_names::kInicio},
      {"achievements", false,
       [](MenuRig& r) {
         backKeySignIn(r);
         r.press(menu_names::kLogros);
         backKeyTableSteps(r.world, 3);
       },
       "GamesAchievementsPanel", menu_names::kInicio},
      {"leaderboards", false,
       [](MenuRig& r) {
         backKeySignIn(r);
         r.press(menu_names::kObScore);
         backKeyTableSteps(r.world, 3);
       },
       "GamesLeaderboardsPanel", menu_names::kInicio},
      {"sign-in panel", true, backKeySignIn, "GamesSignInPanel", menu_names::kInicio},
  };
  for (const BackKeyMenuCase& c : cases) {
    SCOPED_TRACE(c.state);
    WorldConfig config;
    config.headless = !c.window;
    MenuRig rig(config);
    c.open(rig);
    ASSERT_EQ(backKeyTableOnTop(rig.world, kBackKeyMenuPanels), c.onTopBefore);
    backKeyTablePress(rig.world);
    EXPECT_EQ(backKeyTableOnTop(rig.world, kBackKeyMenuPanels), c.onTopAfter);
    // One thing a press: what closed did not open the exit confirmation as well.
    if (std::string(c.onTopAfter) != menu_names::kHudSalir) {
      EXPECT_FALSE(rig.shown(menu_names::kHudSalir));
    }
    EXPECT_FALSE(rig.world.quitRequested());
  }
}

TEST(BackKeyTable, TheSignInPanelClosedByBackIsACancelledSignIn) {
  WorldConfig config;
  config.headless = false;
  MenuRig rig(config);
  backKeySignIn(rig);
  ASSERT_NE(rig.world.findObject("GamesSignInPanel"), nullptr);
  backKeyTablePress(rig.world);
  backKeyTableSteps(rig.world, 2);
  ASSERT_TRUE(SocialGooglePlay::instanceSocialGooglePlay);
  EXPECT_FALSE(SocialGooglePlay::instanceSocialGooglePlay->IsPlayerConnect());
  EXPECT_TRUE(rig.shown(menu_names::kSingIn));
}

struct BackKeyMatchCase {
  const char* state;
  std::function<void(MatchWorld&)> open;
  const char* onTopBefore;  // "" for the bare match
  const char* onTopAfter;
  bool pausedAfter;
  bool shopOpenAfter = false;
};

void backKeyOpenPauseMenu(MatchWorld& m) { backKeyTablePress(m.world); }

void backKeyReachTheResults(MatchWorld& m) {
  ASSERT_TRUE(m.runUntil([&] {
    m.health().damange(m.health().live);
    return !m.health().IsLive();
  }, 10.f));
  ASSERT_TRUE(m.runUntil([&] {
    Score* score = m.world.findFirst<Score>();
    return score && score->GetActive();
  }, 20.f));
}

TEST(BackKeyTable, InAMatchBackClosesThePanelOnTopAndOnlyTheBareMatchPauses) {
  const BackKeyMatchCase cases[] = {
      {"bare match", [](MatchWorld&) {}, "", pause_names::kHudPaused, true},
      // As the shop's X: hidden, and the match runs again.
      {"weapon shop", [](MatchWorld& m) { m.game().ActiveTienda(); }, shop_names::kPanel, "", false},
      {"black market", [](MatchWorld& m) { m.game().ActiveTiendaEspecial(); }, black_market_names::kPanel, "",
       false},
      // The X does nothing while a money prize is on screen, and neither does Back.
      {"weapon shop with a money prize on screen",
       [](MatchWorld& m) {
         m.game().ActiveTienda();
         m.game().BotonSalirActivo = false;
         m.game().ActivaPanelIUAnimation();
       },
       "prize", "prize", true, true},
      // The X is greyed out from the draw's first frame until its prize animation ends.
      {"black market during its draw",
       [](MatchWorld& m) {
         m.game().ActiveTiendaEspecial();
         m.game().controlTiendaEspecial->StateTiendaEspecial(TiendaEspecial::state::solteo);
         backKeyTableSteps(m.world, 2);
       },
       black_market_names::kPanel, black_market_names::kPanel, true, true},
      // Back changes nothing while the pause menu is up.
      {"pause menu", backKeyOpenPauseMenu, pause_names::kHudPaused, pause_names::kHudPaused, true},
      {"pause menu with its quit confirmation",
       [](MatchWorld& m) {
         backKeyOpenPauseMenu(m);
         pressPanelButton(m.world, *m.game().hudPaused, pause_names::kButtonSalir);
       },
       pause_names::kHudMensajeQuit, pause_names::kHudPaused, true},
      // As the rules have it: every row at once, and the pause menu over the results.
      {"results", backKeyReachTheResults, match_names::kPanelScore, pause_names::kHudPaused, true},
  };
  for (const BackKeyMatchCase& c : cases) {
    SCOPED_TRACE(c.state);
    MatchWorld m;
    backKeyTableSteps(m.world, 5);
    c.open(m);
    GameManager& hub = m.game();
    const std::vector<std::string> panels{hub.hudMensajeQuit->name,     hub.hudPaused->name, match_names::kPanelScore,
                                          hub.panelUIPrize->name,       hub.HudTiendaEspecial->name,
                                          hub.HudTienda->name};
    auto named = [&](const char* panel) { return std::string(panel) == "prize" ? hub.panelUIPrize->name : panel; };
    const bool resultsUp = hub.scoreGame && hub.scoreGame->GetActive();
    ASSERT_EQ(backKeyTableOnTop(m.world, panels), named(c.onTopBefore));
    backKeyTablePress(m.world);
    EXPECT_EQ(backKeyTableOnTop(m.world, panels), named(c.onTopAfter));
    EXPECT_EQ(hub.IsPausedGame(), c.pausedAfter);
    EXPECT_EQ(hub.HudTienda->activeSelf() || hub.HudTiendaEspecial->activeSelf(), c.shopOpenAfter);
    EXPECT_FALSE(hub.hudMensajeQuit->activeSelf());
    if (resultsUp) {
      EXPECT_TRUE(m.world.findObject(match_names::kPanelScore)->activeInHierarchy());
    }
    EXPECT_FALSE(m.world.quitRequested());
  }
}

}  // namespace
}  // namespace asedio::test
