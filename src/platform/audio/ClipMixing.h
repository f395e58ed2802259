// Adding one clip into an interleaved output buffer: linear resampling and channel mapping.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/EarGains.h"

namespace asedio {

// Adds `frames` output frames of `clip`, read from `cursor` (in clip frames, advanced by `step`
// clip frames per output frame), times `gain`, into `out`. A looping clip wraps; a non-looping one
// stops contributing at its end. Returns false once a non-looping clip has played out.
// [Limit: step >= 0, channels >= 1]
bool mixClipInto(const AudioClip& clip, double& cursor, double step, bool loop, float gain, float* out,
                 int frames, int channels);
// What a voice's dulling filter holds between two calls, per output channel (left, right).
struct DullingState {
  float last[2] = {0.f, 0.f};
};

// The same with a gain for each ear: on a stereo output channel 0 takes `ears.left` and channel 1
// `ears.right`; any other output takes their mean on every channel. A voice with `ears.dull` above 0
// goes through a one-pole low-pass whose memory is `dulling`, kept by the caller from call to call.
bool mixClipInto(const AudioClip& clip, double& cursor, double step, bool loop, float gain, EarGains ears,
                 DullingState& dulling, float* out, int frames, int channels);

}  // namespace asedio
