// Synthesising the weapons' reports: a noise crack falling into a low tone, shaped per weapon.
#include "content/WeaponSounds.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

namespace asedio {

namespace {

// Renders one clip per entry of a table when the bank is first used, then serves them by name.
// Each is noise over a sinking tone with a very short rise and an exponential fall.
constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

struct Report {
  const char* name;
  float seconds;
  float bodyHz;  // the tone under the crack, falling to half over the clip
  float noise;   // 0 pure tone … 1 pure noise
  float decay;   // seconds of exponential fall
};

ClipRef report(const Report& r) {
  const auto frames = static_cast<int>(r.seconds * kRate);
  std::vector<float> samples(static_cast<std::size_t>(frames));
  std::uint32_t seed = 0x85ebca6bu;
  // Every letter feeds the seed, so a weapon's noise follows from its name and repeats on each
  // run. The cast gives the same seed whether char is signed or not.
  for (const char* c = r.name; *c; ++c) seed = seed * 31u + static_cast<std::uint8_t>(*c);
  float phase = 0.f;
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The factor runs from 1 to 0.5: a 180 Hz body ends near 90 Hz. Adding up phase keeps the wave
    // continuous while the pitch falls.
    phase += 2.f * kPi * r.bodyHz * (1.f - 0.5f * t / r.seconds) / kRate;
    seed = seed * 1664525u + 1013904223u;
    const float noise = static_cast<float>(seed >> 8) / 8388608.f - 1.f;
    // The 2 ms ramp starts the clip from silence, avoiding a click from an abrupt first sample.
    const float attack = t < 0.002f ? t / 0.002f : 1.f;
    const float env = attack * std::exp(-t / r.decay);
    samples[static_cast<std::size_t>(i)] = 0.7f * env * ((1.f - r.noise) * std::sin(phase) + r.noise * noise);
  }
  return AudioClip::fromSamples(r.name, std::move(samples), kRate, 1);
}

}  // namespace

const WeaponSoundBank& WeaponSoundBank::instance() {
  static const WeaponSoundBank bank;
  return bank;
}

WeaponSoundBank::WeaponSoundBank() {
  const Report reports[] = {
      {"disparo_garand", 0.45f, 90.f, 0.85f, 0.12f},  {"disparo_sten", 0.15f, 180.f, 0.9f, 0.04f},
      {"disparo_thonpson", 0.18f, 140.f, 0.9f, 0.05f}, {"disparo_browning", 0.6f, 70.f, 0.95f, 0.16f},
      {"disparo_gun", 0.25f, 120.f, 0.8f, 0.07f},      {"disparo_gunb", 0.8f, 55.f, 0.9f, 0.25f},
      {"disparo_minigun", 0.09f, 220.f, 0.85f, 0.025f}, {"disparo_laser", 0.3f, 1400.f, 0.05f, 0.1f},
  };
  for (const Report& r : reports) {
    ClipRef clip = report(r);
    clips_[clip->name] = std::move(clip);
  }
}

ClipRef WeaponSoundBank::get(const std::string& name) const {
  auto it = clips_.find(name);
  assert(it != clips_.end() && "no weapon sound of that name");
  // Null for an unknown name when asserts are compiled out.
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace asedio
