// The command line: flags, bad values, and the headless report.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

// Puts a program name in front, as argv has one, and collects both output texts locally, so a test
// passes a pointer only for the text it wants to look at.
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
                         "--data-dir", "/tmp/x", "--bot", "--difficulty", "dificil"});
  // exitCode is an optional that stays empty when the program should go on, so the options are
  // looked at only after this holds.
  ASSERT_FALSE(r.exitCode);
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.bot);
  // Typed in lower case above, the map comes back with its capital.
  EXPECT_EQ(r.options.map, "Cuartel");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.maxGameSeconds, 10.0);
  EXPECT_EQ(r.options.report, ReportFormat::Json);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.difficulty, "dificil");
}

TEST(CommandLine, TheThreeDifficultiesAreAcceptedAndNoneMeansTheMenusChoice) {
  for (const char* d : {"facil", "normal", "dificil"}) {
    ParseResult r = parse({"--difficulty", d});
    ASSERT_FALSE(r.exitCode) << d;
    EXPECT_EQ(r.options.difficulty, d);
  }
  // An absent flag stays distinct from "normal", so the caller can tell a choice from no choice.
  EXPECT_EQ(parse({}).options.difficulty, std::nullopt);
}

TEST(CommandLine, BadInputExitsTwoWithOneLineNamingIt) {
  struct Case {
    std::vector<const char*> args;
    // A piece of text the error message must contain. Where it includes quote marks, the message
    // must show the value between quotes.
    const char* named;
  };
  // Several of these are well-formed numbers that a plain conversion would take:
  // 99999999999999999999 is above the largest 64-bit value, 18446744073709551615, while 1e300 and
  // 1e-300 are ordinary doubles. Refusing them takes a range check as well as a syntax check.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--seed", "abc"}, "abc"},
      {{"--report", "xml"}, "xml"},
      {{"--map", "Madrid"}, "Madrid"},
      {{"--max-game-seconds", "-3"}, "-3"},
      {{"--windowed", "--fullscreen"}, "--fullscreen"},
      // Numbers that do not mean what they seem are refused, not wrapped round or played as 0 frames.
      {{"--seed", "-1"}, "\"-1\""},
      {{"--seed", "99999999999999999999"}, "\"99999999999999999999\""},
      {{"--seed", ""}, "--seed"},
      {{"--seed", " 7"}, "\" 7\""},
      {{"--max-game-seconds", "nan"}, "\"nan\""},
      {{"--max-game-seconds", "1e300"}, "\"1e300\""},
      {{"--max-game-seconds", "1e-300"}, "\"1e-300\""},
      {{"--max-game-seconds", "inf"}, "\"inf\""},
      {{"--max-game-seconds", "0"}, "\"0\""},
      {{"--data-dir", ""}, "--data-dir"},
      // The words as the command line spells them: no accents, no capitals, no other level.
      {{"--difficulty", "extrema"}, "extrema"},
      {{"--difficulty", "DIFÍCIL"}, "DIFÍCIL"},
      {{"--difficulty", ""}, "--difficulty"},
  };
  for (const Case& c : cases) {
    std::string err;
    ParseResult r = parse(c.args, nullptr, &err);
    // Must be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(r.exitCode) << c.named;
    EXPECT_EQ(*r.exitCode, 2) << c.named;
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    // One newline in the whole text means a single, finished line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(CommandLine, ServicesTakesAnHttpUrlAndRefusesAnyOtherWithOneLineAndExitTwo) {
  EXPECT_FALSE(parse({}).options.services) << "no server unless one is named";
  // Covers a port, a closing slash, a path and both schemes. The address is expected back exactly
  // as typed, slash included.
  for (const char* good : {"http://127.0.0.1:8080", "https://asedio.example/", "http://localhost:9/base"}) {
    ParseResult r = parse({"--services", good});
    EXPECT_EQ(r.exitCode, std::nullopt) << good;
    EXPECT_EQ(r.options.services, std::string(good));
  }
  // Other schemes, a missing scheme, a missing host and a space inside the host each have to fail.
  for (const char* bad : {"ftp://127.0.0.1", "127.0.0.1:8080", "http://", "http:///x", "file:///etc/passwd",
                          "http://a b", ""}) {
    std::string err;
    ParseResult r = parse({"--services", bad}, nullptr, &err);
    ASSERT_TRUE(r.exitCode) << bad;
    EXPECT_EQ(*r.exitCode, 2) << bad;
    // Looks for the flag's name, unlike the cases above, which mostly look for the value.
    EXPECT_NE(err.find("--services"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// The seed is 2^64 - 1, which a parser going through a signed 64-bit integer or a double could not
// return exactly.
TEST(CommandLine, TheLargestSeedAndTheLimitsOfGameTimeAreAccepted) {
  ParseResult r = parse({"--seed", "18446744073709551615", "--max-game-seconds", "0.1"});
  ASSERT_FALSE(r.exitCode);
  EXPECT_EQ(r.options.seed, 18446744073709551615u);
  // Zero is a valid seed, although zero game seconds are refused.
  EXPECT_EQ(parse({"--seed", "0", "--max-game-seconds", "1000000"}).exitCode, std::nullopt);
}

TEST(CommandLine, WhatWasTypedIsEchoedShortAndWithoutTerminalControls) {
  const std::string longFlag = "--" + std::string(100000, 'x');
  const std::string escapeMap = "Ma\x1b[2Jdrid";
  // Three ways for typed text to reach the message: an unknown flag of 100002 characters, a bad
  // value after --map, and a stray word holding an escape sequence.
  for (const std::string& arg : {longFlag, std::string("--map"), escapeMap}) {
    std::vector<const char*> args{arg.c_str()};
    // The value also holds a newline, which would split the message in two if echoed as it stands;
    // the newline count below catches that.
    if (arg == "--map") args.push_back("Ma\x1b[2Jdrid\nX");
    std::string err;
    ParseResult r = parse(args, nullptr, &err);
    // Only the first 20 characters go into the failure text, so a failing long flag does not flood
    // the test log.
    ASSERT_EQ(r.exitCode, 2) << arg.substr(0, 20);
    EXPECT_LT(err.size(), 300u) << "a long value is shortened";
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(CommandLine, HelpAndVersionExitZero) {
  std::string out;
  EXPECT_EQ(parse({"--help"}, &out).exitCode, 0);
  EXPECT_NE(out.find("--headless"), std::string::npos);
  EXPECT_EQ(parse({"--version"}, &out).exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // text begins with "asedio ". parse replaces the earlier contents of out, so the help text is
  // gone by now.
  EXPECT_EQ(out.rfind("asedio ", 0), 0u);
}

// 600 frames for 10.0 game seconds fixes the step at 60 frames per game second.
TEST(HeadlessRun, TenGameSecondsAreSixHundredFramesAndTheReportIsReproducible) {
  // Ten seconds end before the first zombie reaches the player.
  Options options;
  options.headless = true;
  options.maxGameSeconds = 10.0;
  const test::TempDataFolder scratch("headless");
  options.dataDir = (scratch / "data").string();
  MatchReport report = runHeadless(options, testGameMaps());
  auto json = nlohmann::json::parse(reportJson(report));
  EXPECT_EQ(json["frames"], 600);
  EXPECT_EQ(json["game_seconds"], 10.0);
  EXPECT_EQ(json["end"], "time_limit");
  EXPECT_EQ(json["player_inside"], true);
  for (const char* key : {"map", "seed", "waves", "kills", "money", "score", "total"}) EXPECT_TRUE(json.contains(key)) << key;
  // Plays the match again with the same options and the same data folder, so whatever the first
  // run left there must not alter the outcome. Comparing the whole text also covers key order and
  // number formatting.
  EXPECT_EQ(reportJson(runHeadless(options, testGameMaps())), reportJson(report));
}

TEST(HeadlessRun, TheReportNamesTheDifficultyTheMatchWasPlayedAt) {
  Options options;
  options.headless = true;
  options.maxGameSeconds = 1.0;
  const test::TempDataFolder scratch("headless-difficulty");
  options.dataDir = (scratch / "data").string();
  // With no difficulty set in the options or the maps, the report must still name one.
  EXPECT_EQ(nlohmann::json::parse(reportJson(runHeadless(options, testGameMaps())))["difficulty"], "normal");
  GameMaps maps = testGameMaps();
  // The level is set on the maps and not through options.difficulty, so this checks that the
  // report follows what the match was given.
  maps.difficulty = Difficulty::Dificil;
  MatchReport report = runHeadless(options, maps);
  EXPECT_EQ(nlohmann::json::parse(reportJson(report))["difficulty"], "dificil");
  // The closing newline in the searched text makes sure nothing follows the level on its line.
  EXPECT_NE(reportText(report).find("difficulty:   dificil\n"), std::string::npos) << reportText(report);
}

}  // namespace
}  // namespace asedio
