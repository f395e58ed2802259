// Linear-interpolating clip mixer used by the audio system's device callback.
#include "platform/audio/ClipMixing.h"

#include <cassert>
#include <algorithm>
#include <cmath>

namespace asedio {

namespace {

// Interpolated sample of clip channel `ch` at fractional frame `at`.
float sampleAt(const AudioClip& clip, double at, int ch, bool loop) {
  const int frames = clip.frames();
  const int i0 = static_cast<int>(at);
  const float frac = static_cast<float>(at - i0);
  int i1 = i0 + 1;
  // Past the last frame a loop blends into its first; a one-shot holds its last sample.
  if (i1 >= frames) i1 = loop ? 0 : frames - 1;
  const float a = clip.samples[static_cast<std::size_t>(i0) * clip.channels + ch];
  const float b = clip.samples[static_cast<std::size_t>(i1) * clip.channels + ch];
  return a + (b - a) * frac;
}

}  // namespace

bool mixClipInto(const AudioClip& clip, double& cursor, double step, bool loop, float gain, float* out,
                 int frames, int channels) {
  DullingState none;
  return mixClipInto(clip, cursor, step, loop, gain, EarGains{}, none, out, frames, channels);
}

bool mixClipInto(const AudioClip& clip, double& cursor, double step, bool loop, float gain, EarGains ears,
                 DullingState& dulling, float* out, int frames, int channels) {
  assert(step >= 0.0 && "a voice cannot play backwards");
  assert(channels >= 1 && "output needs at least one channel");
  const int clipFrames = clip.frames();
  if (clipFrames == 0) return loop;
  const double end = static_cast<double>(clipFrames);
  // Only a stereo output has ears to tell apart; otherwise every channel hears both.
  const float both = 0.5f * (ears.left + ears.right);
  const float channelGain[2] = {channels == 2 ? ears.left : both, channels == 2 ? ears.right : both};
  // Each output sample moves this share of the way to the new one: 1 passes the sound as it is.
  const float follow = 1.f - 0.9f * std::clamp(ears.dull, 0.f, 1.f);
  // Outputs of more than two channels have no ears, and so nothing to dull.
  const bool dulled = follow < 1.f && channels <= 2;
  auto add = [&](float* to, int c, float v) {
    float& last = dulling.last[c == 0 ? 0 : 1];
    last = dulled ? last + follow * (v - last) : v;
    *to += last;
  };
  for (int f = 0; f < frames; ++f) {
    if (cursor >= end) {
      if (!loop) return false;
      cursor = std::fmod(cursor, end);
    }
    if (gain != 0.f) {
      float* frame = out + static_cast<std::ptrdiff_t>(f) * channels;
      if (channels == 1 && clip.channels > 1) {
        float sum = 0.f;
        for (int ch = 0; ch < clip.channels; ++ch) sum += sampleAt(clip, cursor, ch, loop);
        add(frame, 0, gain * both * sum / static_cast<float>(clip.channels));
      } else {
        for (int c = 0; c < channels; ++c) {
          add(frame + c, c, gain * channelGain[c == 0 ? 0 : 1] * sampleAt(clip, cursor, c % clip.channels, loop));
        }
      }
    }
    cursor += step;
  }
  if (loop && cursor >= end) cursor = std::fmod(cursor, end);
  return loop || cursor < end;
}

}  // namespace asedio
