// Composing the music loop: 16 beats at 80 a minute over Am - F - Dm - E, one chord a bar.
//
// The loop is rendered a bar longer than it lasts and the overhang is folded back onto its start, so
// notes and drum hits still ringing at the end carry on into the beginning; the drone's pitches are
// whole cycles of the loop's length, so it joins without a step too.
#include "procedural/sound/MusicLoop.h"

#include <array>
#include <cmath>

#include "procedural/sound/SoundSynth.h"

namespace asedio {

namespace {

using namespace synth;

constexpr float kBeat = 0.75f;  // 80 beats a minute
constexpr int kBeats = 16;
constexpr float kLoop = kBeat * kBeats;
constexpr float kOverhang = 4.f * kBeat;

float midiHz(int note) { return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f); }

// The nearest frequency that fits a whole number of cycles into the loop.
float loopHz(float hz) { return std::round(hz * kLoop) / kLoop; }

}  // namespace

std::shared_ptr<const AudioClip> composeMusicLoop() {
  Track track(kLoop + kOverhang);

  // The drone: A1 and E2, breathing through a slowly opening filter (one sweep per loop). It plays
  // twice and only the second time is kept, so the filter has settled into the loop's own cycle.
  {
    Oscillator a, e, sweep;
    Filter tone;
    const float hzA = loopHz(midiHz(33)), hzE = loopHz(midiHz(40)), sweepHz = 1.f / kLoop;
    Track drone(2.f * kLoop);
    int sinceTuned = 0;
    drone.add(0.f, 2.f * kLoop, [&](float) {
      const float s = 0.5f + 0.5f * sweep.sine(sweepHz);
      // The sweep takes a whole loop: re-tuning every 32 samples (under a millisecond) is as smooth to
      // the ear and spares the filter's trigonometry on every sample.
      if (sinceTuned++ % 32 == 0) tone.tune(200.f + 500.f * s, 1.4f);
      return 0.22f * tone.low(a.saw(hzA) + 0.7f * e.saw(hzE));
    });
    const auto loopFrames = static_cast<std::size_t>(kLoop * kRate);
    for (std::size_t i = 0; i < loopFrames; ++i) track.samples()[i] += drone.samples()[loopFrames + i];
  }

  // The pad: one minor-key chord a bar, soft saws through a low-pass.
  const std::array<std::array<int, 3>, 4> chords{{{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}}};
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    for (int note : chords[bar]) {
      Oscillator o1, o2;
      Filter tone;
      tone.tune(900.f, 0.8f);
      const float hz = midiHz(note);
      // Each chord swells in over its bar and releases into the next.
      track.add(static_cast<float>(bar) * 4.f * kBeat, 4.5f * kBeat, [=](float t) mutable {
        const float voice = o1.saw(hz) + o2.saw(hz * 1.004f);
        return 0.05f * tone.low(voice) * swellEnvelope(t, 0.8f, 1.2f, 4.5f * kBeat);
      });
    }
  }

  // Percussion: a kick on beats 1 and 3 of every bar (and a pick-up before the turn), hats between.
  for (int beat = 0; beat < kBeats; ++beat) {
    const float at = static_cast<float>(beat) * kBeat;
    if (beat % 2 == 0 || beat == kBeats - 1) {
      Oscillator kick;
      track.add(at, 0.5f, [=](float t) mutable {
        return 0.55f * kick.sine(45.f + 90.f * std::exp(-t / 0.03f)) * hitEnvelope(t, 0.002f, 0.12f);
      });
    }
    Noise hatNoise(seedOf("hat") + static_cast<std::uint32_t>(beat));
    Filter hat;
    hat.tune(3500.f, 0.9f);
    track.add(at + kBeat * 0.5f, 0.1f, [=](float t) mutable {
      return 0.12f * hat.high(hatNoise.next()) * hitEnvelope(t, 0.001f, 0.02f);
    });
  }

  // Fold the overhang back onto the start, then keep just the loop.
  std::vector<float>& s = track.samples();
  const auto loopFrames = static_cast<std::size_t>(kLoop * kRate);
  for (std::size_t i = loopFrames; i < s.size(); ++i) s[i - loopFrames] += s[i];
  s.resize(loopFrames);
  track.master(0.8f);
  return track.toClip("music");
}

}  // namespace asedio
