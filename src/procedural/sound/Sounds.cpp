// Synthesising the game's sounds: zombie voices, the player's, the shop's and menus' blips, the Colt's
// report, reloading and dry-fire clicks, the empty-magazine cue, the special-wave horn, breathing,
// the low-health heartbeat, and the music loop.
#include "procedural/sound/Sounds.h"

#include <cassert>
#include <cmath>

#include "procedural/sound/MusicLoop.h"
#include "procedural/sound/SoundSynth.h"
#include "procedural/sound/WeaponSounds.h"

namespace asedio {

namespace {

using namespace synth;

ClipRef finished(Track& track, const std::string& name, float peak = 0.85f) {
  track.master(peak);
  return track.toClip(name);
}

// A bell-like tone: a few inharmonic partials, each dying away faster than the last.
void addBell(Track& track, float start, float hz, float gain, float decay) {
  Oscillator p1, p2, p3;
  track.add(start, decay * 6.f, [=](float t) mutable {
    return gain * (p1.sine(hz) * hitEnvelope(t, 0.002f, decay) + 0.5f * p2.sine(hz * 2.76f) * hitEnvelope(t, 0.002f, decay * 0.5f) +
                   0.25f * p3.sine(hz * 5.4f) * hitEnvelope(t, 0.002f, decay * 0.25f));
  });
}

// A low thud: a falling sine kicked by a little noise.
void addThud(Track& track, float start, float hz, float gain, std::uint32_t seed) {
  Oscillator body;
  Noise noise(seed);
  Filter dull;
  dull.tune(400.f, 0.7f);
  track.add(start, 0.4f, [=](float t) mutable {
    return gain * (body.sine(hz * (0.5f + 0.5f * std::exp(-t / 0.04f))) * hitEnvelope(t, 0.001f, 0.08f) +
                   dull.low(noise.next()) * hitEnvelope(t, 0.001f, 0.03f));
  });
}

// Filtered noise rising and falling: a breath, a whoosh, a rumble.
void addBreath(Track& track, float start, float length, float fromHz, float toHz, float gain, std::uint32_t seed) {
  Noise noise(seed);
  Filter f;
  track.add(start, length, [=](float t) mutable {
    f.tune(fromHz + (toHz - fromHz) * t / length, 1.5f);
    return gain * f.band(noise.next()) * swellEnvelope(t, length * 0.35f, length * 0.5f, length);
  });
}

ClipRef zombiSaliendo() {
  // Clawing out of the ground: a rumble of earth under a rising groan.
  Track t(1.3f);
  addBreath(t, 0.f, 1.2f, 120.f, 300.f, 1.2f, 11u);
  addGrowl(t, 0.25f, 1.f, {70.f, 105.f, 420.f, 1100.f, 0.8f, 0.3f}, 12u);
  return finished(t, "zombi_saliendo");
}

ClipRef zombiSaltando() {
  // A grunt of effort and the crash of landing through the window.
  Track t(0.7f);
  addGrowl(t, 0.f, 0.3f, {150.f, 120.f, 600.f, 1300.f, 0.5f, 0.35f}, 21u);
  addThud(t, 0.32f, 110.f, 1.f, 22u);
  addBreath(t, 0.32f, 0.3f, 2500.f, 800.f, 0.9f, 23u);
  return finished(t, "zombi_saltando");
}

ClipRef zombiAtacando() {
  // A snarl as it swings.
  Track t(0.55f);
  addGrowl(t, 0.f, 0.5f, {190.f, 140.f, 750.f, 1600.f, 1.f, 0.45f}, 31u);
  return finished(t, "zombi_atacando");
}

ClipRef zombiMuerte() {
  // A gurgling groan sinking away, and the body hitting the ground.
  Track t(1.4f);
  addGrowl(t, 0.f, 1.1f, {140.f, 55.f, 500.f, 900.f, 1.f, 0.25f}, 41u);
  addThud(t, 1.f, 80.f, 1.2f, 42u);
  return finished(t, "zombi_muerte");
}

ClipRef zombiGrunido(const std::string& name, Growl g, float seconds, std::uint32_t seed) {
  Track t(seconds);
  addGrowl(t, 0.f, seconds, g, seed);
  return finished(t, name, 0.7f);
}

ClipRef faseEspecial() {
  // The special wave: a low horn swelling over a tolling bell.
  Track t(2.2f);
  for (float hz : {110.f, 110.6f, 164.8f}) {
    Oscillator o;
    Filter f;
    f.tune(700.f, 1.f);
    t.add(0.f, 2.f, [=](float s) mutable { return 0.35f * f.low(o.saw(hz)) * swellEnvelope(s, 0.5f, 0.8f, 2.f); });
  }
  addBell(t, 0.f, 220.f, 0.6f, 0.6f);
  addBell(t, 1.f, 207.7f, 0.5f, 0.6f);
  return finished(t, "fase_especial");
}

ClipRef jugadorDano() {
  // A grunt of pain with a breath knocked out.
  Track t(0.4f);
  addGrowl(t, 0.f, 0.3f, {230.f, 170.f, 700.f, 1200.f, 0.3f, 0.3f}, 51u);
  addBreath(t, 0.05f, 0.3f, 1500.f, 700.f, 0.6f, 52u);
  return finished(t, "jugador_dano", 0.8f);
}

ClipRef jugadorGolpe() {
  // A blow landing on a body.
  Track t(0.3f);
  addThud(t, 0.f, 140.f, 1.f, 61u);
  addBreath(t, 0.f, 0.12f, 3000.f, 1200.f, 0.4f, 62u);
  return finished(t, "jugador_golpe");
}

ClipRef jugadorMuerte() {
  // A long falling cry, the fall, and a last breath.
  Track t(2.f);
  addGrowl(t, 0.f, 1.2f, {260.f, 110.f, 750.f, 1150.f, 0.4f, 0.25f}, 71u);
  addThud(t, 1.1f, 70.f, 1.2f, 72u);
  addBreath(t, 1.3f, 0.6f, 900.f, 500.f, 0.4f, 73u);
  return finished(t, "jugador_muerte");
}

ClipRef moneda() {
  // Two quick bright rings: B5 then E6.
  Track t(0.5f);
  addBell(t, 0.f, 987.8f, 0.6f, 0.06f);
  addBell(t, 0.07f, 1318.5f, 0.7f, 0.12f);
  return finished(t, "moneda", 0.7f);
}

ClipRef disparo() {
  // The Colt: a sharp pistol crack with a short tail.
  Track t(0.5f);
  addReport(t, 0.f, {0.012f, 2400.f, 180.f, 0.03f, 0.1f, 700.f, 0.35f}, 81u);
  return finished(t, "disparo", 0.9f);
}

ClipRef recarga() {
  // Click: the magazine out; clack: the new one home.
  Track t(0.55f);
  addClick(t, 0.02f, 1900.f, 0.7f, 91u);
  addClick(t, 0.3f, 1400.f, 1.f, 92u);
  addThud(t, 0.3f, 220.f, 0.3f, 93u);
  return finished(t, "recarga", 0.75f);
}

ClipRef sinBalas() {
  Track t(0.15f);
  addClick(t, 0.f, 2600.f, 1.f, 101u);
  return finished(t, "sin_balas", 0.6f);
}

ClipRef sinMunicion() {
  // The magazine's last round gone: two falling pings, softer than the shop's refusal, heard once.
  Track t(0.45f);
  addBell(t, 0.f, 1320.f, 0.45f, 0.04f);
  addBell(t, 0.1f, 880.f, 0.6f, 0.07f);
  return finished(t, "sin_municion", 0.6f);
}

ClipRef boton() {
  Track t(0.1f);
  Oscillator o;
  t.add(0.f, 0.08f, [&](float s) { return o.sine(1200.f + 400.f * s / 0.08f) * hitEnvelope(s, 0.002f, 0.02f); });
  return finished(t, "boton", 0.5f);
}

ClipRef compra() {
  // A rising three-note chime: the sale went through.
  Track t(0.6f);
  addBell(t, 0.f, 784.f, 0.5f, 0.08f);
  addBell(t, 0.08f, 988.f, 0.5f, 0.08f);
  addBell(t, 0.16f, 1568.f, 0.7f, 0.2f);
  return finished(t, "compra", 0.7f);
}

ClipRef noDinero() {
  // Two low buzzes going down: refused.
  Track t(0.4f);
  for (int i = 0; i < 2; ++i) {
    Oscillator o;
    Filter f;
    f.tune(1200.f, 0.8f);
    const float hz = i == 0 ? 220.f : 165.f;
    t.add(0.17f * static_cast<float>(i), 0.15f, [=](float s) mutable {
      return 0.6f * f.low(o.square(hz)) * swellEnvelope(s, 0.005f, 0.03f, 0.15f);
    });
  }
  return finished(t, "no_dinero", 0.6f);
}

ClipRef bolaFuego() {
  // A whoosh of flame with crackles in it.
  Track t(0.9f);
  addBreath(t, 0.f, 0.85f, 300.f, 1800.f, 1.2f, 111u);
  Noise crackle(112u);
  Noise when(113u);
  t.add(0.f, 0.85f, [&](float) {
    const float n = crackle.next();
    return when.next() > 0.985f ? 0.8f * n : 0.f;
  });
  return finished(t, "bola_fuego", 0.8f);
}

ClipRef alerta() {
  // Three alarm beeps.
  Track t(0.65f);
  for (int i = 0; i < 3; ++i) {
    Oscillator o;
    t.add(0.2f * static_cast<float>(i), 0.14f, [=](float s) mutable {
      return 0.6f * o.square(880.f) * swellEnvelope(s, 0.005f, 0.02f, 0.14f);
    });
  }
  return finished(t, "alerta", 0.6f);
}

ClipRef respiracion() {
  // Breathing through the gas mask: in, out, a pause; loops from end to start.
  Track t(3.f);
  addBreath(t, 0.1f, 1.f, 700.f, 1100.f, 1.f, 121u);
  addBreath(t, 1.3f, 1.3f, 900.f, 500.f, 0.8f, 122u);
  return finished(t, "respiracion", 0.5f);
}

ClipRef latido() {
  // A heart at low health: the double knock, low and dull, then rest; loops from end to start.
  Track t(0.85f);
  addThud(t, 0.f, 55.f, 1.f, 141u);
  addThud(t, 0.2f, 48.f, 0.7f, 142u);
  return finished(t, "latido", 0.7f);
}

}  // namespace

const SoundBank& SoundBank::instance() {
  static const SoundBank bank;
  return bank;
}

SoundBank::SoundBank() {
  auto add = [this](ClipRef clip) { clips_[clip->name] = std::move(clip); };
  add(zombiSaliendo());
  add(zombiSaltando());
  add(zombiAtacando());
  add(zombiMuerte());
  // Two different throats, so a crowd does not sound like one zombie.
  add(zombiGrunido("zombi_grunido1", {85.f, 95.f, 450.f, 1000.f, 0.8f, 0.3f}, 0.9f, 131u));
  add(zombiGrunido("zombi_grunido2", {120.f, 75.f, 600.f, 1400.f, 1.f, 0.4f}, 0.8f, 132u));
  add(faseEspecial());
  add(jugadorDano());
  add(jugadorGolpe());
  add(jugadorMuerte());
  add(moneda());
  add(disparo());
  add(recarga());
  add(sinBalas());
  add(sinMunicion());
  add(boton());
  add(compra());
  add(noDinero());
  add(bolaFuego());
  add(alerta());
  add(respiracion());
  add(latido());
  add(composeMusicLoop());
}

ClipRef SoundBank::get(const std::string& name) const {
  auto it = clips_.find(name);
  assert(it != clips_.end() && "no sound of that name in the bank");
  return it == clips_.end() ? nullptr : it->second;
}

std::jthread prepareSoundsInBackground() {
  return std::jthread([] {
    SoundBank::instance();
    WeaponSoundBank::instance();
  });
}

}  // namespace asedio
