// The replay body's fields in order: the header's, the frames, the outcome; each read refused on sight.
#include "platform/replay/ReplayBody.h"

#include <string>

#include "platform/input/Key.h"
#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayFrames.h"

namespace asedio::replay_codec {

namespace {

// Far more than the game stores; they bound what a damaged count can ask for.
constexpr std::size_t kMaxSettings = 4096;
constexpr std::size_t kMaxHeldKeys = kKeyCount;

// The settings' number is written for every type and the text too, so a setting reads back equal
// whatever it held.
void writeHeader(ByteWriter& out, const ReplayHeader& h) {
  out.text(h.map);
  out.varint(h.seed);
  out.text(h.difficulty);
  out.text(h.recordedBy);
  out.u8(h.touch ? 1 : 0);
  out.compactFloat(h.screenWidth);
  out.compactFloat(h.screenHeight);
  for (float inset : h.safeInsets) out.compactFloat(inset);
  const ClockAtStart& c = h.clock;
  out.zigzag(c.frameCount);
  out.f64(c.realTime);
  out.f64(c.gameTime);
  out.f64(c.fixedTime);
  out.f32(c.timeScale);
  out.f32(c.fixedDeltaTime);
  out.f32(c.maximumDeltaTime);
  out.zigzag(c.maxPhysicsSteps);
  out.zigzag(c.targetFrameRate);
  out.varint(h.input.heldKeys.size());
  for (std::uint8_t key : h.input.heldKeys) out.u8(key);
  out.compactFloat(h.input.pointerX);
  out.compactFloat(h.input.pointerY);
  out.u8(h.input.pointerDown ? 1 : 0);
  out.varint(h.settings.size());
  for (const SettingAtStart& s : h.settings) {
    out.text(s.key);
    out.u8(static_cast<std::uint8_t>(s.type));
    out.f64(s.number);
    out.text(s.text);
  }
}

std::int32_t int32(ByteReader& in, const char* what) {
  const std::int64_t v = in.zigzag();
  if (v < INT32_MIN || v > INT32_MAX) throw ReplayFault{std::string(what) + " " + std::to_string(v) + " is out of range"};
  return static_cast<std::int32_t>(v);
}

void readHeader(ByteReader& in, ReplayHeader& h) {
  h.map = in.text();
  h.seed = in.varint();
  h.difficulty = in.text();
  h.recordedBy = in.text();
  h.touch = in.flag("touch");
  h.screenWidth = in.compactFloat();
  h.screenHeight = in.compactFloat();
  for (float& inset : h.safeInsets) inset = in.compactFloat();
  ClockAtStart& c = h.clock;
  c.frameCount = in.zigzag();
  c.realTime = in.f64();
  c.gameTime = in.f64();
  c.fixedTime = in.f64();
  c.timeScale = in.f32();
  c.fixedDeltaTime = in.f32();
  c.maximumDeltaTime = in.f32();
  c.maxPhysicsSteps = int32(in, "maxPhysicsSteps");
  c.targetFrameRate = int32(in, "targetFrameRate");
  h.input.heldKeys.resize(in.count(kMaxHeldKeys, 1, "held key count"));
  for (std::uint8_t& key : h.input.heldKeys) {
    key = in.u8();
    if (key >= kKeyCount) throw ReplayFault{"held key " + std::to_string(key) + " is not a key"};
  }
  h.input.pointerX = in.compactFloat();
  h.input.pointerY = in.compactFloat();
  h.input.pointerDown = in.flag("pointerDown");
  // A setting is at least its key's length, its type, its number and its text's length.
  h.settings.resize(in.count(kMaxSettings, 11, "setting count"));
  for (std::size_t i = 0; i < h.settings.size(); ++i) {
    SettingAtStart& s = h.settings[i];
    s.key = in.text();
    s.type = static_cast<char>(in.u8());
    if (s.type != 'i' && s.type != 'f' && s.type != 's') {
      throw ReplayFault{"setting " + std::to_string(i) + " (" + shownText(s.key) + "): unknown type " +
                        std::to_string(static_cast<unsigned char>(s.type)) + ", not i, f or s"};
    }
    s.number = in.f64();
    s.text = in.text();
  }
}

void writeOutcome(ByteWriter& out, const ReplayOutcome& o) {
  out.text(o.end);
  out.zigzag(o.waves);
  out.zigzag(o.kills);
  out.zigzag(o.money);
  out.zigzag(o.score);
  out.zigzag(o.frames);
  out.varint(o.secondHashes.size());
  for (std::uint64_t hash : o.secondHashes) out.u64(hash);
  out.u64(o.finalHash);
  out.u8(o.hasBotCount ? 1 : 0);
  // Written with or without hasBotCount, so a count left in a replay without one reads back too.
  const BotCount& b = o.bot;
  for (std::int32_t v : {b.headShots, b.bodyShots, b.misses, b.shopVisits, b.blackMarketVisits, b.coinsWalkedTo}) out.zigzag(v);
}

void readOutcome(ByteReader& in, ReplayOutcome& o) {
  o.end = in.text();
  o.waves = int32(in, "waves");
  o.kills = int32(in, "kills");
  o.money = int32(in, "money");
  o.score = int32(in, "score");
  o.frames = in.zigzag();
  // One hash a game second: never more than the frames a replay may have.
  o.secondHashes.resize(in.count(kReplayMaxFrames, 8, "second hash count"));
  for (std::uint64_t& hash : o.secondHashes) hash = in.u64();
  o.finalHash = in.u64();
  o.hasBotCount = in.flag("hasBotCount");
  BotCount& b = o.bot;
  for (std::int32_t* v : {&b.headShots, &b.bodyShots, &b.misses, &b.shopVisits, &b.blackMarketVisits, &b.coinsWalkedTo}) {
    *v = int32(in, "bot count");
  }
}

}  // namespace

std::string encodeReplayBody(const Replay& replay) {
  ByteWriter out;
  writeHeader(out, replay.header);
  writeFrames(out, replay.frames);
  writeOutcome(out, replay.outcome);
  return std::move(out.bytes());
}

void decodeReplayBody(std::string_view body, Replay& replay) {
  ByteReader in(body, "body ");
  readHeader(in, replay.header);
  readFrames(in, replay.frames);
  readOutcome(in, replay.outcome);
  if (in.remaining() != 0) {
    throw ReplayFault{"body has " + std::to_string(in.remaining()) + " bytes after its end (byte " + std::to_string(in.offset()) + ")"};
  }
}

}  // namespace asedio::replay_codec
