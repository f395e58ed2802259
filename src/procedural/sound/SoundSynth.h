// The small synthesiser behind the game's sounds: seeded noise, oscillators with sweeps, filters and
// envelopes, mixed into a float buffer at one sample rate.
//
// Every voice is added into a Track sample by sample; a track ends in a clip after a soft limiter
// keeps it inside [-1, 1]. Noise comes from a generator seeded by the caller, so each clip is the same
// on every run.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "procedural/Angles.h"

namespace asedio::synth {

inline constexpr int kRate = 22050;

// White noise in [-1, 1], the same sequence for the same seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 8388608.f - 1.f;
  }

 private:
  std::uint32_t state_;
};

// A seed made from a clip's name, so clips of the same recipe still differ.
std::uint32_t seedOf(const std::string& name);

// Resonant state-variable filter (Chamberlin): low, band and high outputs of one input.
class Filter {
 public:
  // `hz` cut-off or centre, `q` resonance (0.5 gentle … 8 ringing).
  void tune(float hz, float q);
  float low(float in) { step(in); return low_; }
  float band(float in) { step(in); return band_; }
  float high(float in) { step(in); return high_; }

 private:
  void step(float in);
  float f_ = 0.1f, damp_ = 1.f;
  float low_ = 0.f, band_ = 0.f, high_ = 0.f;
};

// A sine, saw or square whose frequency may change every sample; keeps its phase across changes.
class Oscillator {
 public:
  float sine(float hz) { advance(hz); return std::sin(2.f * kPi * phase_); }
  float saw(float hz) { advance(hz); return 2.f * phase_ - 1.f; }
  float square(float hz) { advance(hz); return phase_ < 0.5f ? 1.f : -1.f; }

 private:
  void advance(float hz);
  float phase_ = 0.f;
};

// Rises over `attack` seconds, then falls by e every `decay` seconds.
float hitEnvelope(float t, float attack, float decay);
// Rises over `attack`, holds until `length - release`, and falls to 0 at `length` (smooth ends).
float swellEnvelope(float t, float attack, float release, float length);

// A run that plays no sound (headless) needs the clips' lengths, which the rules time by, but not
// their samples: while synthesis is silent, tracks keep their lengths and stay silent, and building
// every bank costs next to nothing. Set before the first bank is built; off by default.
void setSynthesisSilent(bool silent);
bool synthesisSilent();

// A mono buffer being mixed.
class Track {
 public:
  explicit Track(float seconds);
  int frames() const { return static_cast<int>(samples_.size()); }
  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  // Adds voice(t) for every sample from `start` seconds for `length` seconds (clamped to the track).
  void add(float start, float length, const std::function<float(float t)>& voice);
  // Scales the whole track so its loudest sample sits at `peak`, then limits softly into [-1, 1].
  void master(float peak);
  std::vector<float>& samples() { return samples_; }
  std::shared_ptr<const AudioClip> toClip(const std::string& name) const;

 private:
  std::vector<float> samples_;
};

// A gunshot: a bright noise crack, a falling tone for the body, and a dark rumbling tail.
struct Report {
  float crack;     // seconds the crack rings
  float crackHz;   // where the crack's energy sits
  float bodyHz;    // the body's starting pitch; it falls an octave
  float body;      // seconds the body decays
  float tail;      // seconds the rumble decays
  float tailHz;    // the rumble's low-pass
  float tailGain;  // rumble loudness against the crack
};
void addReport(Track& track, float start, const Report& r, std::uint32_t seed);

// A metallic click: a short noise tick with a ringing ping at `hz`.
void addClick(Track& track, float start, float hz, float gain, std::uint32_t seed);

// A growl: a buzzing throat at `hz` wobbling in pitch, shaped by two vowel formants, with breath.
struct Growl {
  float hz, endHz;       // pitch at the start and the end
  float formant1, formant2;
  float wobble;          // pitch wobble depth, 0-1
  float breath;          // noise share, 0-1
};
void addGrowl(Track& track, float start, float length, const Growl& g, std::uint32_t seed);

}  // namespace asedio::synth
