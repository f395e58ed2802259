// Loading the settings: the empty-store defaults, the key decodings, one load per run, the mixer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/SettingGame.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

namespace fs = std::filesystem;

// A mixer with the three exposed parameters, each starting at `start` so "untouched" shows.
std::shared_ptr<AudioMixer> mixerAt(float start) {
  // A start of -5 tells all cases apart in the mute tests, because muting and unmuting write only
  // -80 and 0 to the master level.
  auto mixer = AudioMixer::create();
  auto fx = mixer->addGroup("Fx");
  auto music = mixer->addGroup("Music");
  mixer->exposeParameter("VolumenMaster", mixer->master(), start);
  mixer->exposeParameter("VolumenFx", fx, start);
  mixer->exposeParameter("VolumenMusic", music, start);
  return mixer;
}

float level(const AudioMixer& mixer, const char* parameter) {
  // Starts at a number that no test here expects as a level, so a db left unfilled cannot pass for
  // a real reading.
  float db = 1234.f;
  EXPECT_TRUE(mixer.GetFloat(parameter, db)) << parameter;
  return db;
}

// The settings object as a scene builder makes it: the mixer in place before creation runs.
SettingGame& addSettings(World& world, std::shared_ptr<AudioMixer> mixer = nullptr) {
  // The scope is a local, so it closes on return, after the mixer has been assigned. Loading has
  // run by then: callers read loaded values from the returned reference without stepping the
  // world.
  World::BuildScope scope(world);
  auto& s = world.createObject("SettingGame").addComponent<SettingGame>();
  s.mixer = std::move(mixer);
  return s;
}

class DataFolder : public ::testing::Test {
 protected:
  // Every call points at the same folder, so two worlds built one after the other from it stand
  // for two runs of the game on one device.
  WorldConfig config() const {
    WorldConfig c;
    c.dataDir = dir_.path();
    return c;
  }
  test::TempDataFolder dir_{"settings"};
};

TEST(SettingGameLoad, AnEmptyStoreGivesTheDefaultsAndLeavesTheMixerAlone) {
  World world;
  auto mixer = mixerAt(-5.f);
  SettingGame& s = addSettings(world, mixer);
  EXPECT_FALSE(s.GetInicialize());
  EXPECT_FLOAT_EQ(s.GetVolumenSound(), 0.f);
  // The music default of -11 differs from the mixer's -5, and so does the sound default of 0. A
  // load that pushed either volume would therefore show in the loop at the end.
  EXPECT_FLOAT_EQ(s.GetVolumenMusic(), -11.f);
  EXPECT_FLOAT_EQ(s.GetSensivility(), 10.f);
  EXPECT_FALSE(s.GetInvertAxis());
  EXPECT_FALSE(s.GetMute());
  EXPECT_TRUE(s.GetDualControl());
  EXPECT_EQ(s.GetArmaEspecialUno(), 0);
  EXPECT_EQ(s.GetArmaEspecialDos(), 0);
  EXPECT_EQ(s.GetArmaEspecialTres(), 0);
  EXPECT_EQ(s.GetTypeControl(), 1);
  EXPECT_TRUE(s.GetAutoApuntado());
  // Loading pushes neither volume, and no stored mute means no master level either.
  for (const char* p : {"VolumenMaster", "VolumenFx", "VolumenMusic"}) EXPECT_FLOAT_EQ(level(*mixer, p), -5.f) << p;
}

// The flags do not share one decoding. invertAxis is stored reversed, so only 0 means true;
// muteAll and DualControl are true only for exactly 1; AutoApuntado is true for anything but 0.
// The rows with 2 and negative values separate these rules: a stored 2 gives false for DualControl
// but true for AutoApuntado.
TEST(SettingGameLoad, IntegerFlagsDecodeExactlyAsTheKeyTableSays) {
  struct Case {
    const char* key;
    int stored;
    bool expected;
    std::function<bool(const SettingGame&)> read;
  };
  auto invert = [](const SettingGame& s) { return s.GetInvertAxis(); };
  auto mute = [](const SettingGame& s) { return s.GetMute(); };
  auto dual = [](const SettingGame& s) { return s.GetDualControl(); };
  auto aim = [](const SettingGame& s) { return s.GetAutoApuntado(); };
  const std::vector<Case> cases{
      {"invertAxis", 0, true, invert},  {"invertAxis", 1, false, invert}, {"invertAxis", 2, false, invert},
      {"invertAxis", -1, false, invert}, {"muteAll", 1, true, mute},      {"muteAll", 0, false, mute},
      {"muteAll", 2, false, mute},       {"DualControl", 1, true, dual},  {"DualControl", 0, false, dual},
      {"DualControl", 2, false, dual},   {"AutoApuntado", 0, false, aim}, {"AutoApuntado", 1, true, aim},
      {"AutoApuntado", 2, true, aim},    {"AutoApuntado", -7, true, aim},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " stored " << c.stored);
    // A new world for each case, because a second settings object in the same world would not load
    // again.
    World world;
    // The key has to be stored before addSettings, which does the loading.
    world.prefs().setInt(c.key, c.stored);
    EXPECT_EQ(c.read(addSettings(world)), c.expected);
  }
}

TEST(SettingGameLoad, StoredValuesAreTakenWithoutRangeChecks) {
  World world;
  // Well below the -80 that mute uses, yet it comes back unchanged.
  world.prefs().setFloat("Volumen Sound", -200.f);
  world.prefs().setFloat("Sensivility", 999.f);
  world.prefs().setInt("TypeControl", -2);
  world.prefs().setInt("ArmaEspecialDos", 7);
  SettingGame& s = addSettings(world);
  EXPECT_FLOAT_EQ(s.GetVolumenSound(), -200.f);
  EXPECT_FLOAT_EQ(s.GetSensivility(), 999.f);
  EXPECT_EQ(s.GetTypeControl(), -2);
  EXPECT_EQ(s.GetArmaEspecialDos(), 7);
}

TEST(SettingGameLoad, AbsentAutoApuntadoLeavesTheFieldAsItWas) {
  World world;
  // One key is present, with a value other than the default 1, so the last check proves that
  // loading ran. The two flags then behave as they do because their own keys are absent.
  world.prefs().setInt("TypeControl", 0);
  SettingGame* s = nullptr;
  {
    // Both fields must be set before this scope closes, since loading runs at that point and has
    // to find them already changed.
    World::BuildScope scope(world);
    s = &world.createObject("SettingGame").addComponent<SettingGame>();
    s->_valueAutoApuntado = false;  // as a scene could have it
    s->_valueMuteAll = true;        // an absent "muteAll", unlike it, takes false
  }
  // The empty store's true for this flag is therefore the field's initial value, not something
  // loading assigns.
  EXPECT_FALSE(s->GetAutoApuntado());
  EXPECT_FALSE(s->GetMute());
  EXPECT_EQ(s->GetTypeControl(), 0);
}

// A stored 0 is not the same as no key: it moves the master level from -5 to 0, while an absent
// key leaves it at -5. Mute() then flips the flag and writes the opposite level, so a stored 1
// goes from -80 to 0 and a stored 0 goes from 0 to -80.
TEST(SettingGameLoad, AStoredMuteSetsTheMasterLevelAtOnceAndMuteTurnsItBack) {
  for (int stored : {1, 0}) {
    SCOPED_TRACE(stored);
    World world;
    world.prefs().setInt("muteAll", stored);
    auto mixer = mixerAt(-5.f);
    SettingGame& s = addSettings(world, mixer);
    EXPECT_EQ(s.GetMute(), stored == 1);
    EXPECT_FLOAT_EQ(level(*mixer, "VolumenMaster"), stored == 1 ? -80.f : 0.f);
    s.Mute();
    EXPECT_EQ(s.GetMute(), stored != 1);
    EXPECT_FLOAT_EQ(level(*mixer, "VolumenMaster"), stored == 1 ? 0.f : -80.f);
    EXPECT_FLOAT_EQ(level(*mixer, "VolumenFx"), -5.f);
  }
}

TEST(SettingGameLoad, AKeyStoredWithAnotherTypeTakesItsDefaultAndIsNamed) {
  World world;
  // The capture has to exist before the settings are added, as the warnings are logged during
  // loading.
  LogCapture capture(world.log());
  // Read as a number, "0" would decode to true, so the false below shows that the text was not
  // converted. In the same way an accepted -3 would not come out as -11.
  world.prefs().setString("invertAxis", "0");
  world.prefs().setInt("Volumen Music", -3);
  SettingGame& s = addSettings(world);
  EXPECT_FALSE(s.GetInvertAxis());
  EXPECT_FLOAT_EQ(s.GetVolumenMusic(), -11.f);
  int named = 0;
  for (const LogLine& line : capture.lines()) {
    if (line.level != LogLevel::Warning) continue;
    if (line.text.find("\"invertAxis\"") != std::string::npos) ++named;
    if (line.text.find("\"Volumen Music\"") != std::string::npos) ++named;
  }
  EXPECT_EQ(named, 2);
  s.salvaDatos();  // written back with the right types
  // False is written as 1 because of the reversed encoding. The fallback 9 would come back if the
  // key still had the wrong type.
  EXPECT_EQ(world.prefs().getInt("invertAxis", 9), 1);
  EXPECT_FLOAT_EQ(world.prefs().getFloat("Volumen Music", 9.f), -11.f);
}

TEST_F(DataFolder, SavedSettingsComeBackInTheNextRun) {
  struct Values {
    float sound, music, sensitivity;
    bool invert, mute, dual, aim;
    int uno, dos, tres, type;
  };
  // The first set holds the opposite of every flag's default and the second the defaults
  // themselves, so each flag makes the trip both ways.
  for (Values v : {Values{-12.5f, -40.f, 3.25f, true, true, false, false, 1, 0, 1, 2},
                   Values{-0.5f, 0.f, 17.f, false, false, true, true, 0, 1, 0, -2}}) {
    SCOPED_TRACE(v.invert);
    // Both rounds share one folder; without clearing it the second would start from the first
    // round's file.
    for (const auto& left : fs::directory_iterator(dir_.path())) fs::remove_all(left.path());
    {
      // This world is destroyed before the next one is built, so the values read back come from
      // the folder and not from a live settings object.
      World run(config());
      SettingGame& s = addSettings(run);
      s.SetVolumenSound(v.sound);
      s.SetVolumenMusic(v.music);
      s.SetSensivility(v.sensitivity);
      s.SetAxexInvert(v.invert);
      s.SetMute(v.mute);
      s.SetDualControl(v.dual);
      s.SetAutoApuntado(v.aim);
      s.SetArmaEspecialUno(v.uno);
      s.SetArmaEspecialDos(v.dos);
      s.SetArmaEspecialTres(v.tres);
      s.SetTypeControl(v.type);
      s.salvaDatos();
    }
    World next(config());
    SettingGame& s = addSettings(next);
    EXPECT_FLOAT_EQ(s.GetVolumenSound(), v.sound);
    EXPECT_FLOAT_EQ(s.GetVolumenMusic(), v.music);
    EXPECT_FLOAT_EQ(s.GetSensivility(), v.sensitivity);
    EXPECT_EQ(s.GetInvertAxis(), v.invert);
    EXPECT_EQ(s.GetMute(), v.mute);
    EXPECT_EQ(s.GetDualControl(), v.dual);
    EXPECT_EQ(s.GetAutoApuntado(), v.aim);
    EXPECT_EQ(s.GetArmaEspecialUno(), v.uno);
    EXPECT_EQ(s.GetArmaEspecialDos(), v.dos);
    EXPECT_EQ(s.GetArmaEspecialTres(), v.tres);
    EXPECT_EQ(s.GetTypeControl(), v.type);
  }
}

TEST_F(DataFolder, UnsavedChangesDoNotReachTheNextRun) {
  {
    World run(config());
    // Neither the setter nor the end of the world saves, so the next run sees the default 10
    // instead of 4.
    addSettings(run).SetSensivility(4.f);
  }
  World next(config());
  EXPECT_FLOAT_EQ(addSettings(next).GetSensivility(), 10.f);
}

TEST(SettingGameLoad, ALaterCopyNeitherReloadsNorOverwritesAndRemovesItself) {
  World world;
  world.registerScene(1, "Menu", [](World& w) {
    w.prefs().setFloat("Sensivility", 2.f);  // changed under the running settings: must not be read
    addSettings(w);
  });
  SettingGame& first = addSettings(world);
  // The three candidates differ: 6 if the running settings win, 2 if the copy reloads the store,
  // 10 if it resets to the defaults.
  first.SetSensivility(6.f);  // unsaved, still in force after the load
  world.loadSceneNow(1);
  // The copy is removed in this step, so the count is taken after it.
  world.step();
  std::vector<SettingGame*> all = world.findAll<SettingGame>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], &first);
  EXPECT_EQ(SettingGame::instanceSetting.get(), &first);
  EXPECT_FLOAT_EQ(first.GetSensivility(), 6.f);
}

TEST(SettingGameLoad, TheFrameRateIsSixtyBeforeTheFirstTick) {
  World world;
  // Guards the test itself: were 60 already the world's own rate, the check at the end would prove
  // nothing.
  ASSERT_NE(world.time().targetFrameRate(), 60);
  addSettings(world);
  world.step();
  EXPECT_EQ(world.time().targetFrameRate(), 60);
}

TEST(SettingGameChange, VolumesGoToTheMixerAndIntoTheSettings) {
  World world;
  auto mixer = mixerAt(0.f);
  SettingGame& s = addSettings(world, mixer);
  // Unlike loading, a change writes both places at once: the mixer parameter and the recorded
  // value.
  s.ChangeVolumeSoun(-20.f);
  s.ChangeVolumeMusic(-33.f);
  EXPECT_FLOAT_EQ(level(*mixer, "VolumenFx"), -20.f);
  EXPECT_FLOAT_EQ(level(*mixer, "VolumenMusic"), -33.f);
  EXPECT_FLOAT_EQ(s.GetVolumenSound(), -20.f);
  EXPECT_FLOAT_EQ(s.GetVolumenMusic(), -33.f);
  s.ChangeSensivility(4.5f);
  s.ChangeInvert(true);
  s.ChangeAutoApuntado(false);
  EXPECT_FLOAT_EQ(s.GetSensivility(), 4.5f);
  EXPECT_TRUE(s.GetInvertAxis());
  EXPECT_FALSE(s.GetAutoApuntado());
  EXPECT_FLOAT_EQ(level(*mixer, "VolumenMaster"), 0.f);
}

TEST(SettingGameChange, ChangeControlFlipsTheDualFlagWhateverLayoutItIsGiven) {
  World world;
  SettingGame& s = addSettings(world);
  ASSERT_TRUE(s.GetDualControl());
  // The flag follows the number of calls, not the argument: true becomes false with layout 1, then
  // true again with layout 2, while the type simply takes the argument.
  s.ChangeControl(1);
  EXPECT_FALSE(s.GetDualControl());
  EXPECT_EQ(s.GetTypeControl(), 1);
  s.ChangeControl(2);
  EXPECT_TRUE(s.GetDualControl());
  EXPECT_EQ(s.GetTypeControl(), 2);
}

TEST(SettingGameChange, ACopyWritesIntoTheSingleInstanceButDrivesItsOwnMixer) {
  World world;
  auto firstMixer = mixerAt(0.f);
  auto copyMixer = mixerAt(0.f);
  SettingGame& first = addSettings(world, firstMixer);
  SettingGame& copy = addSettings(world, copyMixer);  // removes itself after this frame
  // No step has run since the copy was made, so it still exists. Its recorded values land in the
  // first object, but the level goes to the mixer the copy was given.
  copy.ChangeVolumeSoun(-9.f);
  copy.SetTypeControl(0);
  EXPECT_FLOAT_EQ(first.GetVolumenSound(), -9.f);
  EXPECT_EQ(first.GetTypeControl(), 0);
  EXPECT_FLOAT_EQ(level(*copyMixer, "VolumenFx"), -9.f);
  EXPECT_FLOAT_EQ(level(*firstMixer, "VolumenFx"), 0.f);
}

}  // namespace
}  // namespace asedio::test
