// The synthesised sounds: every clip the game asks for exists and is a sound (not silence, never
// past full scale), the weapons sound different from one another, and the music loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "procedural/sound/MusicLoop.h"
#include "procedural/sound/SoundSynth.h"
#include "procedural/sound/Sounds.h"
#include "procedural/sound/WeaponSounds.h"

namespace asedio {
namespace {

struct Level {
  float peak = 0.f;
  float rms = 0.f;
};

Level levelOf(const AudioClip& clip) {
  Level l;
  double sum = 0.0;
  for (float s : clip.samples) {
    l.peak = std::max(l.peak, std::abs(s));
    sum += static_cast<double>(s) * s;
  }
  l.rms = clip.samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
  return l;
}

void expectASound(const ClipRef& clip, const std::string& name, float minSeconds, float maxSeconds) {
  ASSERT_NE(clip, nullptr) << name;
  EXPECT_EQ(clip->name, name);
  EXPECT_GE(clip->length, minSeconds) << name;
  EXPECT_LE(clip->length, maxSeconds) << name;
  const Level l = levelOf(*clip);
  EXPECT_LE(l.peak, 1.f) << name << " clips";
  EXPECT_GT(l.peak, 0.2f) << name << " is too quiet to hear";
  for (float s : clip->samples) ASSERT_TRUE(std::isfinite(s)) << name;
  // A clip starts from silence: no click when a voice starts it.
  EXPECT_LT(std::abs(clip->samples.front()), 0.05f) << name;
}

TEST(Sounds, EveryClipTheGameAsksForIsAnAudibleShortSound) {
  // name, shortest and longest it may be, in seconds
  struct Case {
    const char* name;
    float min, max;
  };
  for (const Case& c : {Case{"zombi_saliendo", 0.5f, 2.f}, Case{"zombi_saltando", 0.3f, 1.f},
                        Case{"zombi_atacando", 0.2f, 1.f}, Case{"zombi_muerte", 0.5f, 2.f},
                        Case{"zombi_grunido1", 0.4f, 1.5f}, Case{"zombi_grunido2", 0.4f, 1.5f},
                        Case{"fase_especial", 1.f, 3.f}, Case{"jugador_dano", 0.15f, 0.8f},
                        Case{"jugador_golpe", 0.1f, 0.6f}, Case{"jugador_muerte", 0.8f, 3.f},
                        Case{"moneda", 0.1f, 0.8f}, Case{"disparo", 0.1f, 1.f}, Case{"recarga", 0.2f, 1.f},
                        Case{"sin_balas", 0.05f, 0.3f}, Case{"sin_municion", 0.15f, 0.6f},
                        Case{"boton", 0.03f, 0.3f}, Case{"compra", 0.2f, 1.f},
                        Case{"no_dinero", 0.2f, 1.f}, Case{"bola_fuego", 0.3f, 1.5f}, Case{"alerta", 0.2f, 1.f},
                        Case{"respiracion", 1.f, 5.f}, Case{"latido", 0.5f, 1.5f}}) {
    expectASound(SoundBank::instance().get(c.name), c.name, c.min, c.max);
  }
}

TEST(Sounds, EachWeaponHasItsOwnReport) {
  const std::vector<std::string> names{"disparo_garand", "disparo_sten",    "disparo_thonpson", "disparo_browning",
                                       "disparo_gun",    "disparo_gunb",    "disparo_minigun",  "disparo_laser"};
  std::vector<ClipRef> clips{SoundBank::instance().get("disparo")};
  for (const std::string& n : names) {
    clips.push_back(WeaponSoundBank::instance().get(n));
    expectASound(clips.back(), n, 0.05f, 1.5f);
  }
  // Told apart by ear: no two share both their length and their loudness.
  for (std::size_t i = 0; i < clips.size(); ++i) {
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      const bool sameLength = std::abs(clips[i]->length - clips[j]->length) < 0.02f;
      const bool sameLevel = std::abs(levelOf(*clips[i]).rms - levelOf(*clips[j]).rms) < 0.01f;
      EXPECT_FALSE(sameLength && sameLevel) << clips[i]->name << " and " << clips[j]->name << " sound alike";
    }
  }
  // The big guns ring on longer than the submachine guns.
  EXPECT_GT(WeaponSoundBank::instance().get("disparo_gunb")->length, WeaponSoundBank::instance().get("disparo_sten")->length);
}

TEST(Sounds, TheMusicLoopsWithoutAStep) {
  const ClipRef music = SoundBank::instance().get("music");
  ASSERT_NE(music, nullptr);
  EXPECT_GE(music->length, 8.f);
  EXPECT_LE(music->length, 16.f);
  const Level l = levelOf(*music);
  EXPECT_LE(l.peak, 1.f);
  EXPECT_GT(l.rms, 0.05f) << "the music is too quiet";
  const std::vector<float>& s = music->samples;
  // The jump from the last sample back to the first is no bigger than the steps inside the loop.
  float largestStep = 0.f;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  const float wrapStep = std::abs(s.front() - s.back());
  EXPECT_LE(wrapStep, largestStep);
  EXPECT_LT(wrapStep, 0.05f);
  // Composed again, it is the same music: nothing in it depends on when or how often it is made.
  EXPECT_EQ(composeMusicLoop()->samples, s);
}

// A headless run builds its sounds silent: the same lengths (the rules time by them), no samples worth
// hearing, and switching back makes the same music as ever.
TEST(Sounds, SilentSynthesisKeepsEveryLengthAndMakesNoSound) {
  const ClipRef heard = composeMusicLoop();
  synth::setSynthesisSilent(true);
  const ClipRef silent = composeMusicLoop();
  synth::setSynthesisSilent(false);
  EXPECT_EQ(silent->samples.size(), heard->samples.size());
  EXPECT_FLOAT_EQ(silent->length, heard->length);
  EXPECT_EQ(levelOf(*silent).peak, 0.f);
  EXPECT_EQ(composeMusicLoop()->samples, heard->samples);
}

}  // namespace
}  // namespace asedio
