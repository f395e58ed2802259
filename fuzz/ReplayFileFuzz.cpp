// libFuzzer target: any bytes handed to the replay reader give a replay or one message, and a replay
// read is written and read again to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/replay/ReplayFile.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "replay-file fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const asedio::ReplayReadResult read = asedio::decodeReplay(bytes, "fuzz.rpl");
  if (read.replay.has_value() == !read.error.empty()) fail("a replay and an error together, or neither", read.error);
  if (!read.replay) {
    if (read.error.rfind("fuzz.rpl: ", 0) != 0) fail("message does not name the file", read.error);
    if (read.error.find('\n') != std::string::npos) fail("message spans lines", read.error);
    return 0;
  }
  // Compared as bytes rather than with ==, which a NaN input value would fail and a -0 would pass.
  const std::string again = asedio::encodeReplay(*read.replay);
  const asedio::ReplayReadResult reread = asedio::decodeReplay(again, "again.rpl");
  if (!reread.replay) fail("a replay read and written again is refused", reread.error);
  if (asedio::encodeReplay(*reread.replay) != again) fail("a replay written twice differs", std::to_string(again.size()));
  const auto stamp = asedio::readReplayStamp(bytes);
  if (!stamp || stamp->build != read.replay->header.build || stamp->dataHash != read.replay->header.dataHash) {
    fail("the stamp differs from the replay's header", read.replay->header.build);
  }
  return 0;
}
