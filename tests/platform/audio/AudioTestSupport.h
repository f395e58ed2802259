// Small clips, a world with an exact quarter-second frame and a log search, shared by the audio tests.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace asedio::test {

// Quarter-second frames keep real time exact in binary, so clip ends fall on frame boundaries.
inline WorldConfig quarterSecondFrames() {
  WorldConfig config;
  config.frameStep = 0.25f;
  return config;
}

// A mono clip holding `value` for `seconds` at 8 kHz.
inline std::shared_ptr<const AudioClip> flatClip(std::string name, float seconds, float value = 0.5f,
                                                 int rate = 8000) {
  const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
  return AudioClip::fromSamples(std::move(name), std::vector<float>(frames, value), rate);
}

// Lines that mention `text` anywhere (LogCapture matches whole lines).
inline int linesMentioning(const LogCapture& capture, std::string_view text) {
  return static_cast<int>(std::count_if(capture.lines().begin(), capture.lines().end(),
                                        [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

}  // namespace asedio::test
