// A settings file cut short (a full disk, a copy that stopped): the game starts on the defaults.
//
// It keeps the damaged file aside, says so once, and saves the player's next settings to a fresh file.
#include "faults/FaultFolder.h"
#include "frontend/SettingGame.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio::test {
namespace {

struct Truncation {
  const char* name;
  double keep;  // share of the file left
};
void PrintTo(const Truncation& t, std::ostream* out) { *out << t.name; }

class TruncatedPrefs : public FaultFolderTest, public ::testing::WithParamInterface<Truncation> {
 protected:
  // A run that changed every setting away from its default and quit.
  void playAndSaveSettings() {
    World& world = startGame();
    ASSERT_TRUE(world.loadSceneNow(kSceneMenu));
    world.runFrames(3);
    SettingGame& s = *SettingGame::instanceSetting;
    s.SetSensivility(3.5f);
    s.SetVolumenMusic(-30.f);
    s.SetMute(true);
    s.SetTypeControl(2);
    s.SetArmaEspecialUno(4);
    s.salvaDatos();
    // Enough besides the settings that the file spans pages and a cut lands inside its data.
    for (int i = 0; i < 60; ++i) world.prefs().setString("partida" + std::to_string(i), std::string(200, 'p'));
    ASSERT_TRUE(world.prefs().save());
    endGame();
  }
};

TEST_P(TruncatedPrefs, StartsOnDefaultsKeepsTheFileAsideAndSavesAfresh) {
  playAndSaveSettings();
  const auto size = fs::file_size(prefsFile());
  fs::resize_file(prefsFile(), static_cast<std::uintmax_t>(static_cast<double>(size) * GetParam().keep));
  const std::string damaged = fileBytes(prefsFile());
  lines_.clear();

  World& world = startGame();
  ASSERT_TRUE(world.loadSceneNow(kSceneMenu));
  world.runFrames(3);
  SettingGame& s = *SettingGame::instanceSetting;
  EXPECT_EQ(s.GetSensivility(), 10.f);
  EXPECT_EQ(s.GetVolumenMusic(), -11.f);
  EXPECT_FALSE(s.GetMute());
  EXPECT_EQ(s.GetTypeControl(), 1);
  EXPECT_EQ(s.GetArmaEspecialUno(), 0);

  ASSERT_EQ(complaints("").size(), 1u) << everyComplaint();
  EXPECT_NE(complaints("").front().find("moved it to"), std::string::npos) << everyComplaint();
  const std::vector<fs::path> aside = asideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fileBytes(aside[0]) == damaged) << "the damaged file is kept byte for byte";

  s.SetSensivility(6.f);
  s.salvaDatos();
  endGame();
  Log log;
  EXPECT_EQ(PrefsStore::open(dataDir(), log).getFloat("Sensivility"), 6.f);
  EXPECT_EQ(complaints("").size(), 1u) << everyComplaint();
}

INSTANTIATE_TEST_SUITE_P(Cuts, TruncatedPrefs,
                         ::testing::Values(Truncation{"ToTheHeader", 0.01}, Truncation{"InHalf", 0.5},
                                           Truncation{"LastPageTorn", 0.9}),
                         [](const ::testing::TestParamInfo<Truncation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asedio::test
