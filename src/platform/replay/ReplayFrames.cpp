// A replay's frames as bytes: the time steps, then the flags and entries, then the entries' values.
#include "platform/replay/ReplayFrames.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/input/Key.h"
#include "platform/replay/ReplayFile.h"

namespace asedio::replay_codec {

namespace {

// The frame's flags byte.
constexpr std::uint8_t kSameDt = 0x01;     // the time step is the previous frame's; else it is the next one written
constexpr int kCountShift = 1;             // bits 1-3: the entry count, or
constexpr std::uint8_t kCountMask = 0x0e;
constexpr std::uint8_t kCountFollows = 7;  // this, and the count follows as a varint
constexpr std::uint8_t kFrameFlagsKnown = kSameDt | kCountMask;

// An entry's first byte: its kind, its flag, and whether it carries fields its kind does not use.
constexpr std::uint8_t kKindMask = 0x1f;
constexpr std::uint8_t kAllFields = 0x20;
constexpr std::uint8_t kFlag = 0x40;
constexpr std::uint8_t kEntryMarksKnown = kKindMask | kAllFields | kFlag;

// A name is its place in the table plus one, or 0 and the name itself the first time it comes.
constexpr std::uint64_t kNewName = 0;

// No match comes near: a day at 240 frames a second with an entry in each. It bounds what a damaged
// file can make the reader allocate, entries being far larger in memory than on disk.
constexpr std::size_t kMaxEntries = kReplayMaxFrames;

// The first frame's time step is compared with the default one, so a fixed-step run writes none.
// (Not constexpr: the browser build's libc++ has no constexpr vector, which a ReplayFrame holds.)
const float kFirstPreviousDt = ReplayFrame{}.dt;

// The fields each kind uses, besides the flag (which every entry's first byte carries).
enum Field : unsigned { kKey = 1, kId = 2, kX = 4, kY = 8, kZ = 16, kW = 32, kName = 64 };

constexpr unsigned fieldsOf(JournalKind kind) {
  switch (kind) {
    case JournalKind::KeyPress:
    case JournalKind::KeyRelease: return kKey;
    case JournalKind::Pointer:
    case JournalKind::MouseDelta:
    case JournalKind::ScreenSize: return kX | kY;
    case JournalKind::TouchBegin:
    case JournalKind::TouchMove:
    case JournalKind::TouchEnd:
    case JournalKind::UiDown:
    case JournalKind::UiUp:
    case JournalKind::UiMove:
    case JournalKind::UiClick: return kId | kX | kY;
    case JournalKind::ReleaseAll: return 0;
    case JournalKind::SafeInsets: return kX | kY | kZ | kW;
    case JournalKind::Signal: return kName;
    case JournalKind::DeviceAxis: return kName | kX;
    case JournalKind::DeviceButton: return kName;
    case JournalKind::ControlClick: return kId | kName;
  }
  return 0;
}

std::string shown(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

bool zeroBits(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return bits == 0;
}

// Whether the entry holds something in a field its kind leaves unused: then all its fields are written,
// so whatever was journaled reads back as it was.
bool usesOtherFields(const JournalEntry& e, unsigned fields) {
  return (!(fields & kKey) && e.key != 0) || (!(fields & kId) && e.id != 0) || (!(fields & kX) && !zeroBits(e.x)) ||
         (!(fields & kY) && !zeroBits(e.y)) || (!(fields & kZ) && !zeroBits(e.z)) || (!(fields & kW) && !zeroBits(e.w)) ||
         (!(fields & kName) && !e.name.empty());
}

class NameWriter {
 public:
  void write(ByteWriter& out, const std::string& name) {
    const auto [it, added] = index_.try_emplace(name, index_.size() + 1);
    if (added) {
      out.varint(kNewName);
      out.text(name);
    } else {
      out.varint(it->second);
    }
  }

 private:
  std::unordered_map<std::string, std::uint64_t> index_;
};

void writeEntry(ByteWriter& out, ByteWriter& values, NameWriter& names, const JournalEntry& e) {
  unsigned fields = fieldsOf(e.kind);
  std::uint8_t first = static_cast<std::uint8_t>(e.kind);
  if (e.flag) first |= kFlag;
  if (usesOtherFields(e, fields)) {
    first |= kAllFields;
    fields = kKey | kId | kX | kY | kZ | kW | kName;
  }
  out.u8(first);
  if (fields & kKey) out.u8(e.key);
  if (fields & kId) out.zigzag(e.id);
  if (fields & kX) values.compactFloat(e.x);
  if (fields & kY) values.compactFloat(e.y);
  if (fields & kZ) values.compactFloat(e.z);
  if (fields & kW) values.compactFloat(e.w);
  if (fields & kName) names.write(out, e.name);
}

std::uint32_t bitsOf(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return bits;
}

// A window's or page's time step is a whole number of microseconds (the runs measure frames so);
// as one, it is exactly float(us) / 1e6f. Zero for a step that is not.
std::int64_t microsecondsOf(float dt) {
  if (!std::isfinite(dt) || !(dt > 0.f) || dt > 1e3f) return 0;
  const std::int64_t us = std::llround(static_cast<double>(dt) * 1e6);
  return static_cast<float>(us) / 1e6f == dt && bitsOf(static_cast<float>(us) / 1e6f) == bitsOf(dt) ? us : 0;
}

std::uint64_t zigzagOf(std::int64_t k) { return (static_cast<std::uint64_t>(k) << 1) ^ static_cast<std::uint64_t>(k >> 63); }
std::int64_t unzigzagOf(std::uint64_t z) { return static_cast<std::int64_t>((z >> 1) ^ (~(z & 1) + 1)); }

// The time steps that change, ahead of the frames, in a stream of their own: a step of whole
// microseconds as the varint 2 × zigzag(its difference from the last such step), which a window's
// jitter keeps to a byte or two; any other as 1 and its four bytes.
void writeSteps(ByteWriter& out, const std::vector<std::uint32_t>& steps) {
  ByteWriter stream;
  std::int64_t lastUs = 0;
  for (const std::uint32_t step : steps) {
    float dt;
    std::memcpy(&dt, &step, 4);
    if (const std::int64_t us = microsecondsOf(dt); us > 0) {
      stream.varint(zigzagOf(us - lastUs) << 1);
      lastUs = us;
    } else {
      stream.varint(1);
      for (int i = 0; i < 4; ++i) stream.u8(static_cast<std::uint8_t>(step >> (8 * i)));
    }
  }
  out.varint(steps.size());
  out.text(stream.bytes());
}

class FrameReader {
 public:
  FrameReader(std::size_t steps, std::string_view stepStream, std::string_view entries, std::string_view values)
      : steps_(steps), stepStream_(stepStream, "time step stream "), in_(entries, "entry stream "), values_(values, "value stream ") {}

  void finish() const {
    if (nextStep_ != steps_) {
      throw ReplayFault{std::to_string(steps_) + " time steps written, " + std::to_string(nextStep_) + " of them used"};
    }
    if (stepStream_.remaining() != 0) {
      throw ReplayFault{std::to_string(stepStream_.remaining()) + " bytes left over in the time step stream"};
    }
    if (in_.remaining() != 0) throw ReplayFault{std::to_string(in_.remaining()) + " bytes left over in the entry stream"};
    if (values_.remaining() != 0) throw ReplayFault{std::to_string(values_.remaining()) + " bytes left over in the value stream"};
  }

  void frame(ReplayFrame& frame) {
    const std::uint8_t flags = in_.u8();
    if (flags & ~kFrameFlagsKnown) throw ReplayFault{"unknown frame flags " + std::to_string(flags)};
    frame.dt = (flags & kSameDt) ? previousDt_ : nextStep();
    // A time step is what the whole simulation advances by; one that is not a positive finite number
    // would make every later frame meaningless.
    if (!std::isfinite(frame.dt) || !(frame.dt > 0.f)) {
      throw ReplayFault{"time step " + shown(frame.dt) + " is not a positive number of seconds"};
    }
    previousDt_ = frame.dt;
    std::size_t count = (flags & kCountMask) >> kCountShift;
    if (count == kCountFollows) count = in_.count(kMaxEntries - entries_, 1, "entry count");
    if (count > kMaxEntries - entries_) {
      throw ReplayFault{"over the " + std::to_string(kMaxEntries) + " entries a replay may have"};
    }
    entries_ += count;
    frame.entries.resize(count);
    for (JournalEntry& e : frame.entries) entry(e);
  }

 private:
  float nextStep() {
    if (nextStep_ == steps_) throw ReplayFault{"changes its time step past the " + std::to_string(steps_) + " written"};
    ++nextStep_;
    const std::uint64_t form = stepStream_.varint();
    if (form == 1) {
      std::uint32_t bits = 0;
      for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(stepStream_.u8()) << (8 * i);
      float dt;
      std::memcpy(&dt, &bits, 4);
      return dt;
    }
    if (form & 1) throw ReplayFault{"unknown time step form " + std::to_string(form)};
    const std::int64_t difference = unzigzagOf(form >> 1);
    // Ten minutes of microseconds bound any sane step; a sum past them is damage, not a frame.
    constexpr std::int64_t kLongestUs = 600'000'000;
    if (difference > kLongestUs || difference < -kLongestUs || lastUs_ + difference <= 0 || lastUs_ + difference > kLongestUs) {
      throw ReplayFault{"time step of " + std::to_string(lastUs_) + " + " + std::to_string(difference) + " microseconds"};
    }
    lastUs_ += difference;
    return static_cast<float>(lastUs_) / 1e6f;
  }

  void entry(JournalEntry& e) {
    const std::uint8_t first = in_.u8();
    const int kind = first & kKindMask;
    if (kind >= kJournalKinds) throw ReplayFault{"unknown entry kind " + std::to_string(kind)};
    if (first & ~kEntryMarksKnown) throw ReplayFault{"unknown entry marks " + std::to_string(first)};
    e.kind = static_cast<JournalKind>(kind);
    e.flag = (first & kFlag) != 0;
    const unsigned fields = (first & kAllFields) ? (kKey | kId | kX | kY | kZ | kW | kName) : fieldsOf(e.kind);
    if (fields & kKey) {
      e.key = in_.u8();
      if (e.key >= kKeyCount) throw ReplayFault{"key " + std::to_string(e.key) + " is not a key"};
    }
    if (fields & kId) {
      const std::int64_t id = in_.zigzag();
      if (id < INT32_MIN || id > INT32_MAX) throw ReplayFault{"id " + std::to_string(id) + " is out of range"};
      e.id = static_cast<std::int32_t>(id);
    }
    if (fields & kX) e.x = values_.compactFloat();
    if (fields & kY) e.y = values_.compactFloat();
    if (fields & kZ) e.z = values_.compactFloat();
    if (fields & kW) e.w = values_.compactFloat();
    if (fields & kName) name(e.name);
  }

  void name(std::string& into) {
    const std::uint64_t ref = in_.varint();
    if (ref == kNewName) {
      names_.push_back(in_.text());
      into = names_.back();
      return;
    }
    if (ref > names_.size()) {
      throw ReplayFault{"name " + std::to_string(ref) + " is not among the " + std::to_string(names_.size()) + " named so far"};
    }
    into = names_[ref - 1];
  }

  std::size_t steps_;
  ByteReader stepStream_;
  std::int64_t lastUs_ = 0;
  ByteReader in_;
  ByteReader values_;
  std::size_t nextStep_ = 0;
  float previousDt_ = kFirstPreviousDt;
  std::size_t entries_ = 0;
  std::vector<std::string> names_;
};

}  // namespace

void writeFrames(ByteWriter& out, const std::vector<ReplayFrame>& frames) {
  out.varint(frames.size());
  std::vector<std::uint32_t> steps;
  std::uint32_t previousDt = bitsOf(kFirstPreviousDt);
  for (const ReplayFrame& frame : frames) {
    // Compared as bits: a -0 or a NaN step (refused when read) is still written as it is.
    if (bitsOf(frame.dt) != previousDt) steps.push_back(bitsOf(frame.dt));
    previousDt = bitsOf(frame.dt);
  }
  writeSteps(out, steps);
  // The entries' kinds and names repeat in a few patterns and their values hardly at all: in streams of
  // their own, deflate finds the patterns in the one and codes the other close to its spread.
  ByteWriter entries, values;
  NameWriter names;
  previousDt = bitsOf(kFirstPreviousDt);
  for (const ReplayFrame& frame : frames) {
    const std::uint32_t dt = bitsOf(frame.dt);
    std::uint8_t flags = 0;
    if (dt == previousDt) flags |= kSameDt;
    const std::size_t count = frame.entries.size();
    flags |= static_cast<std::uint8_t>((count < kCountFollows ? count : kCountFollows) << kCountShift);
    entries.u8(flags);
    if (count >= kCountFollows) entries.varint(count);
    previousDt = dt;
    for (const JournalEntry& e : frame.entries) writeEntry(entries, values, names, e);
  }
  out.text(entries.bytes());
  out.text(values.bytes());
}

void readFrames(ByteReader& in, std::vector<ReplayFrame>& frames) {
  // Every frame is at least its flags byte.
  const std::size_t count = in.count(kReplayMaxFrames, 1, "frame count");
  const std::size_t steps = in.count(count, 1, "time step count");
  const std::string_view stepStream = in.chunk();
  const std::string_view entries = in.chunk();
  FrameReader reader(steps, stepStream, entries, in.chunk());
  frames.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    try {
      reader.frame(frames[i]);
    } catch (ReplayFault& fault) {
      fault.what = "frame " + std::to_string(i) + ": " + fault.what;
      throw;
    }
  }
  reader.finish();
}

}  // namespace asedio::replay_codec
