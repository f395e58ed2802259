// Which games server a run talks to: the command line's over the stored preference, a stored one
// that is not a URL ignored with a warning, and none at all leaving the offline service in place.
#include "app/ServicesSetup.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/OfflineGameServices.h"
#include "platform/providers/OnlineGameServices.h"
#include "platform/providers/Providers.h"
#include "support/FakeHttpClient.h"

namespace asedio {
namespace {

TEST(ServicesSetup, TheCommandLinesServerOverridesTheStoredOneAndABadStoredOneIsIgnored) {
  struct Case {
    std::optional<std::string> flag;
    const char* stored;
    const char* chosen;
    bool warned;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "", "", false},
      {std::nullopt, "http://127.0.0.1:9000", "http://127.0.0.1:9000", false},
      {"http://127.0.0.1:8000", "http://127.0.0.1:9000", "http://127.0.0.1:8000", false},
      {"http://127.0.0.1:8000", "", "http://127.0.0.1:8000", false},
      {std::nullopt, "gopher://old", "", true},
  };
  for (const Case& c : cases) {
    World world;
    int warnings = 0;
    world.log().addSink([&warnings](const LogLine& line) { warnings += line.level == LogLevel::Warning; });
    if (*c.stored) world.prefs().setString(kServiciosUrlPref, c.stored);
    Options options;
    options.services = c.flag;
    EXPECT_EQ(servicesUrlFor(options, world), c.chosen) << c.stored;
    EXPECT_EQ(warnings > 0, c.warned) << c.stored;
  }
}

TEST(ServicesSetup, GoingOnlinePutsTheOnlineServiceInPlaceAndHandsKeptReplaysToIt) {
  World world;
  EXPECT_NE(dynamic_cast<OfflineGameServices*>(&world.system<Providers>().gameServices()), nullptr);
  auto kept = submitKeptReplays(world);
  kept("/nowhere/offline.replay");  // offline: nothing to hand it to, and nothing breaks

  goOnline(world, "http://127.0.0.1:9", std::make_unique<FakeHttpClient>());
  Providers& providers = world.system<Providers>();
  ASSERT_NE(providers.online(), nullptr);
  EXPECT_EQ(providers.online()->server(), "http://127.0.0.1:9");
  EXPECT_NE(dynamic_cast<OnlineGameServices*>(&providers.gameServices()), nullptr);
  kept("/tmp/a.replay");
  ASSERT_EQ(providers.online()->submissions().size(), 1u);
  EXPECT_EQ(providers.online()->submissions()[0].file, "/tmp/a.replay");  // no data folder: the replay itself
}

}  // namespace
}  // namespace asedio
