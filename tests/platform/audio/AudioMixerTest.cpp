// The mixer: exposed parameters in decibels, group trees, and the gains they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/base/Log.h"

namespace asedio::test {
namespace {

// Each test gets a fresh mixer with Fx and Music under Master and one exposed decibel parameter on
// each of the three groups. Levels go in by parameter name through SetFloat and come out as linear
// gain from the group, where a group's own level multiplies with those of its parents. Members
// initialise in declaration order, so the mixer has to stay above the groups taken from it. A
// failed assertion in SetUp keeps the test body from running on a half-built mixer.
struct AudioMixerTest : ::testing::Test {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::create("Main");
  std::shared_ptr<AudioMixerGroup> master = mixer->master();
  std::shared_ptr<AudioMixerGroup> fx = mixer->addGroup("Fx");
  std::shared_ptr<AudioMixerGroup> music = mixer->addGroup("Music");
  void SetUp() override {
    ASSERT_TRUE(mixer->exposeParameter("VolumenMaster", master, 0.f));
    ASSERT_TRUE(mixer->exposeParameter("VolumenFx", fx, 0.f));
    // Starts away from 0 dB so that a read giving back a default cannot pass for the real initial
    // level.
    ASSERT_TRUE(mixer->exposeParameter("VolumenMusic", music, -11.f));
  }
};

TEST_F(AudioMixerTest, GroupsFormATreeUnderMaster) {
  EXPECT_EQ(master->name(), "Master");
  EXPECT_EQ(master->parent(), nullptr);
  EXPECT_EQ(fx->parent(), master.get());
  EXPECT_EQ(mixer->findGroup("Music"), music);
  EXPECT_EQ(mixer->findGroup("Voices"), nullptr);
  EXPECT_EQ(&fx->audioMixer(), mixer.get());
  auto shots = mixer->addGroup("Shots", fx);
  ASSERT_NE(shots, nullptr);
  EXPECT_EQ(shots->parent(), fx.get());
  // Master counts as a group too: Master, Fx, Music and Shots.
  EXPECT_EQ(mixer->groups().size(), 4u);
}

TEST_F(AudioMixerTest, SetAndGetKnownParameters) {
  float db = 123.f;
  ASSERT_TRUE(mixer->GetFloat("VolumenMusic", db));
  EXPECT_FLOAT_EQ(db, -11.f);
  EXPECT_TRUE(mixer->SetFloat("VolumenFx", -25.5f));
  ASSERT_TRUE(mixer->GetFloat("VolumenFx", db));
  EXPECT_FLOAT_EQ(db, -25.5f);
  // Levels pass through unclamped, as slider values do.
  EXPECT_TRUE(mixer->SetFloat("VolumenMaster", -200.f));
  ASSERT_TRUE(mixer->GetFloat("VolumenMaster", db));
  EXPECT_FLOAT_EQ(db, -200.f);
}

TEST_F(AudioMixerTest, UnknownNamesAreRefusedAndChangeNothing) {
  // A refused read must leave the caller's variable alone, so it starts at a value that would show
  // any write.
  float db = 7.f;
  EXPECT_FALSE(mixer->GetFloat("VolumenVoz", db));
  EXPECT_FLOAT_EQ(db, 7.f);
  EXPECT_FALSE(mixer->SetFloat("volumenfx", -40.f));  // names are case-sensitive
  EXPECT_FALSE(mixer->SetFloat("VolumenVoz", -40.f));
  EXPECT_FALSE(mixer->hasParameter("VolumenVoz"));
  // Still at 0 dB. Had the wrongly cased name reached Fx, -40 dB would have made this 0.01.
  EXPECT_FLOAT_EQ(fx->gain(), 1.f);
}

TEST_F(AudioMixerTest, NonFiniteLevelIsRefusedAndOldLevelKept) {
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", -3.f));
  EXPECT_FALSE(mixer->SetFloat("VolumenFx", std::nanf("")));
  EXPECT_FALSE(mixer->SetFloat("VolumenFx", INFINITY));
  float db = 0.f;
  ASSERT_TRUE(mixer->GetFloat("VolumenFx", db));
  EXPECT_FLOAT_EQ(db, -3.f);
}

struct GainCase {
  float masterDb;
  float fxDb;
  float expectedFxGain;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GainCase; without it a failure prints raw bytes.
void PrintTo(const GainCase& c, std::ostream* os) {
  *os << "master " << c.masterDb << " dB, fx " << c.fxDb << " dB";
}

class AudioMixerGroupGain : public AudioMixerTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(AudioMixerGroupGain, IsTheProductOfItsLevelsAndItsParents) {
  const GainCase c = GetParam();
  ASSERT_TRUE(mixer->SetFloat("VolumenMaster", c.masterDb));
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", c.fxDb));
  // Relative tolerance, so the quiet cases are checked as closely as the loud ones.
  EXPECT_NEAR(fx->gain(), c.expectedFxGain, 1e-3f * std::max(c.expectedFxGain, 1e-2f));
  EXPECT_NEAR(master->gain(), decibelsToGain(c.masterDb), 1e-6f);
}

// Silence is a cut-off, not the formula's result: -80 dB would come to 1e-4 but must give 0. The
// tolerance for an expected 0 is 1e-3 * 1e-2 = 1e-5, tight enough to tell the two apart.
INSTANTIATE_TEST_SUITE_P(Decibels, AudioMixerGroupGain,
                         ::testing::Values(GainCase{0.f, 0.f, 1.f},         // designed level
                                           GainCase{0.f, -6.02f, 0.5f},     // half amplitude
                                           GainCase{-6.02f, -6.02f, 0.25f}, // halves multiply
                                           GainCase{0.f, 6.02f, 2.f},       // boost
                                           GainCase{0.f, -20.f, 0.1f},
                                           GainCase{0.f, -80.f, 0.f},       // fader down: silence
                                           GainCase{-80.f, 0.f, 0.f},       // mute through master
                                           GainCase{0.f, -79.f, 1.122e-4f}, // just above silence
                                           GainCase{0.f, -120.f, 0.f}));

TEST_F(AudioMixerTest, SiblingGroupsDoNotShareLevels) {
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", -80.f));
  EXPECT_FLOAT_EQ(fx->gain(), 0.f);
  EXPECT_NEAR(music->gain(), decibelsToGain(-11.f), 1e-6f);
}

TEST_F(AudioMixerTest, SeveralParametersOnOneGroupMultiply) {
  ASSERT_TRUE(mixer->exposeParameter("FxTrim", fx, -6.02f));
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", -6.02f));
  EXPECT_NEAR(fx->gain(), 0.25f, 1e-3f);
}

TEST_F(AudioMixerTest, BadLayoutIsRefusedWithAMessage) {
  Log log;
  LogCapture capture(log);
  auto other = AudioMixer::create("Other");
  EXPECT_EQ(mixer->addGroup("Fx", nullptr, &log), nullptr);
  EXPECT_EQ(mixer->addGroup("", nullptr, &log), nullptr);
  EXPECT_EQ(mixer->addGroup("Stray", other->master(), &log), nullptr);
  EXPECT_FALSE(mixer->exposeParameter("VolumenFx", music, 0.f, &log));
  EXPECT_FALSE(mixer->exposeParameter("Elsewhere", other->master(), 0.f, &log));
  EXPECT_FALSE(mixer->exposeParameter("Broken", fx, std::nanf(""), &log));
  EXPECT_FALSE(mixer->exposeParameter("Nowhere", nullptr, 0.f, &log));
  // One error for each refused call: three groups and four parameters.
  EXPECT_EQ(capture.errorCount(), 7);
  EXPECT_TRUE(capture.contains(
      "audio mixer 'Main': there is already a group named 'Fx'; give the new one another name"));
  EXPECT_TRUE(capture.contains("audio mixer 'Main': parameter 'VolumenFx' is already exposed"));
  // The first binding stands.
  ASSERT_TRUE(mixer->SetFloat("VolumenFx", -80.f));
  // VolumenFx must still drive Fx and not Music, which the refused second binding named.
  EXPECT_FLOAT_EQ(fx->gain(), 0.f);
  EXPECT_GT(music->gain(), 0.f);
  EXPECT_EQ(mixer->groups().size(), 3u);
}

TEST(AudioMixerLifetime, AGroupKeepsItsMixerAlive) {
  auto mixer = AudioMixer::create();
  auto fx = mixer->addGroup("Fx");
  ASSERT_TRUE(mixer->exposeParameter("VolumenMaster", mixer->master(), -6.02f));
  std::weak_ptr<AudioMixer> watch = mixer;
  mixer.reset();
  ASSERT_FALSE(watch.expired());
  // Fx has no parameter of its own here, so the 0.5 comes wholly from Master and shows that the
  // parent is still reachable.
  EXPECT_NEAR(fx->gain(), 0.5f, 1e-3f);
  EXPECT_EQ(fx->parent()->name(), "Master");
  // This was the last outside owner. If the mixer and its groups owned each other in a cycle, the
  // mixer would never be freed.
  fx.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace asedio::test
