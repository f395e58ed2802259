// A replay file that is damaged, of another build or of other data is refused with its reason, and
// one that re-plays otherwise than recorded says at which second it parted.
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/ReplayFile.h"
#include "session/ReplayRun.h"
#include "session/ReplayTestSupport.h"

namespace asedio {
namespace {

class ReplayRefusal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    maps_ = new GameMaps(*loadGameMaps(error));
    data_ = new test::TempDataFolder("replay-refusal");
    recorded_ = new test::RecordedMatch(test::recordBotMatch(*maps_, *data_, "Pueblo", "regular", 8.0));
    bytes_ = new std::string(test::readBytes(recorded_->file));
  }
  static void TearDownTestSuite() {
    delete bytes_;
    delete recorded_;
    delete data_;
    delete maps_;
  }

  // The error loading `bytes` from a file gives.
  static std::string refusalOf(const std::string& bytes) {
    const std::filesystem::path file = *data_ / "damaged.replay";
    test::writeBytes(file, bytes);
    ReplayLoad load = loadReplay(file, *maps_);
    EXPECT_FALSE(load.replay) << "a damaged replay was accepted";
    return load.error;
  }
  static Replay decoded() { return *decodeReplay(*bytes_, "recorded").replay; }

  static inline GameMaps* maps_ = nullptr;
  static inline test::TempDataFolder* data_ = nullptr;
  static inline test::RecordedMatch* recorded_ = nullptr;
  static inline std::string* bytes_ = nullptr;
};

TEST_F(ReplayRefusal, TheRecordedFileLoadsAndReplaysAsRecorded) {
  ReplayLoad load = loadReplay(recorded_->file, *maps_);
  ASSERT_TRUE(load.replay) << load.error;
  const ReplayResult result = replayHeadless(*load.replay, *maps_);
  EXPECT_EQ(result.exitCode, 0) << result.error;
  EXPECT_EQ(reportJson(result.report), reportJson(recorded_->report));
}

TEST_F(ReplayRefusal, EveryKindOfDamageIsRefusedWithItsReason) {
  std::string flipped = *bytes_;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
  std::string version = *bytes_;
  version[8] = 9;  // the format version follows the eight bytes of the magic
  Replay otherBuild = decoded();
  otherBuild.header.build = "0.0.1";
  Replay otherData = decoded();
  otherData.header.dataHash ^= 1;
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"truncated", bytes_->substr(0, bytes_->size() - 7), "cut short"},
      {"one byte changed", flipped, "checksum"},
      {"another build", encodeReplay(otherBuild), "recorded by asedio 0.0.1"},
      {"other data", encodeReplay(otherData), "other game data"},
      {"a wrong version", version, "version 9"},
      {"oversized", *bytes_ + std::string(kReplayMaxFileBytes, '\0'), "MB"},
      {"not a replay", "{\"map\": \"Pueblo\"}", "not a replay"},
  };
  for (const auto& c : cases) {
    const std::string error = refusalOf(c.bytes);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find("damaged.replay"), std::string::npos) << c.what << " does not name the file: " << error;
  }
}

TEST_F(ReplayRefusal, AReplayThatPartsFromTheRecordingSaysWhen) {
  Replay changed = decoded();
  ASSERT_GT(changed.outcome.secondHashes.size(), 4u);
  // The player turns a little further, 3.5 s of frames in, than the recording says (a pause may hold
  // game time still for some of them, so the second it shows in is not known to the frame).
  const std::size_t frame = 3 * 60 + 30;
  ASSERT_LT(frame, changed.frames.size());
  JournalEntry turn = JournalEntry::named(JournalKind::DeviceAxis, "Mouse X");
  turn.x = 7.5f;
  changed.frames[frame].entries.push_back(turn);
  const ReplayResult result = replayHeadless(changed, *maps_);
  EXPECT_EQ(result.exitCode, kReplayParted);
  const std::string said = "parted from the recorded one at game second ";
  const std::size_t at = result.error.find(said);
  ASSERT_NE(at, std::string::npos) << result.error;
  const int second = std::stoi(result.error.substr(at + said.size()));
  EXPECT_GE(second, 1);
  EXPECT_LE(second, 4) << "the turn came after the fourth second's frames";
}

}  // namespace
}  // namespace asedio
