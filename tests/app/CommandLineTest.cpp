// The command line: flags, bad values, and the headless report.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

namespace asedio {
namespace {

ParseResult parse(std::vector<const char*> args, std::string* out = nullptr, std::string* err = nullptr) {
  args.insert(args.begin(), "asedio");
  std::string o, e;
  ParseResult r = parseCommandLine(static_cast<int>(args.size()), args.data(), o, e);
  if (out) *out = o;
  if (err) *err = e;
  return r;
}

TEST(CommandLine, ReadsEveryFlag) {
  ParseResult r = parse({"--headless", "--map", "cuartel", "--seed", "42", "--max-game-seconds", "10", "--report", "json",
                         "--data-dir", "/tmp/x", "--bot"});
  ASSERT_FALSE(r.exitCode);
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.bot);
  EXPECT_EQ(r.options.map, "Cuartel");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.maxGameSeconds, 10.0);
  EXPECT_EQ(r.options.report, ReportFormat::Json);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
}

TEST(CommandLine, BadInputExitsTwoWithOneLineNamingIt) {
  struct Case {
    std::vector<const char*> args;
    const char* named;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--seed", "abc"}, "abc"},
      {{"--report", "xml"}, "xml"},
      {{"--map", "Madrid"}, "Madrid"},
      {{"--max-game-seconds", "-3"}, "-3"},
      {{"--windowed", "--fullscreen"}, "--fullscreen"},
  };
  for (const Case& c : cases) {
    std::string err;
    ParseResult r = parse(c.args, nullptr, &err);
    ASSERT_TRUE(r.exitCode) << c.named;
    EXPECT_EQ(*r.exitCode, 2) << c.named;
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(CommandLine, HelpAndVersionExitZero) {
  std::string out;
  EXPECT_EQ(parse({"--help"}, &out).exitCode, 0);
  EXPECT_NE(out.find("--headless"), std::string::npos);
  EXPECT_EQ(parse({"--version"}, &out).exitCode, 0);
  EXPECT_EQ(out.rfind("asedio ", 0), 0u);
}

TEST(HeadlessRun, TenGameSecondsAreSixHundredFramesAndTheReportIsReproducible) {
  // Ten seconds end before the first zombie reaches the player.
  Options options;
  options.headless = true;
  options.maxGameSeconds = 10.0;
  options.dataDir = (std::filesystem::temp_directory_path() / "asedio-headless-test").string();
  MatchReport report = runHeadless(options, testGameMaps());
  auto json = nlohmann::json::parse(reportJson(report));
  EXPECT_EQ(json["frames"], 600);
  EXPECT_EQ(json["game_seconds"], 10.0);
  EXPECT_EQ(json["end"], "time_limit");
  for (const char* key : {"map", "seed", "waves", "kills", "money", "score", "total"}) EXPECT_TRUE(json.contains(key)) << key;
  EXPECT_EQ(reportJson(runHeadless(options, testGameMaps())), reportJson(report));
  std::filesystem::remove_all(options.dataDir);
}

}  // namespace
}  // namespace asedio
