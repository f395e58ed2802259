// The replay codec's compact floats and the faults of its checked reads.
#include "platform/replay/ReplayBytes.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace asedio::replay_codec {

namespace {

// Steps of 1/1024 up to ±1024: exact in a float (21 bits of mantissa), and past any pixel delta or axis.
constexpr double kStep = 1024.0;
constexpr std::int64_t kMaxSteps = std::int64_t{1} << 20;
// A varint of 1 says the float's own 32 bits follow; an even one is twice a zigzagged step count.
constexpr std::uint64_t kRawFloat = 1;
// Tenths: the desktop bindings turn whole pixels of mouse motion into k × 0.1 look units, which no
// power-of-two step holds; as float(k) * 0.1f they round-trip bit for bit. Tagged 3 in the low bits.
constexpr float kTenth = 0.1f;
constexpr std::int64_t kMaxTenths = std::int64_t{1} << 20;
std::uint64_t zigzagged(std::int64_t k) { return (static_cast<std::uint64_t>(k) << 1) ^ static_cast<std::uint64_t>(k >> 63); }
std::int64_t unzigzagged(std::uint64_t z) { return static_cast<std::int64_t>((z >> 1) ^ (~(z & 1) + 1)); }

}  // namespace

std::string shownText(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (const char c : text.substr(0, kShown)) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
      out += code;
    }
  }
  return out + (text.size() > kShown ? "\"..." : "\"");
}

void ByteWriter::compactFloat(float v) {
  // -0 is neither a step count nor tenths: it goes raw, so its sign survives.
  const bool zeroBelow = v == 0.f && std::signbit(v);
  std::uint64_t code = kRawFloat;
  const double steps = static_cast<double>(v) * kStep;  // exact: a float times a power of two
  if (std::isfinite(steps) && steps == std::floor(steps) && std::fabs(steps) <= static_cast<double>(kMaxSteps) && !zeroBelow) {
    code = zigzagged(static_cast<std::int64_t>(steps)) << 1;
  }
  if (std::isfinite(v) && !zeroBelow) {
    const float tenths = std::nearbyint(v / kTenth);
    if (std::fabs(tenths) <= static_cast<float>(kMaxTenths) && tenths * kTenth == v) {
      const std::uint64_t asTenths = (zigzagged(static_cast<std::int64_t>(tenths)) << 2) | 3;
      // Whichever is shorter: 100 look units are both 102400 steps and 1000 tenths.
      if (code == kRawFloat || asTenths < code) code = asTenths;
    }
  }
  varint(code);
  if (code == kRawFloat) f32(v);
}

float ByteReader::compactFloat() {
  const std::size_t start = at_;
  const std::uint64_t u = varint();
  if (u == kRawFloat) return f32();
  if ((u & 3) == 3) {
    const std::int64_t k = unzigzagged(u >> 2);
    if (k > kMaxTenths || k < -kMaxTenths) {
      throw ReplayFault{"number out of range at " + std::string(what_) + "byte " + std::to_string(start)};
    }
    return static_cast<float>(k) * kTenth;
  }
  if (u & 1) throw ReplayFault{"unknown number form " + std::to_string(u) + " at " + std::string(what_) + "byte " + std::to_string(start)};
  const std::uint64_t z = u >> 1;
  const auto k = static_cast<std::int64_t>((z >> 1) ^ (~(z & 1) + 1));
  if (k > kMaxSteps || k < -kMaxSteps) {
    throw ReplayFault{"number out of range at " + std::string(what_) + "byte " + std::to_string(start)};
  }
  return static_cast<float>(static_cast<double>(k) / kStep);
}

bool ByteReader::flag(const char* what) {
  const std::size_t start = at_;
  const std::uint8_t v = u8();
  if (v > 1) {
    throw ReplayFault{std::string(what) + " is " + std::to_string(v) + ", neither 0 nor 1 (" + std::string(what_) + "byte " +
                      std::to_string(start) + ")"};
  }
  return v == 1;
}

std::size_t ByteReader::count(std::size_t limit, std::size_t minBytes, const char* what) {
  const std::size_t start = at_;
  const std::uint64_t n = varint();
  if (n > limit) {
    throw ReplayFault{std::string(what) + " " + std::to_string(n) + " is over the " + std::to_string(limit) +
                      " a replay may have (" + std::string(what_) + "byte " + std::to_string(start) + ")"};
  }
  if (n > remaining() / minBytes) {
    throw ReplayFault{std::string(what) + " " + std::to_string(n) + " is more than the " + std::to_string(remaining()) +
                      " bytes left can hold (" + std::string(what_) + "byte " + std::to_string(start) + ")"};
  }
  return static_cast<std::size_t>(n);
}

void ByteReader::cutShort() const {
  throw ReplayFault{std::string(what_) + "cut short at byte " + std::to_string(bytes_.size())};
}

std::uint64_t ByteReader::longVarint() {
  const std::size_t start = at_;
  std::uint64_t v = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t b = u8();
    // The tenth byte holds the top bit alone; anything more would not fit in 64 bits.
    if (shift == 63 && b > 1) break;
    v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
    if (b < 0x80) return v;
  }
  throw ReplayFault{"a number runs past 64 bits at " + std::string(what_) + "byte " + std::to_string(start)};
}

}  // namespace asedio::replay_codec
