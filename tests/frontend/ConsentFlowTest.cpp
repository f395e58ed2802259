// The first scene on one data folder across runs: the notice until the player accepts, then
// straight to the menu; the run-long objects come along either way; the policy button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ConsentScene.h"
#include "content/GameScenes.h"
#include "content/MenuScene.h"
#include "frontend/PrivacyConfig.h"
#include "frontend/SettingGame.h"
#include "frontend/privacidad.h"
#include "platform/base/Log.h"
#include "platform/core/UrlOpener.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "services/AdsAdmob.h"
#include "services/SocialGooglePlay.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {


// Plays whole runs of the game from the consent scene on one data folder, where a run is one World
// built on that folder and destroyed before the next begins. startRun() builds the world and loads
// the scene; a test then steps frames, presses panel buttons and looks at the loaded scene and the
// notice. What passes from run to run is the preference store in the folder, above all the integer
// "Privacidad", where 1 skips the notice. Two tests open that store directly through PrefsStore,
// and one builds its worlds by hand to vary the configuration.
class ConsentFlow : public ::testing::Test {
 protected:
  void TearDown() override { world.reset(); }
  // A new run on the folder, in the consent scene.
  void startRun() {
    // The old world has to go first: a plain assignment would build the new one while the old one
    // lives, and the old one saves its store as it ends.
    world.reset();
    WorldConfig config;
    config.dataDir = dir;
    world = std::make_unique<World>(config);
    registerGameScenes(*world, testGameMaps());
    world->loadSceneNow(kSceneConsent);
  }
  // The lookup passes true because the notice must be found while hidden too: its result is
  // dereferenced unchecked, and the run after an acceptance expects false here.
  bool noticeShown() { return world->findObject(consent_names::kAviso, true)->activeInHierarchy(); }
  void expectOneOfEachRunObject() {
    EXPECT_EQ(world->findAll<SettingGame>(true).size(), 1u);
    EXPECT_EQ(world->findAll<AdsAdmob>(true).size(), 1u);
    EXPECT_EQ(world->findAll<SocialGooglePlay>(true).size(), 1u);
    EXPECT_TRUE(SettingGame::instanceSetting);
    EXPECT_TRUE(AdsAdmob::instanceAdsAdmob);
    EXPECT_TRUE(SocialGooglePlay::instanceSocialGooglePlay);
  }

  // One folder per test: ctest runs the tests of this fixture side by side.
  TempDataFolder scratch{"consent-flow"};
  // Members are built in this order and destroyed in reverse, so the path can come from scratch
  // and the world ends while its folder still exists.
  std::filesystem::path dir = scratch / "data";
  std::unique_ptr<World> world;
};

TEST_F(ConsentFlow, FirstRunShowsTheNoticeAcceptingOpensTheMenuAndTheNextRunSkipsIt) {
  startRun();
  world->runFrames(3);
  EXPECT_EQ(world->loadedSceneIndex(), kSceneConsent) << "the notice waits for the player";
  ASSERT_TRUE(noticeShown());

  {
    // The capture must end before the world it listens to does.
    LogCapture logged(world->log());
    pressPanelButton(*world, *world->findObject(consent_names::kCanvas), consent_names::kBotonAcepta);
    EXPECT_TRUE(logged.contains("Carga Escena"));
  }
  world->step();
  EXPECT_EQ(world->loadedSceneIndex(), kSceneMenu);
  expectOneOfEachRunObject();
  {
    // A second store opened on the folder while the world still runs shows what is on disk, not
    // what the world holds in memory. The default 9 tells a missing key from a stored 0.
    Log log;
    EXPECT_EQ(PrefsStore::open(dir, log).getInt("Privacidad", 9), 1) << "the consent is on disk at once";
  }

  startRun();
  // Checked before any frame runs, so the notice may not even flash up in a run that has the
  // consent.
  EXPECT_FALSE(noticeShown());
  world->step();
  EXPECT_EQ(world->loadedSceneIndex(), kSceneMenu) << "straight on after one frame";
  expectOneOfEachRunObject();
}

TEST_F(ConsentFlow, AStoredRefusalOrAValueOfAnotherTypeShowsTheNoticeAgain) {
  struct Case {
    const char* what;
    void (*store)(PrefsStore&);
  };
  const Case cases[] = {
      {"stored 0", [](PrefsStore& p) { p.setInt("Privacidad", 0); }},
      {"stored as a float", [](PrefsStore& p) { p.setFloat("Privacidad", 1.f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.reset();  // the last run saves its store as it ends
    {
      Log log;
      // Opened only after the old world has ended, whose own save could otherwise overwrite the
      // value stored here.
      PrefsStore prefs = PrefsStore::open(dir, log);
      c.store(prefs);
      ASSERT_TRUE(prefs.save());
    }
    startRun();
    // Two frames are enough to tell: with the consent stored, the menu is there after one.
    world->runFrames(2);
    EXPECT_EQ(world->loadedSceneIndex(), kSceneConsent);
    EXPECT_TRUE(noticeShown());
  }
}

TEST_F(ConsentFlow, ThePolicyButtonOpensThePageAndLeavesTheNoticeUp) {
  startRun();
  world->step();
  LogCapture logged(world->log());
  pressPanelButton(*world, *world->findObject(consent_names::kCanvas), consent_names::kBotonPolitica);
  world->runFrames(2);
  EXPECT_TRUE(logged.contains("abrir Url"));
  // Comparing the whole list also proves that one press asks for one page.
  EXPECT_EQ(world->system<UrlOpener>().accepted(), std::vector<std::string>{PrivacyConfig::privacyPolicyUrl});
  EXPECT_EQ(world->loadedSceneIndex(), kSceneConsent);
  EXPECT_TRUE(noticeShown());
  // Reading the policy is not an answer: with no key stored, the next run has to ask again.
  EXPECT_FALSE(world->prefs().hasKey("Privacidad"));
}

TEST_F(ConsentFlow, ThePolicyButtonWritesTheAddressOnTheNoticeEvenWhenNoBrowserStarts) {
  struct Case {
    const char* what;
    bool headless;
    bool browserStarts;
  };
  for (Case c : {Case{"no browser to start", false, false}, Case{"a browser", false, true},
                 Case{"headless", true, false}}) {
    SCOPED_TRACE(c.what);
    world.reset();
    WorldConfig config;
    config.dataDir = dir;
    // The configuration goes in when the world is built, so this loop can't use startRun(), which
    // leaves headless at its default.
    config.headless = c.headless;
    world = std::make_unique<World>(config);
    // The launcher stands in for starting a browser and returns whether one started.
    world->system<UrlOpener>().setLauncher([&](const std::vector<std::string>&) { return c.browserStarts; });
    registerGameScenes(*world, testGameMaps());
    world->loadSceneNow(kSceneConsent);
    world->step();
    ASSERT_FALSE(world->findObject(consent_names::kAvisoUrl, true)->activeInHierarchy())
        << "not before it is asked for";
    pressPanelButton(*world, *world->findObject(consent_names::kCanvas), consent_names::kBotonPolitica);
    EXPECT_TRUE(world->findObject(consent_names::kAvisoUrl, true)->activeInHierarchy());
    EXPECT_EQ(panelText(*world->findObject(consent_names::kAviso, true), consent_names::kTextoUrl),
              PrivacyConfig::privacyPolicyUrl);
    EXPECT_TRUE(noticeShown()) << "the player still has to accept";
  }
}

TEST_F(ConsentFlow, APolicyAddressThatIsNotAWebPageIsRefused) {
  startRun();
  world->step();
  // The handler's own address is replaced and MuestraUrl() called directly, since the button would
  // only ever offer the configured page.
  privacidad& handlers = *world->findFirst<privacidad>(true);
  handlers.urlPrivacidad = "file:///etc/passwd";
  LogCapture logged(world->log());
  handlers.MuestraUrl();
  EXPECT_TRUE(world->system<UrlOpener>().accepted().empty());
  EXPECT_TRUE(logged.containsPart("refused \"file:///etc/passwd\""));
  EXPECT_FALSE(world->findObject(consent_names::kAvisoUrl, true)->activeInHierarchy()) << "nor shown as one";
}

}  // namespace
}  // namespace asedio::test
