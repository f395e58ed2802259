// The synthesiser: filter and oscillator steps, envelopes, mixing, and the recipes shared by clips.
#include "procedural/sound/SoundSynth.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace asedio::synth {

// Turns voices, which are functions of time that return one sample, into finished clips. A Track
// runs each voice over its span of the buffer and sums the result. The voices keep their own state
// in filters, oscillators and noise, so a sample depends on the ones before it. Mix everything
// first, then master, then make the clip, since mastering measures the finished sum. The recipes
// at the end build their voices from these parts.
std::uint32_t seedOf(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

void Filter::tune(float hz, float q) {
  // The Chamberlin filter is stable while f stays well under 1; keep the cut-off below a sixth of the rate.
  const float clamped = std::clamp(hz, 20.f, kRate / 6.f);
  // At the ceiling of 3675 Hz the sine's argument is pi / 6, so f_ never exceeds 1.
  f_ = 2.f * std::sin(kPi * clamped / kRate);
  damp_ = 1.f / std::max(q, 0.5f);
}

// Each call advances one sample, and the order matters: low_ uses the previous band_, high_ the
// new low_, and band_ the new high_.
void Filter::step(float in) {
  low_ += f_ * band_;
  high_ = in - low_ - damp_ * band_;
  band_ += f_ * high_;
}

void Oscillator::advance(float hz) {
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
}

float hitEnvelope(float t, float attack, float decay) {
  // Track::add truncates the start to a whole sample, so a voice's first t can fall just below 0.
  if (t < 0.f) return 0.f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

float swellEnvelope(float t, float attack, float release, float length) {
  if (t <= 0.f || t >= length) return 0.f;
  const float in = attack > 0.f ? std::min(1.f, t / attack) : 1.f;
  const float out = release > 0.f ? std::min(1.f, (length - t) / release) : 1.f;
  // Raised-cosine edges: no clicks where a note starts or stops.
  return (0.5f - 0.5f * std::cos(kPi * in)) * (0.5f - 0.5f * std::cos(kPi * out));
}

namespace {
// Atomic because the banks may be built on a background thread that reads this flag.
std::atomic<bool> silentSynthesis{false};
}  // namespace

void setSynthesisSilent(bool silent) { silentSynthesis = silent; }
bool synthesisSilent() { return silentSynthesis; }

Track::Track(float seconds) : samples_(static_cast<std::size_t>(std::max(1.f, seconds * kRate)), 0.f) {
  assert(seconds > 0.f && "a track lasts some time");
}

void Track::add(float start, float length, const std::function<float(float)>& voice) {
  if (silentSynthesis) return;
  const int first = std::max(0, static_cast<int>(start * kRate));
  const int last = std::min(frames(), static_cast<int>((start + length) * kRate));
  for (int i = first; i < last; ++i) {
    // Voices run once per sample in rising order, which their oscillators and filters rely on.
    samples_[static_cast<std::size_t>(i)] += voice(static_cast<float>(i) / kRate - start);
  }
}

void Track::master(float peak) {
  if (silentSynthesis) return;
  float loudest = 0.f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  const float gain = loudest > 0.f ? peak / loudest : 1.f;
  // tanh shapes the loudest moments instead of clipping them; the divisor keeps `peak` where it was.
  const float norm = std::tanh(1.2f * peak);
  // Quieter samples are lifted a little: with peak 0.8, one scaled to 0.4 comes out near 0.48.
  for (float& s : samples_) s = peak * std::tanh(1.2f * s * gain) / norm;
}

std::shared_ptr<const AudioClip> Track::toClip(const std::string& name) const {
  return AudioClip::fromSamples(name, samples_, kRate, 1);
}

void addReport(Track& track, float start, const Report& r, std::uint32_t seed) {
  Noise noise(seed);
  Filter crack, rumble;
  crack.tune(r.crackHz, 0.9f);
  rumble.tune(r.tailHz, 0.7f);
  Oscillator body;
  // Lasts until the slowest part has faded: for the Colt, max(0.072, 0.18, 0.5) = 0.5 s.
  const float length = std::max({r.crack * 6.f, r.body * 6.f, r.tail * 5.f});
  track.add(start, length, [&](float t) {
    const float n = noise.next();
    const float c = crack.band(n) * 2.2f * hitEnvelope(t, 0.0008f, r.crack);
    // The octave drop takes three body decays, then the pitch holds: 180 Hz reaches 90 Hz after
    // 0.09 s when body is 0.03.
    const float b = body.sine(r.bodyHz * std::pow(0.5f, std::min(1.f, t / (r.body * 3.f)))) * hitEnvelope(t, 0.002f, r.body);
    const float tail = rumble.low(n) * r.tailGain * 3.f * hitEnvelope(t, 0.01f, r.tail);
    return c + 0.9f * b + tail;
  });
}

void addClick(Track& track, float start, float hz, float gain, std::uint32_t seed) {
  Noise noise(seed);
  Filter tick;
  tick.tune(3500.f, 1.2f);
  Oscillator ping;
  track.add(start, 0.12f, [&](float t) {
    return gain * (tick.band(noise.next()) * 1.5f * hitEnvelope(t, 0.0005f, 0.006f) +
                   0.35f * ping.sine(hz) * hitEnvelope(t, 0.001f, 0.02f));
  });
}

void addGrowl(Track& track, float start, float length, const Growl& g, std::uint32_t seed) {
  Noise noise(seed);
  Oscillator throat, wobble;
  Filter f1, f2, air;
  f1.tune(g.formant1, 5.f);
  f2.tune(g.formant2, 6.f);
  air.tune(900.f, 0.7f);
  track.add(start, length, [&](float t) {
    const float along = t / length;
    // A slow wobble plus a fast flutter: the rattle of a throat that no longer breathes right.
    const float hz = (g.hz + (g.endHz - g.hz) * along) *
                     (1.f + g.wobble * (0.06f * wobble.sine(5.5f) + 0.03f * noise.next()));
    const float buzz = throat.saw(hz) * (1.f - g.breath) + air.band(noise.next()) * g.breath * 2.f;
    const float voiced = f1.band(buzz) * 1.1f + f2.band(buzz) * 0.7f;
    // The fade takes the last 40%, so a 0.5 s growl starts sinking at 0.3 s.
    return voiced * swellEnvelope(t, 0.06f, length * 0.4f, length);
  });
}

}  // namespace asedio::synth
