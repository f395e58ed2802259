// Two copies of the game on one data folder: one saves its settings while the other has given its
// consent and won a special weapon meanwhile; neither loses what the other committed.
#include "faults/FaultFolder.h"
#include "frontend/SettingGame.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio::test {
namespace {

class TwoCopiesOneFolder : public FaultFolderTest {};

TEST_F(TwoCopiesOneFolder, ASettingsSaveKeepsWhatTheOtherCopyCommitted) {
  {  // an earlier run saved every setting
    World& earlier = startGame();
    ASSERT_TRUE(earlier.loadSceneNow(kSceneMenu));
    earlier.runFrames(3);
    SettingGame::instanceSetting->salvaDatos();
    endGame();
  }
  World& world = startGame();
  ASSERT_TRUE(world.loadSceneNow(kSceneMenu));
  world.runFrames(3);
  ASSERT_TRUE(SettingGame::instanceSetting);
  SettingGame& s = *SettingGame::instanceSetting;

  {
    Log otherLog;
    PrefsStore other = PrefsStore::open(dataDir(), otherLog);
    other.setInt("Privacidad", 1);
    other.setInt("ArmaEspecialDos", 1);
    other.setFloat("Volumen Music", -20.f);
    ASSERT_TRUE(other.save());
  }

  // This copy's settings screen closes with one change, then the player quits (which saves again).
  s.SetSensivility(4.5f);
  s.salvaDatos();
  world.runFrames(2);
  endGame();

  Log log;
  LogCapture capture(log);
  PrefsStore after = PrefsStore::open(dataDir(), log);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(after.getInt("Privacidad"), 1) << "the other copy's consent was lost";
  EXPECT_EQ(after.getInt("ArmaEspecialDos"), 1);
  EXPECT_EQ(after.getFloat("Volumen Music"), -20.f);
  EXPECT_EQ(after.getFloat("Sensivility"), 4.5f);
  EXPECT_EQ(after.getInt("TypeControl"), 1) << "this copy's own settings are saved";
  EXPECT_TRUE(complaints("prefs").empty()) << everyComplaint();
}

}  // namespace
}  // namespace asedio::test
