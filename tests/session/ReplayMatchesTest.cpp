// Whole bot matches recorded and re-played: the re-play gives the recorded report byte for byte on
// every map and at every skill, and a ten-minute match stays small.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "session/ReplayRun.h"
#include "session/ReplayTestSupport.h"
#include "support/UnderSanitizers.h"

namespace asedio {
namespace {

// The parameters are the map name and the bot's skill, in the order the suite at the end of this
// group supplies them.
class ReplayMatches : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(ReplayMatches, ReplayGivesTheRecordedReport) {
  // GTEST_SKIP returns from the test at once, so no maps are loaded and no match is recorded in a
  // sanitizer build.
  if (test::kUnderSanitizers) GTEST_SKIP() << "whole bot matches run in the soak under the sanitizers";
  const auto [map, skill] = GetParam();
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder data("replay-match");
  // Plays 240 seconds of game time at most and leaves both a replay file and the live report. The
  // file lies in the temporary folder, so `data` has to outlive the load below.
  const test::RecordedMatch recorded = test::recordBotMatch(*maps, data, map, skill, 240.0);
  ASSERT_FALSE(recorded.file.empty());

  ReplayLoad load = loadReplay(recorded.file, *maps);
  ASSERT_TRUE(load.replay) << load.error;
  // The std::string is needed because two character pointers cannot be added. For the expert the
  // header must read "bot:expert".
  EXPECT_EQ(load.replay->header.recordedBy, std::string("bot:") + skill);
  const ReplayResult replayed = replayHeadless(*load.replay, *maps);
  // Zero means that the re-play ran through and did not part from the recording. The error text,
  // printed on failure, tells which second it parted at.
  EXPECT_EQ(replayed.exitCode, 0) << replayed.error;
  EXPECT_EQ(reportJson(replayed.report), reportJson(recorded.report));
  EXPECT_EQ(reportText(replayed.report), reportText(recorded.report));
}

// Combine pairs each of the three maps with each of the three skills, which makes nine recorded
// matches.
INSTANTIATE_TEST_SUITE_P(ShippedMaps, ReplayMatches,
                         ::testing::Combine(::testing::Values("Pueblo", "Cuartel", "Cloacas"),
                                            ::testing::Values("novice", "regular", "expert")));

TEST(ReplayMatchesLong, TenMinutesOfAnExpertStayUnder200KilobytesAndReplayAsRecorded) {
  if (test::kUnderSanitizers) GTEST_SKIP() << "whole bot matches run in the soak under the sanitizers";
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder data("replay-long");
  const test::RecordedMatch recorded = test::recordBotMatch(*maps, data, "Pueblo", "expert", 600.0, 3);
  ASSERT_FALSE(recorded.file.empty());
  // A match that ended early would pass the size limit without proving anything, so the end reason
  // is checked first.
  EXPECT_EQ(recorded.report.end, "time_limit") << "the expert should live ten minutes for this to weigh a long match";
  // The limit is 204,800 bytes, about 341 bytes for each of the 600 seconds.
  EXPECT_LE(std::filesystem::file_size(recorded.file), 200u * 1024u);
  ReplayLoad load = loadReplay(recorded.file, *maps);
  ASSERT_TRUE(load.replay) << load.error;
  const ReplayResult replayed = replayHeadless(*load.replay, *maps);
  EXPECT_EQ(replayed.exitCode, 0) << replayed.error;
  EXPECT_EQ(reportJson(replayed.report), reportJson(recorded.report));
}

TEST(ReplayMatchesLong, AWholeMatchToThePlayersDeathReplaysAsRecorded) {
  if (test::kUnderSanitizers) GTEST_SKIP() << "whole bot matches run in the soak under the sanitizers";
  std::string error;
  auto maps = loadGameMaps(error);
  ASSERT_TRUE(maps) << error;
  const test::TempDataFolder data("replay-death");
  // The 3600 seconds are only an upper limit, meant to be long enough for the novice to die first.
  const test::RecordedMatch recorded = test::recordBotMatch(*maps, data, "Cloacas", "novice", 3600.0, 11);
  ASSERT_FALSE(recorded.file.empty());
  // This stops the test if the match ended some other way, since the re-play would then say
  // nothing about a death. The report compared at the end includes the end reason.
  ASSERT_EQ(recorded.report.end, "player_died");
  ReplayLoad load = loadReplay(recorded.file, *maps);
  ASSERT_TRUE(load.replay) << load.error;
  const ReplayResult replayed = replayHeadless(*load.replay, *maps);
  EXPECT_EQ(replayed.exitCode, 0) << replayed.error;
  EXPECT_EQ(reportJson(replayed.report), reportJson(recorded.report));
}

}  // namespace
}  // namespace asedio
