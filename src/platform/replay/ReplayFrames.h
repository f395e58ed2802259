// A replay's frames as bytes: the time steps that change, a flags byte a frame with its journal's
// entries (the names they write interned), and the entries' values apart.
#pragma once

#include <vector>

#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayData.h"

namespace asedio::replay_codec {

void writeFrames(ByteWriter& out, const std::vector<ReplayFrame>& frames);
// Faults name the frame they are in ("frame 1234: unknown entry kind 99").
void readFrames(ByteReader& in, std::vector<ReplayFrame>& frames);

}  // namespace asedio::replay_codec
