// Opening web pages: which addresses are accepted, what xdg-open is handed, and that headless
// worlds only log.
#include "platform/core/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace asedio::test {
namespace {

// Checks openUrl from the address to the launch, with a fake launcher in place of a real browser
// start. The launcher belongs to the world's UrlOpener and has to be set before openUrl runs. With
// a window, an accepted address reaches the launcher and its result decides the return value; a
// refused one stops earlier and is logged. A headless world accepts and logs the address without
// calling the launcher.
WorldConfig withWindow() {
  WorldConfig config;
  config.headless = false;
  return config;
}

TEST(UrlOpener, OnlyWebAddressesWithAHostAndNoBlanksAreAccepted) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://asedio.example/privacidad", true},
      {"http://a", true},
      {"https://a.example/p?q=1&r=2#x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://a.example", false},
      {"HTTPS://a.example", false},
      {"https://", false},
      {"https:///path", false},
      {"https://a.example/ b", false},
      {"https://a.example\n--help", false},
      {"-https://a.example", false},
      {"", false},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.url);
    // A new world for each case keeps accepted() free of addresses from earlier rows.
    World world(withWindow());
    std::vector<std::vector<std::string>> launched;
    world.system<UrlOpener>().setLauncher([&](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
    LogCapture logged(world.log());
    EXPECT_EQ(openUrl(world, c.url), c.accepted);
    if (c.accepted) {
      // ASSERT leaves the test on a mismatch, so launched[0] is never read from an empty list.
      ASSERT_EQ(launched.size(), 1u);
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url})) << "the address is one argument";
    } else {
      EXPECT_TRUE(launched.empty());
      EXPECT_TRUE(world.system<UrlOpener>().accepted().empty());
      EXPECT_TRUE(logged.containsPart("refused")) << "a refusal says so";
    }
  }
}

TEST(UrlOpener, AHeadlessWorldLogsTheAddressAndStartsNothing) {
  World world;  // headless by default
  int launches = 0;
  world.system<UrlOpener>().setLauncher([&](const std::vector<std::string>&) {
    ++launches;
    return true;
  });
  LogCapture logged(world.log());
  // True means the address was accepted, not that a browser started.
  EXPECT_TRUE(openUrl(world, "https://asedio.example/privacidad"));
  EXPECT_EQ(launches, 0);
  EXPECT_TRUE(logged.containsPart("https://asedio.example/privacidad"));
  EXPECT_EQ(world.system<UrlOpener>().accepted(), std::vector<std::string>{"https://asedio.example/privacidad"});
}

TEST(UrlOpener, ABrowserThatCannotBeStartedIsAnError) {
  World world(withWindow());
  // The address is valid, so the false result below can only come from this failed launch.
  world.system<UrlOpener>().setLauncher([](const std::vector<std::string>&) { return false; });
  LogCapture logged(world.log());
  EXPECT_FALSE(openUrl(world, "https://asedio.example"));
  EXPECT_EQ(logged.errorCount(), 1);
}

}  // namespace
}  // namespace asedio::test
