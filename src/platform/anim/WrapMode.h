// WrapMode: what a clip does when its time reaches its end.
#pragma once

namespace asedio {

enum class WrapMode {
  // Plays to the end, fires the marks up to and including the end, then stops.
  Once,
  // Starts over at 0 each time the end is reached; the marks fire again every cycle.
  Loop,
  // Holds the last moment and keeps playing (is playing stays true) until stopped or replaced.
  ClampForever,
};

const char* wrapModeName(WrapMode mode);

}  // namespace asedio
