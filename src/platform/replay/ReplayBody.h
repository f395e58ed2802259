// The deflated part of a replay file before deflating: the header past the build and data hash, the
// frames and the outcome.
#pragma once

#include <string>
#include <string_view>

#include "platform/replay/ReplayData.h"

namespace asedio::replay_codec {

std::string encodeReplayBody(const Replay& replay);
// Fills all of `replay` but the header's build and data hash; throws ReplayFault saying what is wrong.
void decodeReplayBody(std::string_view body, Replay& replay);

}  // namespace asedio::replay_codec
