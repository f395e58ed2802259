// Placed sounds: each ear's gain by bearing and distance, and what a stereo mix makes of it.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/EarGains.h"
#include "platform/audio/AudioTestSupport.h"

namespace asedio::test {
namespace {

// Listener at the origin looking along +Z, right along +X.
const ListenerPose kPlacedSoundListener{};
// Fully placed, at full gain up to 2 units away and with no further fall beyond 30.
const SoundPlacement kPlacedSoundFull{1.f, 2.f, 30.f};

// Both flags false means that the two ears must hear the same.
struct PlacedSoundCase {
  const char* where;
  glm::vec3 at;
  bool louderLeft, louderRight;
};

TEST(PlacedSound, EachEarHearsTheSideTheSoundIsOn) {
  // All five places lie within 2 units (1.4 on both axes is about 1.98), so distance takes nothing
  // off and only the bearing tells the ears apart.
  for (const PlacedSoundCase& c : {PlacedSoundCase{"ahead", {0.f, 0.f, 2.f}, false, false},
                                   PlacedSoundCase{"left", {-2.f, 0.f, 0.f}, true, false},
                                   PlacedSoundCase{"right", {2.f, 0.f, 0.f}, false, true},
                                   PlacedSoundCase{"behind left", {-1.4f, 0.f, -1.4f}, true, false},
                                   PlacedSoundCase{"behind right", {1.4f, 0.f, -1.4f}, false, true}}) {
    const EarGains g = earGains(kPlacedSoundFull, c.at, kPlacedSoundListener);
    if (c.louderLeft) {
      EXPECT_GT(g.left, 2.f * g.right) << c.where;
    }
    if (c.louderRight) {
      EXPECT_GT(g.right, 2.f * g.left) << c.where;
    }
    if (!c.louderLeft && !c.louderRight) {
      EXPECT_FLOAT_EQ(g.left, g.right) << c.where;
    }
    EXPECT_GT(std::min(g.left, g.right), 0.f) << c.where << ": one ear alone sounds broken";
  }
}

TEST(PlacedSound, BehindIsQuieterThanAheadAndFarQuieterThanNear) {
  const EarGains ahead = earGains(kPlacedSoundFull, {0.f, 0.f, 2.f}, kPlacedSoundListener);
  const EarGains behind = earGains(kPlacedSoundFull, {0.f, 0.f, -2.f}, kPlacedSoundListener);
  EXPECT_FLOAT_EQ(ahead.left, 1.f);
  EXPECT_LT(behind.left, 0.8f * ahead.left);
  EXPECT_FLOAT_EQ(behind.left, behind.right);

  const EarGains at8 = earGains(kPlacedSoundFull, {0.f, 0.f, 8.f}, kPlacedSoundListener);
  const EarGains at60 = earGains(kPlacedSoundFull, {0.f, 0.f, 60.f}, kPlacedSoundListener);
  // Past the minimum distance the gain is minDistance / distance, so 8 units give 0.25. At 60
  // units the distance counts as 30, giving about 0.067 and not 0.033.
  EXPECT_NEAR(at8.left, 2.f / 8.f, 1e-5f);
  EXPECT_NEAR(at60.left, 2.f / 30.f, 1e-5f) << "the fall stops at maxDistance";
}

TEST(PlacedSound, AnUnplacedSourceIsTheSameInBothEarsWhereverItIs) {
  const EarGains g = earGains(SoundPlacement{0.f, 2.f, 30.f}, {-20.f, 0.f, -5.f}, kPlacedSoundListener);
  // Exactly 1 although the source is over 20 units away: with a blend of 0, neither distance nor
  // bearing counts.
  EXPECT_EQ(g.left, 1.f);
  EXPECT_EQ(g.right, 1.f);
  const EarGains half = earGains(SoundPlacement{0.5f, 2.f, 30.f}, {-2.f, 0.f, 0.f}, kPlacedSoundListener);
  const EarGains full = earGains(kPlacedSoundFull, {-2.f, 0.f, 0.f}, kPlacedSoundListener);
  // The blend mixes the unplaced gain of 1 with the placed one, so a placed gain of 0.2 would
  // become 0.5 + 0.1 = 0.6.
  EXPECT_NEAR(half.right, 0.5f + 0.5f * full.right, 1e-5f);
}

// Sum of squares of one channel of an interleaved stereo buffer.
float placedSoundEnergy(const std::vector<float>& stereo, int channel) {
  float sum = 0.f;
  // Left and right samples alternate, so starting at the channel's number and stepping by two
  // stays in one ear: channel 1 reads 1, 3, 5 and so on.
  for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
  return sum;
}

// Sets up a listener at the origin and a fully placed source, then mixes real samples, so these
// tests cover the path from position to output and not just the gain formula.
struct PlacedSoundMix : ::testing::Test {
  World world;
  SceneObject* ears = nullptr;
  AudioSource* zombie = nullptr;

  void SetUp() override {
    World::BuildScope scope(world);
    ears = &world.createObject("Camara");
    ears->addComponent<AudioListener>();
    SceneObject& z = world.createObject("Zombi");
    zombie = &z.addComponent<AudioSource>();
    zombie->spatialBlend = 1.f;
    zombie->minDistance = 2.f;
  }

  std::vector<float> mixOneShotAt(glm::vec3 where) {
    zombie->transform().setPosition(where);
    zombie->PlayOneShot(flatClip("gruñido", 1.f, 0.4f));
    // 800 frames of two samples each, a tenth of a second at 8 kHz. The one-second clip therefore
    // sounds through the whole buffer.
    std::vector<float> out(2 * 800);
    world.system<AudioSystem>().mix(out.data(), 800, 8000, 2);
    return out;
  }
};

TEST_F(PlacedSoundMix, AZombieOnTheLeftIsHeardInTheLeftEar) {
  const std::vector<float> out = mixOneShotAt({-3.f, 0.f, 0.f});
  // Energy goes with the square of the gain, so ten times the energy is only about 3.2 times the
  // amplitude.
  EXPECT_GT(placedSoundEnergy(out, 0), 10.f * placedSoundEnergy(out, 1));
}

// A clip that flips sign every frame (the highest pitch a clip holds) or holds still (the lowest).
std::shared_ptr<const AudioClip> placedSoundTone(bool shrill) {
  std::vector<float> samples(8000);
  // Both tones have the same size in every sample and so the same energy; whatever differs after
  // mixing comes from how the mix treats pitch.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = shrill && i % 2 ? -0.4f : 0.4f;
  return AudioClip::fromSamples(shrill ? "chillido" : "zumbido", std::move(samples), 8000);
}

TEST_F(PlacedSoundMix, BehindTheHeadAShrillSoundLosesMoreThanALowOne) {
  const float gainLoss = [] {
    const EarGains ahead = earGains(kPlacedSoundFull, {0.f, 0.f, 2.f}, kPlacedSoundListener);
    const EarGains behind = earGains(kPlacedSoundFull, {0.f, 0.f, -2.f}, kPlacedSoundListener);
    // Squared because it is compared with energies below. This is the loss that the ear gains
    // alone explain.
    return (behind.left * behind.left) / (ahead.left * ahead.left);
  }();
  std::vector<float> heard[2][2];  // [shrill][behind]
  for (int shrill = 0; shrill < 2; ++shrill) {
    for (int behind = 0; behind < 2; ++behind) {
      // Each mix uses only a tenth of the one-second clip, so without this the earlier tones would
      // still sound and add to the next measurement.
      world.system<AudioSystem>().stopAll(*zombie);
      zombie->transform().setPosition({0.f, 0.f, behind ? -2.f : 2.f});
      zombie->PlayOneShot(placedSoundTone(shrill != 0));
      std::vector<float> out(2 * 800);
      world.system<AudioSystem>().mix(out.data(), 800, 8000, 2);
      heard[shrill][behind] = out;
    }
  }
  const float lowLoss = placedSoundEnergy(heard[0][1], 0) / placedSoundEnergy(heard[0][0], 0);
  // Compares the tone with itself ahead, so only the effect of being behind remains. One channel
  // is enough, as both ears hear the same on this axis.
  const float shrillLoss = placedSoundEnergy(heard[1][1], 0) / placedSoundEnergy(heard[1][0], 0);
  EXPECT_NEAR(lowLoss, gainLoss, 0.05f) << "a low hum is only quieter behind";
  EXPECT_LT(shrillLoss, 0.3f * gainLoss) << "a shrill one is duller too";
}

TEST_F(PlacedSoundMix, TurningTheHeadMovesTheSoundToTheOtherEar) {
  zombie->transform().setPosition({-3.f, 0.f, 0.f});
  zombie->clip = flatClip("gruñido", 10.f, 0.4f);
  zombie->loop = true;
  zombie->Play();
  ears->transform().setEulerAngles({0.f, 180.f, 0.f});  // now facing -Z: the zombie is on the right
  // Runs a frame so that the voice takes up the listener's new direction before the mix.
  world.step(1.f / 60.f);
  std::vector<float> out(2 * 800);
  world.system<AudioSystem>().mix(out.data(), 800, 8000, 2);
  EXPECT_GT(placedSoundEnergy(out, 1), 10.f * placedSoundEnergy(out, 0));
  ASSERT_EQ(world.system<AudioSystem>().activeVoices().size(), 1u);
  const EarGains heard = world.system<AudioSystem>().activeVoices().front().ears;
  EXPECT_GT(heard.right, heard.left);
}

TEST_F(PlacedSoundMix, WithoutAListenerAPlacedSoundIsNotPlaced) {
  // Hiding the listener's object leaves the world with no active listener.
  ears->setActive(false);
  const std::vector<float> out = mixOneShotAt({-3.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(placedSoundEnergy(out, 0), placedSoundEnergy(out, 1));
  // Equal energies would also hold for two silent channels, so the sound must be shown to be
  // there.
  EXPECT_GT(placedSoundEnergy(out, 0), 0.f);
}

}  // namespace
}  // namespace asedio::test
