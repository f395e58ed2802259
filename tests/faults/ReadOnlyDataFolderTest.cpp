// A data folder the game may not write: the match still plays, and nothing is saved.
//
// The settings saved earlier still apply, the settings file keeps every byte, and the log says so once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "faults/FaultFolder.h"
#include "frontend/SettingGame.h"
#include "horde/MovimientoZombi.h"
#include "match/GameManager.h"
#include "platform/prefs/PrefsStore.h"
#include "player/PlayerHealth.h"

namespace asedio::test {
namespace {

// Root ignores permission bits; the test takes an ordinary user's identity for the run (it keeps the
// saved set-user-ID, so it can come back) and gives it back at the end.
class AsOrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;
  AsOrdinaryUser() {
    if (geteuid() != 0) return;
    switched_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    failed_ = !switched_;
  }
  ~AsOrdinaryUser() {
    if (switched_) {
      [[maybe_unused]] const int a = seteuid(0);
      [[maybe_unused]] const int b = setegid(0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
  // Running as root and unable to drop the identity: permissions cannot be tested here.
  bool failed() const { return failed_; }

 private:
  bool switched_ = false;
  bool failed_ = false;
};

struct ReadOnlyCase {
  const char* name;
  bool earlierSettings;    // a previous run saved Sensivility 7
  bool fileReadOnlyToo;    // prefs.db is read-only too; otherwise anyone may write it, only the folder is closed
};
void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class ReadOnlyDataFolder : public FaultFolderTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyDataFolder, TheMatchPlaysAndNothingIsSavedWithOneMessage) {
  const ReadOnlyCase& c = GetParam();
  if (c.earlierSettings) {
    Log log;
    PrefsStore earlier = PrefsStore::open(dataDir(), log);
    earlier.setFloat("Sensivility", 7.f);
    ASSERT_TRUE(earlier.save());
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(prefsFile(), c.fileReadOnlyToo ? readable : readable | writable);
  }
  const std::string before = c.earlierSettings ? fileBytes(prefsFile()) : "";
  fs::permissions(dataDir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  AsOrdinaryUser user;
  if (user.failed()) GTEST_SKIP() << "running as root and cannot take another identity, so folder permissions do not apply";
  ASSERT_EQ(faccessat(AT_FDCWD, dataDir().c_str(), W_OK, AT_EACCESS), -1) << "the data folder should not be writable now";

  World& world = startGame(3);
  ASSERT_TRUE(world.loadSceneNow(kSceneCuartel));
  world.runFrames(60 * 30);
  GameManager* game = world.findFirst<GameManager>(true);
  ASSERT_NE(game, nullptr);
  EXPECT_GE(world.time().timeAsDouble(), 29.0) << "the match runs";
  EXPECT_FALSE(world.findAll<MovimientoZombi>().empty()) << "the first wave is on its way";
  ASSERT_TRUE(world.findFirst<PlayerHealth>(true)->IsLive());
  ASSERT_TRUE(SettingGame::instanceSetting);
  EXPECT_EQ(SettingGame::instanceSetting->GetSensivility(), c.earlierSettings ? 7.f : 10.f)
      << "the saved settings still apply";

  // The settings screen's save, then quitting (which saves again).
  SettingGame::instanceSetting->SetSensivility(2.f);
  SettingGame::instanceSetting->salvaDatos();
  world.runFrames(2);
  endGame();

  EXPECT_EQ(fileBytes(prefsFile()), before) << "nothing reached the settings file";
  EXPECT_EQ(complaints("prefs").size(), 1u) << "one message about the settings:" << everyComplaint();
  EXPECT_EQ(complaints(prefsFile().string()).size(), 1u) << everyComplaint();
  // The other users of the folder (scores, analytics) may say so too, but nobody says it every frame.
  const std::vector<std::string> all = complaints("");
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << everyComplaint();
  EXPECT_EQ(complaints(dataDir().string()).size(), all.size()) << "every complaint is about the folder:" << everyComplaint();
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyDataFolder,
                         ::testing::Values(ReadOnlyCase{"FirstRun", false, false},
                                           ReadOnlyCase{"EarlierSettings", true, false},
                                           ReadOnlyCase{"EarlierSettingsFileReadOnly", true, true}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asedio::test
