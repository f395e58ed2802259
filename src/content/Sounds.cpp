// Synthesising the game's sounds: enveloped tones, sweeps and noise.
#include "content/Sounds.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

namespace asedio {

namespace {

// Renders each clip once from a few numbers: a frequency sweep mixed with noise, shaped by an
// attack and a decay. The bank's constructor runs on the first call of instance() and stores the
// finished clips under their names. After that the bank is const, and get() only looks clips up.
constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

struct Voice {
  float startHz;
  float endHz;
  float noise;   // 0 pure tone … 1 pure noise
  float attack;  // seconds
  float decay;   // seconds of exponential fall after the attack
};

ClipRef synth(const std::string& name, float seconds, Voice v, float gain = 0.6f) {
  auto frames = static_cast<int>(seconds * kRate);
  std::vector<float> samples(static_cast<std::size_t>(frames));
  // Seeding from the name's length makes the noise the same on every run; names of equal length
  // share one noise sequence.
  std::uint32_t seed = 0x9e3779b9u ^ static_cast<std::uint32_t>(name.size() * 2654435761u);
  float phase = 0.f;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float hz = v.startHz + (v.endHz - v.startHz) * (t / seconds);
    // Phase is accumulated because the pitch moves. Using sin(2π·hz·t) would sweep twice as far:
    // 330 to 660 Hz would end near 990.
    phase += 2.f * kPi * hz / kRate;
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits give 0 to 16777215, which maps to -1 up to just under 1.
    float noise = static_cast<float>(seed >> 8) / 8388608.f - 1.f;
    float tone = std::sin(phase);
    // An attack of 0 never reaches the division, but decay must not be 0.
    float env = t < v.attack ? t / v.attack : std::exp(-(t - v.attack) / v.decay);
    // The two weights add up to 1, so with noise in 0..1 no sample exceeds gain.
    samples[static_cast<std::size_t>(i)] = gain * env * ((1.f - v.noise) * tone + v.noise * noise);
  }
  return AudioClip::fromSamples(name, std::move(samples), kRate, 1);
}

}  // namespace

const SoundBank& SoundBank::instance() {
  static const SoundBank bank;
  return bank;
}

SoundBank::SoundBank() {
  auto add = [this](ClipRef clip) { clips_[clip->name] = std::move(clip); };
  add(synth("zombi_saliendo", 0.9f, {90, 60, 0.5f, 0.1f, 0.4f}));
  add(synth("zombi_saltando", 0.5f, {140, 70, 0.6f, 0.02f, 0.15f}));
  add(synth("zombi_atacando", 0.4f, {220, 110, 0.7f, 0.01f, 0.12f}));
  add(synth("zombi_muerte", 1.0f, {120, 40, 0.4f, 0.05f, 0.35f}));
  add(synth("zombi_grunido1", 0.8f, {80, 95, 0.3f, 0.1f, 0.3f}));
  add(synth("zombi_grunido2", 0.7f, {100, 70, 0.35f, 0.08f, 0.25f}));
  add(synth("fase_especial", 1.5f, {330, 660, 0.f, 0.05f, 0.6f}));
  add(synth("jugador_dano", 0.35f, {300, 150, 0.3f, 0.01f, 0.1f}));
  add(synth("jugador_golpe", 0.25f, {180, 90, 0.8f, 0.005f, 0.08f}));
  add(synth("jugador_muerte", 1.4f, {200, 50, 0.2f, 0.05f, 0.5f}));
  add(synth("moneda", 0.3f, {1200, 1800, 0.f, 0.005f, 0.08f}));
  add(synth("disparo", 0.3f, {150, 60, 0.9f, 0.002f, 0.07f}));
  add(synth("recarga", 0.5f, {600, 400, 0.5f, 0.01f, 0.1f}));
  add(synth("sin_balas", 0.12f, {900, 900, 0.3f, 0.002f, 0.03f}));
  add(synth("boton", 0.1f, {700, 900, 0.f, 0.002f, 0.03f}));
  add(synth("compra", 0.4f, {800, 1600, 0.f, 0.01f, 0.12f}));
  add(synth("no_dinero", 0.3f, {200, 180, 0.2f, 0.01f, 0.1f}));
  add(synth("bola_fuego", 0.6f, {250, 120, 0.8f, 0.05f, 0.2f}));
  add(synth("alerta", 0.5f, {880, 440, 0.f, 0.01f, 0.15f}));
}

ClipRef SoundBank::get(const std::string& name) const {
  auto it = clips_.find(name);
  // With asserts compiled out, an unknown name yields null.
  assert(it != clips_.end() && "no sound of that name in the bank");
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace asedio
