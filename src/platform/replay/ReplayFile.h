// Replay files: a Replay written to bytes and read back, every damage refused with its reason.
//
// Layout (little-endian): the magic "ASEDIORP", the format version (u32), then in the clear what a
// reader checks before it trusts the rest — the build (a short string) and the data hash (u64) —
// the body's size before and after compression (u32 each) and the CRC-32 of everything before the
// checksum field and of the compressed body. The body is the header's other fields, the frames and
// the outcome, deflated (zlib). docs/replays.md has it field by field and says how versions move on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/replay/ReplayData.h"

namespace asedio {

inline constexpr std::uint32_t kReplayFormatVersion = 1;
// Far above any real match (ten minutes is under 200 KB; a day of frames is under 64 MB unpacked),
// so a hostile file cannot make reading it take minutes or exhaust memory.
inline constexpr std::size_t kReplayMaxFileBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kReplayMaxBodyBytes = 256u * 1024u * 1024u;
inline constexpr std::size_t kReplayMaxFrames = 24u * 3600u * 240u;

std::string encodeReplay(const Replay& replay);

struct ReplayReadResult {
  std::optional<Replay> replay;
  std::string error;  // set when replay is empty: what is wrong, and where
};
// Reads the bytes of a replay; `source` names it in messages.
ReplayReadResult decodeReplay(std::string_view bytes, const std::string& source);

// Only the part before the compressed body: what build and data a file says it is of, read without
// inflating it (the saved-replays list, a server sorting submissions). Empty when it is not a replay.
struct ReplayStamp {
  std::uint32_t formatVersion = 0;
  std::string build;
  std::uint64_t dataHash = 0;
};
std::optional<ReplayStamp> readReplayStamp(std::string_view bytes);

}  // namespace asedio
