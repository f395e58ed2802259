// Making clips from samples, and the test tone.
#include "platform/audio/AudioClip.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace asedio {

// Builds immutable clips: fromSamples() checks the layout, takes over the sample buffer and
// derives the length from it, while tone() synthesises a mono sine and hands it to fromSamples(),
// so both share the same checks.
std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate, int channels) {
  assert(sampleRate > 0 && "a clip needs a positive sample rate");
  assert(channels >= 1 && "a clip needs at least one channel");
  assert(samples.size() % static_cast<std::size_t>(channels) == 0 &&
         "interleaved samples must fill whole frames");
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->channels = channels;
  clip->samples = std::move(samples);
  // Frames, not samples, give the length: 88200 stereo samples at 44100 are 44100 frames, so 1
  // second.
  clip->length = static_cast<float>(static_cast<double>(clip->frames()) / sampleRate);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::tone(std::string name, float frequency, float seconds,
                                                 int sampleRate, float amplitude) {
  assert(seconds >= 0.f && "a tone cannot last a negative time");
  // Rounded to whole frames, so the clip's final length can differ slightly from the seconds asked
  // for.
  const auto frames = static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
  std::vector<float> samples(frames);
  // Phase advance per frame in radians.
  const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
  }
  return fromSamples(std::move(name), std::move(samples), sampleRate, 1);
}

}  // namespace asedio
