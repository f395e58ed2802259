// Replay files: what is written reads back bit for bit, and every damage is refused with its reason.
#include "platform/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "platform/replay/ReplayBody.h"
#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayData.h"
#include "platform/replay/ReplaySamples.h"

namespace asedio {
namespace {

using test::everyFieldReplay;

// Checks the replay codec from both sides: sample replays are encoded and must decode to the same
// bits, and damaged files must give a message instead of a replay. Damage is made in two ways.
// Changing finished bytes tests the outer checks of length, magic, version and checksum, while
// wrapBody() or encoding a Replay with bad values gives a file with a right checksum, so the inner
// checks are reached. This name is passed as the source, and the refusals are expected to begin
// with it.
const std::string kSource = "replay.rpl";

// A file around `body` as a writer that got it wrong would make it, with a right checksum, so the
// reader's own checks are what refuse it. `statedBytes` is the unpacked size the file claims;
// `spoilPacked` changes a byte of the deflated stream past its zlib header.
std::string wrapBody(const std::string& body, std::uint32_t statedBytes, bool spoilPacked = false) {
  // compressBound gives the most room the result can need; compress2 then writes the true length
  // back into packedBytes, and the buffer is cut to it below.
  uLongf packedBytes = compressBound(static_cast<uLong>(body.size()));
  std::string packed(packedBytes, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedBytes, reinterpret_cast<const Bytef*>(body.data()),
            static_cast<uLong>(body.size()), 9);
  packed.resize(packedBytes);
  // Done before the packed size and the checksum are written, so both agree with the spoiled bytes
  // and only inflating can fail.
  if (spoilPacked) packed[packed.size() / 2] = static_cast<char>(packed[packed.size() / 2] ^ 0xff);
  replay_codec::ByteWriter out;
  out.raw("ASEDIORP");
  out.u32(kReplayFormatVersion);
  out.text("0.1.0");
  out.u64(42);
  out.u32(statedBytes);
  out.u32(static_cast<std::uint32_t>(packed.size()));
  // One running checksum covers the stamp and sizes written so far and then the packed body. It
  // must be taken before it is itself written, and the packed bytes come after it in the file.
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(out.bytes().data()), static_cast<uInt>(out.bytes().size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size()));
  out.u32(static_cast<std::uint32_t>(crc));
  out.raw(packed);
  return out.bytes();
}
// States the body's true size, for cases where the damage lies inside the body.
std::string wrapBody(const std::string& body) { return wrapBody(body, static_cast<std::uint32_t>(body.size())); }

// Where the stamp ends in a file of build "0.1.0-test": magic 8, version 4, build 1 + 10, hash 8; then
// the two sizes and the checksum.
constexpr std::size_t kSizesAt = 8 + 4 + 11 + 8;
// 31 bytes of stamp and 8 of sizes put the checksum at byte 39.
constexpr std::size_t kCrcAt = kSizesAt + 8;
// The body starts at byte 43. These offsets hold for a build name of ten characters; the files of
// wrapBody() have a shorter one and different offsets.
constexpr std::size_t kBodyAt = kCrcAt + 4;

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; after a wrong
// acceptance the error returned is checked by the caller as well.
std::string refusal(const std::string& bytes) {
  const ReplayReadResult read = decodeReplay(bytes, kSource);
  EXPECT_FALSE(read.replay.has_value());
  return read.error;
}

TEST(ReplayFile, EveryFieldAndEveryEntryKindReadBackBitForBit) {
  const Replay replay = everyFieldReplay();
  // A set, so the many DeviceAxis entries of the crowded frame count once. A kind absent from the
  // sample would make the round trip below prove nothing about it.
  std::set<JournalKind> kinds;
  for (const ReplayFrame& frame : replay.frames) {
    for (const JournalEntry& e : frame.entries) kinds.insert(e.kind);
  }
  ASSERT_EQ(kinds.size(), static_cast<std::size_t>(kJournalKinds));

  const std::string bytes = encodeReplay(replay);
  const ReplayReadResult read = decodeReplay(bytes, kSource);
  ASSERT_TRUE(read.replay.has_value()) << read.error;
  EXPECT_TRUE(read.error.empty());
  EXPECT_TRUE(*read.replay == replay);
  // == takes -0 for 0; the bytes written again do not.
  EXPECT_EQ(encodeReplay(*read.replay), bytes);
  // The sample puts -0 in this inset, and only the sign bit tells it from 0.
  EXPECT_TRUE(std::signbit(read.replay->header.safeInsets[2]));
}

TEST(ReplayFile, FloatsOfEveryKindKeepTheirBits) {
  // Steps of 1/1024 at and past the compact range's ends, -0, raw values, infinities and a NaN's payload.
  const std::uint32_t bits[] = {0x00000000, 0x80000000, 0x3a800000 /* 1/1024 */, 0xba800000, 0x44800000 /* 1024 */,
                                0xc4800000, 0x44800400 /* just past 1024 */, 0x3dcccccd /* 0.1 */, 0x7f800000,
                                0xff800000, 0x7fc00001, 0xffbfffff, 0x00000001, 0x7f7fffff, 0x4b000000};
  for (const std::uint32_t b : bits) {
    replay_codec::ByteWriter out;
    out.compactFloat(test::floatOfBits(b));
    replay_codec::ByteReader in(out.bytes(), "");
    const float back = in.compactFloat();
    // The bits are compared, not the floats: a NaN is unequal to itself, and -0 equals 0.
    std::uint32_t backBits;
    std::memcpy(&backBits, &back, 4);
    EXPECT_EQ(backBits, b) << std::hex << b;
    // The reader must use up exactly what the writer wrote, or every field after a float would be
    // read from the wrong place.
    EXPECT_EQ(in.remaining(), 0u) << std::hex << b;
  }
}

TEST(ReplayFile, MouseTenthsAndWholeMicrosecondStepsAreShortAndExact) {
  // What the desktop bindings make of whole pixels, and what the window's frames measure.
  for (int k : {1, -3, 7, 25, -250, 1000}) {
    // With k = 7 this is about 0.7, or 716.8 steps of 1/1024, so the values here are not all
    // covered by that compact form.
    const float v = static_cast<float>(k) * 0.1f;
    replay_codec::ByteWriter out;
    out.compactFloat(v);
    // A raw float alone takes four bytes, so two shows that a short form was used.
    EXPECT_LE(out.bytes().size(), 2u) << k;
    replay_codec::ByteReader in(out.bytes(), "");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(in.compactFloat()), std::bit_cast<std::uint32_t>(v)) << k;
  }
  Replay replay;
  replay.header.build = "0.1.0";
  for (int us : {16667, 16200, 17900, 33333, 250000, 100}) replay.frames.push_back({static_cast<float>(us) / 1e6f, {}});
  replay.frames.push_back({1.f / 60.f, {}});  // a headless step, not whole microseconds
  // Whole microseconds again after a step that is not, so a change back between the two is covered
  // too.
  replay.frames.push_back({static_cast<float>(16001) / 1e6f, {}});
  ReplayReadResult read = decodeReplay(encodeReplay(replay), "steps");
  ASSERT_TRUE(read.replay) << read.error;
  // Must hold before the loop, which indexes both lists by the same i.
  ASSERT_EQ(read.replay->frames.size(), replay.frames.size());
  for (std::size_t i = 0; i < replay.frames.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.replay->frames[i].dt), std::bit_cast<std::uint32_t>(replay.frames[i].dt)) << i;
  }
}

// One way to spoil a file. `apply` gets its own copy of the good bytes and returns the spoiled
// ones; some cases ignore the copy and build a file from the body instead.
struct Damage {
  const char* what;
  std::function<std::string(std::string)> apply;
  const char* reason;  // a part of the message it must give
};

// XOR with a value other than 0 changes the byte whatever it was, so the damage cannot turn out to
// be none.
std::string flip(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  return bytes;
}

TEST(ReplayFile, EveryDamageIsRefusedWithItsReason) {
  const std::string good = encodeReplay(everyFieldReplay());
  const std::size_t n = good.size();
  // Keeps the first `at` bytes, so the message names the length that was left: cut(kSizesAt + 3)
  // keeps 34 bytes and is cut short at byte 34.
  const auto cut = [](std::size_t at) { return [at](std::string b) { return b.substr(0, at); }; };
  const auto flipAt = [](std::size_t at) { return [at](std::string b) { return flip(std::move(b), at); }; };
  const std::string body = replay_codec::encodeReplayBody(everyFieldReplay());
  // The order of the reader's checks shows here: a changed magic or version also breaks the
  // checksum, yet is reported for what it is. Byte 8 follows the eight of the magic and is the
  // version's low byte, so 7 there reads as version 7. A stated size must match the unpacked one
  // exactly, hence one too many and one too few, and 300u << 20 is refused for what it claims
  // although the real body is small.
  const Damage cases[] = {
      {"empty", cut(0), "cut short at byte 0"},
      {"cut in the magic", cut(5), "cut short at byte 5"},
      {"cut in the version", cut(10), "cut short at byte 10"},
      {"cut in the build", cut(15), "cut short at byte 15"},
      {"cut in the sizes", cut(kSizesAt + 3), "cut short at byte 34"},
      {"cut in the checksum", cut(kCrcAt + 2), "cut short at byte 41"},
      {"cut in the body", cut(kBodyAt + 20), "cut short at byte 63"},
      {"one byte short", cut(n - 1), "cut short at byte"},
      {"another file", [](std::string) { return std::string("PK\x03\x04 not a replay at all"); }, "not a replay file"},
      {"magic changed", flipAt(0), "not a replay file (its first bytes are not ASEDIORP)"},
      {"another version", [](std::string b) { b[8] = 7; return b; }, "format version 7, this build reads version 1"},
      {"byte flipped in the data hash", flipAt(kSizesAt - 2), "damaged: checksum"},
      {"byte flipped in the checksum", flipAt(kCrcAt), "damaged: checksum"},
      {"byte flipped in the body", flipAt(kBodyAt + 30), "damaged: checksum"},
      {"last byte flipped", flipAt(n - 1), "damaged: checksum"},
      {"bytes after the end", [](std::string b) { return b + "xyz"; }, "3 bytes after the end of the replay"},
      {"over 16 MB", [](std::string b) { b.resize(kReplayMaxFileBytes + 1); return b; }, "over the 16 MB a replay may have"},
      // Written with a right checksum, so the reader's own checks are reached.
      {"a body over 256 MB", [&body](std::string) { return wrapBody(body, 300u << 20); }, "over the 256 MB a replay may have"},
      {"a body larger than it unpacks to", [&body](std::string) { return wrapBody(body, static_cast<std::uint32_t>(body.size()) + 1); },
       "inflates to"},
      {"a body smaller than it unpacks to", [&body](std::string) { return wrapBody(body, static_cast<std::uint32_t>(body.size()) - 1); },
       "inflates to"},
      {"a body with bytes after its end", [&body](std::string) { return wrapBody(body + "zz"); }, "body has 2 bytes after its end"},
      {"a body cut short", [&body](std::string) { return wrapBody(body.substr(0, body.size() - 5)); }, "body cut short at byte"},
      {"packed bytes that do not inflate",
       [&body](std::string) { return wrapBody(body, static_cast<std::uint32_t>(body.size()), true); },
       "damaged: the body does not inflate"},
  };
  for (const Damage& d : cases) {
    const std::string error = refusal(d.apply(good));
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the source's name.
    EXPECT_EQ(error.rfind(kSource + ": ", 0), 0u) << d.what << ": " << error;
    EXPECT_NE(error.find(d.reason), std::string::npos) << d.what << ": " << error;
  }
}

// Values the writer puts down as they are, which a reader must not take: each reaches the parser past
// a right checksum.
TEST(ReplayFile, ValuesNoReplayHoldsAreRefusedNamingWhereTheyAre) {
  struct Bad {
    const char* what;
    // Spoils a good replay in memory; the encoder then writes the bad value with a right checksum.
    std::function<void(Replay&)> make;
    const char* reason;
  };
  // Frames and settings are counted from 0 in the messages. The sample gives frame k the entry of
  // kind k, so frame 3 has an entry whose kind can be overwritten. Its keys run from 0 to 24,
  // which makes 25 the first one refused.
  const Bad cases[] = {
      {"unknown entry kind", [](Replay& r) { r.frames[3].entries[0].kind = static_cast<JournalKind>(30); }, "frame 3: unknown entry kind 30"},
      {"a time step of 0", [](Replay& r) { r.frames[5].dt = 0.f; }, "frame 5: time step 0 is not a positive number"},
      {"a negative time step", [](Replay& r) { r.frames[0].dt = -0.01f; }, "frame 0: time step -0.01"},
      {"a NaN time step", [](Replay& r) { r.frames[2].dt = std::nanf(""); }, "frame 2: time step nan"},
      {"an infinite time step", [](Replay& r) { r.frames[1].dt = INFINITY; }, "frame 1: time step inf"},
      {"a key past the last", [](Replay& r) { r.frames[0].entries[0].key = 25; }, "frame 0: key 25 is not a key"},
      {"a held key past the last", [](Replay& r) { r.header.input.heldKeys.push_back(99); }, "held key 99 is not a key"},
      {"a setting of no type", [](Replay& r) { r.header.settings[1].type = 'x'; }, "setting 1 (\"sensitivity\"): unknown type"},
  };
  for (const Bad& bad : cases) {
    // Built anew for each case, so a replay carries one bad value and the message can only be
    // about that.
    Replay replay = everyFieldReplay();
    bad.make(replay);
    const std::string error = refusal(encodeReplay(replay));
    EXPECT_EQ(error.rfind(kSource + ": ", 0), 0u) << bad.what << ": " << error;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << bad.what << ": " << error;
  }
}

// The checksum stops almost every damage; a body that is damaged and passes it anyway must still give
// a message or a replay, never a read past the end or an allocation a count asks for.
TEST(ReplayFile, AnyByteOfABodyChangedBehindAGoodChecksumGivesAReplayOrAMessage) {
  const std::string body = replay_codec::encodeReplayBody(everyFieldReplay());
  int refused = 0;
  for (std::size_t at = 0; at < body.size(); ++at) {
    // The lowest bit, the highest bit and all bits: small changes to a value, large ones, and a
    // byte turned over whole.
    for (const unsigned char x : {0x01, 0x80, 0xff}) {
      std::string damaged = body;
      damaged[at] = static_cast<char>(damaged[at] ^ x);
      // wrapBody() packs and sums the damaged body afresh, so neither the checksum nor the
      // inflating stops it.
      const ReplayReadResult read = decodeReplay(wrapBody(damaged), kSource);
      // Exactly one of the two must be there: a replay with no error, or an error with no replay.
      ASSERT_NE(read.replay.has_value(), !read.error.empty()) << at;
      if (!read.replay) {
        ++refused;
        ASSERT_EQ(read.error.rfind(kSource + ": ", 0), 0u) << read.error;
        // Messages can quote text from the body, such as a setting's name, and must stay on one
        // line even when that text is damaged.
        ASSERT_EQ(read.error.find('\n'), std::string::npos) << read.error;
      }
    }
  }
  // If every change were accepted, the checks on the messages above would never have run.
  EXPECT_GT(refused, 0);
}

TEST(ReplayFile, TheStampReadsWithoutTheBodyAndOnlyFromAReplay) {
  const std::string good = encodeReplay(everyFieldReplay());
  // The first 31 bytes end right after the data hash, before the sizes, the checksum and the body.
  const std::optional<ReplayStamp> stamp = readReplayStamp(good.substr(0, kSizesAt));
  ASSERT_TRUE(stamp.has_value());
  EXPECT_EQ(stamp->formatVersion, kReplayFormatVersion);
  EXPECT_EQ(stamp->build, "0.1.0-test");
  EXPECT_EQ(stamp->dataHash, 0x0123456789abcdefull);

  // Another version is still a replay, and says which.
  std::string newer = good;
  // The version's low byte. The checksum no longer fits, but the stamp is read without it, whereas
  // decodeReplay() refuses such a file.
  newer[8] = 2;
  ASSERT_TRUE(readReplayStamp(newer).has_value());
  EXPECT_EQ(readReplayStamp(newer)->formatVersion, 2u);

  // Nothing, part of the magic, a changed magic, and a stamp one byte short. The last states a
  // build name of 127 characters with none following; its length of 13 is given because the text
  // would otherwise end at the first zero byte.
  for (const std::string& bad : {std::string(), good.substr(0, 6), flip(good, 1), good.substr(0, kSizesAt - 1),
                                 std::string("ASEDIORP\x01\0\0\0\x7f", 13)}) {
    EXPECT_FALSE(readReplayStamp(bad).has_value()) << bad.size();
  }
}

TEST(ReplayFile, ATenMinuteMatchStaysUnder200KB) {
  // With jitter the time steps vary from frame to frame, which leaves less repetition to pack than
  // a fixed step.
  for (const bool jitter : {false, true}) {
    const Replay match = test::tenMinuteMatch(jitter);
    const std::string bytes = encodeReplay(match);
    // Printed on a pass too, so growth towards the limit can be seen before it is reached.
    std::cout << "ten minutes " << (jitter ? "with" : "without") << " jitter: " << bytes.size() << " bytes, "
              << replay_codec::encodeReplayBody(match).size() << " unpacked\n";
    // 204,800 bytes over 36,000 frames leave under 6 bytes a frame, for a time step and three or
    // more entries.
    EXPECT_LT(bytes.size(), 200u * 1024u) << (jitter ? "jitter" : "fixed step");
    const ReplayReadResult read = decodeReplay(bytes, kSource);
    ASSERT_TRUE(read.replay.has_value()) << read.error;
    // A small size counts only if nothing was dropped to get it.
    EXPECT_TRUE(*read.replay == match);
  }
}

}  // namespace
}  // namespace asedio
