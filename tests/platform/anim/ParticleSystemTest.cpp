// Particle systems: playing for their duration on game time, emission, and deterministic motion.
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipProbe.h"
#include "platform/anim/ParticleSystem.h"

namespace asedio::test {
namespace {

// The tests run particle effects in a World stepped by eighth-second frames and count the live
// particles or ask whether the effect still plays. makeEffect builds a non-looping effect that
// emits nothing by itself, and each test then adds the burst, rate or timing it needs. The build
// scope closes when makeEffect returns, and the effect starts playing then. Fields changed
// afterwards still count for the first frame, since the burst is emitted when that frame runs.
ParticleSystem& makeEffect(World& world, const std::string& name = "Sangre") {
  World::BuildScope scope(world);  // fields are set before playOnAwake sees them
  auto& effect = world.createObject(name).addComponent<ParticleSystem>();
  effect.looping = false;
  effect.rateOverTime = 0.f;
  return effect;
}

struct PlayingCase {
  float duration;
  float startDelay;
  bool looping;
  int lastPlayingFrame;  // eighth-second frames; -1: still playing after 400
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlayingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlayingCase& c, std::ostream* os) {
  *os << "duration " << c.duration << ", delay " << c.startDelay << (c.looping ? ", looping" : "");
}

class AnimParticlesPlaying : public ::testing::TestWithParam<PlayingCase> {};

TEST_P(AnimParticlesPlaying, PlaysForDelayPlusDurationOfGameTime) {
  const PlayingCase c = GetParam();
  World world(eighthSecondFrames());
  ParticleSystem& effect = makeEffect(world);
  effect.duration = c.duration;
  effect.startDelay = c.startDelay;
  effect.looping = c.looping;
  effect.Play();
  ASSERT_TRUE(effect.isPlaying()) << "played on awake";

  int last = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    world.step();
    // Keeps the last frame that ended with the effect still playing. With a delay of 0.5 s and a
    // duration of 1 s the effect ends at 1.5 s, which is frame 12, so last stays at 11.
    if (effect.isPlaying()) last = frame;
    if (frame == 3) {
      // A pause in the middle holds the clock.
      world.time().setTimeScale(0.f);
      // These 50 frames are not counted in frame, so the expected numbers hold only if the
      // effect's clock stands still at time scale 0. The 0.25 s effect is already over when the
      // pause comes.
      world.runFrames(50);
      world.time().setTimeScale(1.f);
    }
  }
  EXPECT_EQ(c.lastPlayingFrame < 0 ? 400 : c.lastPlayingFrame, last);
}

INSTANTIATE_TEST_SUITE_P(Durations, AnimParticlesPlaying,
                         ::testing::Values(PlayingCase{1.f, 0.f, false, 7},     // over at 1 s: frame 8
                                           PlayingCase{1.f, 0.5f, false, 11},   // the delay counts as playing
                                           PlayingCase{0.25f, 0.f, false, 1},
                                           PlayingCase{1.f, 0.f, true, -1}));

TEST(AnimParticles, StopEndsPlayingAndParticlesLiveOutTheirLifetime) {
  World world(eighthSecondFrames());
  ParticleSystem& effect = makeEffect(world);
  effect.burstCount = 6;
  effect.startLifetime = 0.5f;
  world.runFrames(1);
  EXPECT_EQ(effect.particleCount(), 6) << "the burst at the start lands on the first frame";

  // Stopping ends isPlaying at once, but isAlive stays true while emitted particles remain.
  effect.Stop();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(effect.isAlive());
  // The burst came on frame 1, so after three more frames the particles are 0.375 s old and still
  // within their 0.5 s lifetime.
  world.runFrames(3);
  EXPECT_EQ(effect.particleCount(), 6);
  world.runFrames(1);  // 0.5 s old
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_FALSE(effect.isAlive());

  effect.Play();
  world.runFrames(1);
  effect.Clear();
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_TRUE(effect.isPlaying()) << "clearing does not stop";
}

TEST(AnimParticles, EmissionFollowsBurstsRateAndCap) {
  struct Case {
    int burst;
    float rate;
    float duration;
    bool looping;
    int maxParticles;
    int frames;
    int expected;
  };
  const Case cases[] = {
      {10, 0.f, 1.f, false, 1000, 16, 10},  // one burst, one cycle
      {10, 0.f, 0.5f, true, 1000, 8, 20},   // a burst every half second, at 0 and 0.5
      {0, 8.f, 2.f, false, 1000, 8, 8},     // 8 a second for 1 s
      {0, 8.f, 0.5f, false, 1000, 8, 4},    // emission ends with the duration
      {10, 0.f, 0.5f, true, 15, 8, 15},     // never more alive than the cap
  };
  for (const Case& c : cases) {
    World world(eighthSecondFrames());
    ParticleSystem& effect = makeEffect(world);
    effect.burstCount = c.burst;
    effect.rateOverTime = c.rate;
    effect.duration = c.duration;
    effect.looping = c.looping;
    effect.maxParticles = c.maxParticles;
    // The lifetime is far longer than the longest run of 16 frames, or 2 s, so no particle dies
    // and the count equals what was emitted. In the looping case without a tight cap, 8 frames
    // reach 1 s and the burst due at that moment is not yet counted, which gives 20 and not 30.
    effect.startLifetime = 100.f;
    world.runFrames(c.frames);
    EXPECT_EQ(effect.particleCount(), c.expected) << "burst " << c.burst << " rate " << c.rate;
  }
}

TEST(AnimParticles, ParticlesFlyFromTheObjectAndRepeatWithTheSameSeed) {
  auto run = [](std::uint64_t seed) {
    WorldConfig config = eighthSecondFrames();
    config.seed = seed;
    World world(config);
    ParticleSystem& effect = makeEffect(world);
    effect.transform().setPosition({2.f, 1.f, -3.f});
    effect.burstCount = 20;
    effect.startSpeed = 4.f;
    world.runFrames(5);  // emitted at frame 1, 0.5 s old
    // Each particle must lie 2 units from the object: speed 4 for four frames of 0.125 s. This
    // also shows that, with the default settings, nothing bends or slows the flight.
    for (const Particle& p : effect.particles()) {
      EXPECT_NEAR(glm::distance(p.position, glm::vec3(2.f, 1.f, -3.f)), 4.f * 0.5f, 1e-4f);
    }
    return effect.particles();
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 20u);
  // Equal seeds must agree on every particle, while a single differing position is enough to tell
  // seeds 7 and 8 apart.
  bool allSame = true, anyDiffers = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    allSame = allSame && a[i].position == b[i].position;
    anyDiffers = anyDiffers || a[i].position != c[i].position;
  }
  EXPECT_TRUE(allSame) << "the same world seed gives the same particles";
  EXPECT_TRUE(anyDiffers);
  EXPECT_GT(glm::distance(a[0].velocity, a[1].velocity), 1e-3f) << "directions are drawn, not all alike";
}

TEST(AnimParticles, CopiesStartStoppedAndPlayOnAwake) {
  World world(eighthSecondFrames());
  SceneObject& tpl = world.createTemplate("Explosion");
  auto& effect = tpl.addComponent<ParticleSystem>();
  effect.looping = false;
  effect.duration = 1.f;
  SceneObject& copy = world.instantiate(tpl);
  EXPECT_FALSE(effect.isPlaying()) << "templates never play";
  EXPECT_TRUE(copy.getComponent<ParticleSystem>()->isPlaying());
  // The count is 1 with two systems in existence, so the template's system is not on the roster.
  EXPECT_EQ(world.system<AnimationSystem>().particleSystemCount(), 1);

  // Changing the template affects copies made from now on.
  effect.playOnAwake = false;
  SceneObject& quiet = world.instantiate(tpl);
  EXPECT_FALSE(quiet.getComponent<ParticleSystem>()->isPlaying());
  world.destroy(copy);
  world.runFrames(1);
  // The one left is the quiet copy, so a system is on the roster even when it is not playing.
  EXPECT_EQ(world.system<AnimationSystem>().particleSystemCount(), 1) << "a removed system leaves the roster";
}

}  // namespace
}  // namespace asedio::test
