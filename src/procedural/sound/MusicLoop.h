// The match's music: a 12 s loop in A minor, a low drone and pad under a slow kick and hi-hat.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace asedio {

// "music": loops seamlessly, its last sample running on into its first.
std::shared_ptr<const AudioClip> composeMusicLoop();

}  // namespace asedio
