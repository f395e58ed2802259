// The analytics log in the data folder: lines appended to a real file only; a link, a FIFO or a
// full disk costs the events one warning, never a hang or a write somewhere else.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/providers/Analytics.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int warnings(const LogCapture& capture) {
  int n = 0;
  for (const LogLine& line : capture.lines()) n += line.level == LogLevel::Warning ? 1 : 0;
  return n;
}

TEST(OfflineAnalytics, AppendsOneJsonLinePerEvent) {
  test::TempDataFolder data("analytics");
  Log log;
  OfflineAnalytics analytics(data.path() / "analytics.jsonl", log);
  analytics.levelStart("Pueblo", 1);
  analytics.levelComplete("Pueblo", 4);
  EXPECT_EQ(contents(data.path() / "analytics.jsonl"),
            "{\"event\":\"level_start\",\"level\":\"Pueblo\",\"number\":1}\n"
            "{\"event\":\"level_complete\",\"level\":\"Pueblo\",\"number\":4}\n");
}

TEST(OfflineAnalytics, ALinkOrAFifoInItsPlaceIsRefusedWithOneWarning) {
  test::TempDataFolder data("analytics");
  const fs::path elsewhere = data.path() / "elsewhere.txt";
  std::ofstream(elsewhere) << "keep\n";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"link to a file", [&](const fs::path& f) { fs::create_symlink(elsewhere, f); }},
      {"dangling link", [&](const fs::path& f) { fs::create_symlink(data.path() / "nowhere", f); }},
      {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = data.path() / (std::string(c.what) + ".jsonl");
    c.plant(file);
    Log log;
    LogCapture capture(log);
    OfflineAnalytics analytics(file, log);
    analytics.levelStart("Cuartel", 1);  // a FIFO nobody reads would hang here
    analytics.levelComplete("Cuartel", 2);
    EXPECT_EQ(warnings(capture), 1) << "one warning, not one per event";
  }
  EXPECT_EQ(contents(elsewhere), "keep\n");
  EXPECT_FALSE(fs::exists(data.path() / "nowhere")) << "nothing created through a dangling link";
}

}  // namespace
}  // namespace asedio
