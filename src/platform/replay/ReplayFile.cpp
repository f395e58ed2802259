// The replay file around the body: the magic, version and stamp in the clear, the sizes, the CRC, and
// the deflated body; every check in the order that names the plainest fault first.
#include "platform/replay/ReplayFile.h"

#include <zlib.h>

#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/replay/ReplayBody.h"
#include "platform/replay/ReplayBytes.h"

namespace asedio {

namespace {

using replay_codec::ByteReader;
using replay_codec::ByteWriter;
using replay_codec::ReplayFault;

constexpr std::string_view kMagic = "ASEDIORP";
// Deflate never packs more than 1032 bytes into one, so a size past that is a lie, refused before the
// buffer it asks for is made.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::string hex(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

std::string megabytes(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

std::uint32_t crcOf(std::string_view head, std::string_view body) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(head.data()), static_cast<uInt>(head.size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return static_cast<std::uint32_t>(crc);
}

// The stamp and what follows it up to the compressed body.
struct Envelope {
  ReplayStamp stamp;
  std::uint32_t bodyBytes = 0;
  std::uint32_t packedBytes = 0;
  std::uint32_t crc = 0;
  std::size_t crcOffset = 0;  // where the checksum field starts
  std::size_t bodyOffset = 0;
};

void readMagic(ByteReader& in) {
  if (in.take(kMagic.size()) != kMagic) throw ReplayFault{"not a replay file (its first bytes are not ASEDIORP)"};
}

// The build and data hash keep their place after the version in every version, so a list of saved
// replays can show what an older or newer file is of.
void readBuildAndHash(ByteReader& in, ReplayStamp& stamp) {
  stamp.build = in.text();
  stamp.dataHash = in.u64();
}

Envelope readEnvelope(std::string_view bytes) {
  ByteReader in(bytes, "");
  Envelope e;
  // Fewer bytes than the magic, all of them the magic's own, are a replay cut short, not another file.
  if (bytes.size() < kMagic.size() && kMagic.substr(0, bytes.size()) == bytes) in.cutShort();
  readMagic(in);
  e.stamp.formatVersion = in.u32();
  if (e.stamp.formatVersion != kReplayFormatVersion) {
    throw ReplayFault{"format version " + std::to_string(e.stamp.formatVersion) + ", this build reads version " +
                      std::to_string(kReplayFormatVersion)};
  }
  readBuildAndHash(in, e.stamp);
  e.bodyBytes = in.u32();
  e.packedBytes = in.u32();
  e.crcOffset = in.offset();
  e.crc = in.u32();
  e.bodyOffset = in.offset();
  if (e.bodyBytes > kReplayMaxBodyBytes) {
    throw ReplayFault{"its body would be " + std::to_string(e.bodyBytes) + " bytes, over the " +
                      megabytes(kReplayMaxBodyBytes) + " a replay may have"};
  }
  const std::uint64_t end = e.bodyOffset + std::uint64_t{e.packedBytes};
  if (end > bytes.size()) {
    throw ReplayFault{"cut short at byte " + std::to_string(bytes.size()) + " (its body ends at byte " + std::to_string(end) + ")"};
  }
  if (end < bytes.size()) {
    throw ReplayFault{std::to_string(bytes.size() - end) + " bytes after the end of the replay (byte " + std::to_string(end) + ")"};
  }
  const std::uint32_t crc = crcOf(bytes.substr(0, e.crcOffset), bytes.substr(e.bodyOffset));
  if (crc != e.crc) throw ReplayFault{"damaged: checksum " + hex(crc) + " does not match the " + hex(e.crc) + " it was written with"};
  if (e.bodyBytes > std::uint64_t{e.packedBytes} * kMaxDeflateRatio + 64) {
    throw ReplayFault{"damaged: " + std::to_string(e.packedBytes) + " bytes cannot unpack to " + std::to_string(e.bodyBytes)};
  }
  return e;
}

std::string inflateBody(std::string_view packed, std::uint32_t bodyBytes) {
  // One byte of room past the stated size tells a stream that unpacks to more from one that fits.
  std::string body(std::size_t{bodyBytes} + 1, '\0');
  uLongf made = static_cast<uLongf>(body.size());
  uLong used = static_cast<uLong>(packed.size());
  const int status = uncompress2(reinterpret_cast<Bytef*>(body.data()), &made,
                                 reinterpret_cast<const Bytef*>(packed.data()), &used);
  if (status != Z_OK) {
    const char* why = status == Z_BUF_ERROR   ? "it unpacks to more than its stated size"
                      : status == Z_MEM_ERROR ? "out of memory"
                                              : "its packed data is corrupt or ends too soon";
    throw ReplayFault{std::string("damaged: the body does not inflate (") + why + ")"};
  }
  if (made != bodyBytes) {
    throw ReplayFault{"damaged: the body inflates to " + std::to_string(made) + " bytes, not its stated " + std::to_string(bodyBytes)};
  }
  if (used != packed.size()) {
    throw ReplayFault{"damaged: " + std::to_string(packed.size() - used) + " bytes after the end of the packed body"};
  }
  body.resize(bodyBytes);
  return body;
}

}  // namespace

std::string encodeReplay(const Replay& replay) {
  const std::string body = replay_codec::encodeReplayBody(replay);
  uLongf packedBytes = compressBound(static_cast<uLong>(body.size()));
  std::string packed(packedBytes, '\0');
  // Level 9: a replay is written once at the end of a match and read many times.
  const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &packedBytes,
                               reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()), 9);
  // compress2 fails only for lack of memory or room, and compressBound gives it the room.
  if (status != Z_OK) throw std::runtime_error("replay: deflate failed with zlib status " + std::to_string(status));
  packed.resize(packedBytes);

  ByteWriter out;
  out.raw(kMagic);
  out.u32(kReplayFormatVersion);
  out.text(replay.header.build);
  out.u64(replay.header.dataHash);
  // Sizes past 32 bits cannot be written; a replay that large is past what any reader takes anyway, and
  // the sizes saturate so it is refused as too large rather than misread.
  constexpr std::size_t kU32 = std::numeric_limits<std::uint32_t>::max();
  out.u32(static_cast<std::uint32_t>(body.size() < kU32 ? body.size() : kU32));
  out.u32(static_cast<std::uint32_t>(packed.size() < kU32 ? packed.size() : kU32));
  out.u32(crcOf(out.bytes(), packed));
  out.raw(packed);
  return std::move(out.bytes());
}

ReplayReadResult decodeReplay(std::string_view bytes, const std::string& source) {
  ReplayReadResult result;
  try {
    if (bytes.size() > kReplayMaxFileBytes) {
      throw ReplayFault{std::to_string(bytes.size()) + " bytes, over the " + megabytes(kReplayMaxFileBytes) + " a replay may have"};
    }
    const Envelope e = readEnvelope(bytes);
    const std::string body = inflateBody(bytes.substr(e.bodyOffset), e.bodyBytes);
    Replay replay;
    replay.header.build = e.stamp.build;
    replay.header.dataHash = e.stamp.dataHash;
    replay_codec::decodeReplayBody(body, replay);
    result.replay = std::move(replay);
  } catch (const ReplayFault& fault) {
    result.error = source + ": " + fault.what;
  } catch (const std::bad_alloc&) {
    result.error = source + ": not enough memory to read it";
  }
  return result;
}

std::optional<ReplayStamp> readReplayStamp(std::string_view bytes) {
  ReplayStamp stamp;
  ByteReader in(bytes, "");
  try {
    readMagic(in);
    stamp.formatVersion = in.u32();
    readBuildAndHash(in, stamp);
  } catch (const ReplayFault&) {
    return std::nullopt;
  }
  return stamp;
}

}  // namespace asedio
