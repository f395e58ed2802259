// AudioClip: a sound held in memory as interleaved float samples, shared read-only by every voice.
//
// Clips are made by code (the content folder synthesises every sound), so a malformed clip is a
// programming error and asserts. `length` is the clip's duration in seconds (frames / sampleRate);
// the audio system's timeline ends a voice when that much real time has played, whether or not a
// device ever mixed it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace asedio {

struct AudioClip {
  std::string name;
  // Seconds the clip lasts at pitch 1. [Limit: >= 0]
  float length = 0.f;
  // Frames a second. [Limit: > 0]
  int sampleRate = 44100;
  // Samples per frame (1 mono, 2 stereo). [Limit: >= 1]
  int channels = 1;
  // Interleaved, nominally in [-1, 1]; size is a multiple of `channels`.
  std::vector<float> samples;

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }

  // A clip of these samples; its length follows from them (frames / sampleRate).
  static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<float> samples,
                                                      int sampleRate, int channels = 1);
  // A mono sine of `frequency` Hz lasting `seconds`, at `amplitude`; for tests and placeholders.
  static std::shared_ptr<const AudioClip> tone(std::string name, float frequency, float seconds,
                                               int sampleRate = 44100, float amplitude = 0.5f);
};

}  // namespace asedio
