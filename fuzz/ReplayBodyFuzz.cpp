// libFuzzer target: the replay body's parser on its own, behind no checksum or deflate, so mutations
// reach the frames and entries; a body read is written and read again to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/replay/ReplayBody.h"
#include "platform/replay/ReplayBytes.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "replay-body fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace asedio::replay_codec;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  asedio::Replay replay;
  try {
    decodeReplayBody(bytes, replay);
  } catch (const ReplayFault& fault) {
    if (fault.what.empty() || fault.what.find('\n') != std::string::npos) fail("message empty or spans lines", fault.what);
    return 0;
  }
  const std::string again = encodeReplayBody(replay);
  asedio::Replay reread;
  try {
    decodeReplayBody(again, reread);
  } catch (const ReplayFault& fault) {
    fail("a body read and written again is refused", fault.what);
  }
  if (encodeReplayBody(reread) != again) fail("a body written twice differs", std::to_string(again.size()));
  return 0;
}
