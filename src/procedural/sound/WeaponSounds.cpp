// Synthesising the weapons' reports: each a crack, a body and a tail tuned to the weapon, with the
// minigun's motor whine under its shots and the laser a falling electric zap instead of a bang.
#include "procedural/sound/WeaponSounds.h"

#include <cassert>
#include <cmath>

#include "procedural/sound/SoundSynth.h"

namespace asedio {

namespace {

using namespace synth;

struct Shot {
  const char* name;
  float seconds;
  Report report;
};

// crack s, crack Hz, body Hz, body s, tail s, tail Hz, tail gain
const Shot kShots[] = {
    // A full-power rifle: a hard crack and a long boom.
    {"disparo_garand", 0.8f, {0.015f, 1800.f, 95.f, 0.06f, 0.22f, 500.f, 0.7f}},
    // Pistol-calibre submachine guns: short and snappy, the Thompson's .45 a little deeper.
    {"disparo_sten", 0.25f, {0.008f, 2600.f, 200.f, 0.02f, 0.05f, 900.f, 0.3f}},
    {"disparo_thonpson", 0.3f, {0.01f, 2000.f, 150.f, 0.025f, 0.07f, 700.f, 0.4f}},
    // The heavy automatic rifle: the biggest crack of the rifles.
    {"disparo_browning", 0.9f, {0.02f, 1500.f, 80.f, 0.07f, 0.26f, 450.f, 0.8f}},
    // A modern pistol: crisp, brighter than the Colt.
    {"disparo_gun", 0.4f, {0.01f, 3200.f, 220.f, 0.025f, 0.08f, 900.f, 0.3f}},
    // The heavy special gun: a deep blast that rolls on.
    {"disparo_gunb", 1.2f, {0.03f, 1000.f, 55.f, 0.12f, 0.4f, 300.f, 1.f}},
    // One round of the minigun's stream: very short.
    {"disparo_minigun", 0.12f, {0.006f, 2200.f, 170.f, 0.015f, 0.03f, 800.f, 0.3f}},
};

ClipRef shot(const Shot& s) {
  Track t(s.seconds);
  addReport(t, 0.f, s.report, seedOf(s.name));
  if (std::string(s.name) == "disparo_minigun") {
    // The motor that spins the barrels, under every round.
    Oscillator motor;
    t.add(0.f, s.seconds, [&](float x) { return 0.15f * motor.saw(310.f) * swellEnvelope(x, 0.01f, 0.03f, s.seconds); });
  }
  t.master(0.9f);
  return t.toClip(s.name);
}

ClipRef laser() {
  // A falling zap: a frequency-modulated tone diving from high to low, with a fizz.
  Track t(0.4f);
  Oscillator carrier, modulator;
  Noise fizz(seedOf("disparo_laser"));
  Filter air;
  air.tune(5000.f, 1.f);
  t.add(0.f, 0.38f, [&](float x) {
    const float hz = 300.f + 2200.f * std::exp(-x / 0.07f);
    const float fm = carrier.sine(hz * (1.f + 0.5f * modulator.sine(hz * 0.5f)));
    return (fm + 0.2f * air.band(fizz.next())) * hitEnvelope(x, 0.002f, 0.09f);
  });
  t.master(0.75f);
  return t.toClip("disparo_laser");
}

}  // namespace

const WeaponSoundBank& WeaponSoundBank::instance() {
  static const WeaponSoundBank bank;
  return bank;
}

WeaponSoundBank::WeaponSoundBank() {
  for (const Shot& s : kShots) {
    ClipRef clip = shot(s);
    clips_[clip->name] = std::move(clip);
  }
  ClipRef zap = laser();
  clips_[zap->name] = std::move(zap);
}

ClipRef WeaponSoundBank::get(const std::string& name) const {
  auto it = clips_.find(name);
  assert(it != clips_.end() && "no weapon sound of that name");
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace asedio
