// Two copies of the game on one data folder: one saves its settings while the other has given its
// consent, won a special weapon or changed another setting meanwhile; neither loses what the other
// committed, whether the folder held the settings before or only the consent.
#include "faults/FaultFolder.h"
#include "frontend/SettingGame.h"
#include "platform/prefs/PrefsStore.h"

#include <cstring>

namespace asedio::test {
namespace {

// The settings every copy of the game reads with their defaults and writes back on every save.
struct Setting {
  const char* key;
  float defaultFloat;  // used when isFloat
  int defaultInt;
  bool isFloat;
};
constexpr Setting kSettings[] = {
    {"Volumen Sound", 0.f, 0, true},     {"Volumen Music", -11.f, 0, true}, {"Sensivility", 10.f, 0, true},
    {"invertAxis", 0.f, 1, false},       {"muteAll", 0.f, 0, false},        {"DualControl", 0.f, 1, false},
    {"ArmaEspecialUno", 0.f, 0, false},  {"ArmaEspecialDos", 0.f, 0, false}, {"ArmaEspecialTres", 0.f, 0, false},
    {"TypeControl", 0.f, 1, false},      {"AutoApuntado", 0.f, 1, false},
};

class TwoCopiesOneFolder : public FaultFolderTest {};

TEST_F(TwoCopiesOneFolder, ASettingsSaveKeepsWhatTheOtherCopyCommitted) {
  {  // an earlier run saved every setting
    Log quiet;
    PrefsStore earlier = PrefsStore::open(dataDir(), quiet);
    for (const Setting& s : kSettings) {
      if (s.isFloat) earlier.setFloat(s.key, s.defaultFloat);
      else earlier.setInt(s.key, s.defaultInt);
    }
    ASSERT_TRUE(earlier.save());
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

// Another copy of the game as its settings screen treats the store: every setting read with its
// default, then every one written back, one of them changed.
void otherCopySaves(const fs::path& dataDir, const char* changedKey, float changedTo) {
  Log otherLog;
  PrefsStore other = PrefsStore::open(dataDir, otherLog);
  for (const Setting& s : kSettings) {
    if (s.isFloat) other.setFloat(s.key, std::strcmp(s.key, changedKey) == 0 ? changedTo : other.getFloat(s.key, s.defaultFloat));
    else other.setInt(s.key, other.getInt(s.key, s.defaultInt));
  }
  ASSERT_TRUE(other.save());
}

TEST_F(TwoCopiesOneFolder, SettingsTheFolderNeverHeldKeepBothCopiesChanges) {
  {  // the folder holds only the consent
    Log quiet;
    PrefsStore first = PrefsStore::open(dataDir(), quiet);
    first.setInt("Privacidad", 1);
    ASSERT_TRUE(first.save());
  }
  World& world = startGame();
  ASSERT_TRUE(world.loadSceneNow(kSceneMenu));
  world.runFrames(3);
  ASSERT_TRUE(SettingGame::instanceSetting);
  SettingGame& s = *SettingGame::instanceSetting;

  // Both copies have read the folder; this one saves first, the other after it.
  s.SetSensivility(4.5f);
  s.salvaDatos();
  otherCopySaves(dataDir(), "Volumen Music", -20.f);
  // And this one once more, as its settings screen closes and the player quits.
  s.salvaDatos();
  endGame();

  Log log;
  PrefsStore after = PrefsStore::open(dataDir(), log);
  EXPECT_EQ(after.getFloat("Sensivility"), 4.5f);
  EXPECT_EQ(after.getFloat("Volumen Music"), -20.f) << "the first save of this copy overwrote the other's change";
  EXPECT_FALSE(after.hasKey("TypeControl")) << "a default neither copy changed was written";
  EXPECT_TRUE(complaints("prefs").empty()) << everyComplaint();
}

}  // namespace
}  // namespace asedio::test
