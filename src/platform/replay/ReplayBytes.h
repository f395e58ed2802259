// The replay codec's bytes: little-endian fixed fields, LEB128 varints, compact floats, checked reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace asedio::replay_codec {

// What a read found wrong, without the file's name; the codec's entry points add it.
struct ReplayFault {
  std::string what;
};

// Text from a file as a message may show it: quoted, cut to a line's worth, odd bytes as \xNN.
std::string shownText(std::string_view text);

class ByteWriter {
 public:
  void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void u32(std::uint32_t v) { fixed(v, 4); }
  void u64(std::uint64_t v) { fixed(v, 8); }
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      u8(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    u8(static_cast<std::uint8_t>(v));
  }
  void zigzag(std::int64_t v) { varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
  void f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    u32(bits);
  }
  void f64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u64(bits);
  }
  // Most input values are steps of 1/1024 (pixels, axis ticks, zero); they take a byte or two.
  void compactFloat(float v);
  void text(std::string_view s) {
    varint(s.size());
    out_.append(s);
  }
  void raw(std::string_view s) { out_.append(s); }
  std::string& bytes() { return out_; }

 private:
  void fixed(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::string out_;
};

// Every read is checked against the end, so damaged bytes give a fault rather than a read past them.
class ByteReader {
 public:
  // `what` names the bytes in a fault ("", "body "): "body cut short at byte 12".
  ByteReader(std::string_view bytes, std::string_view what) : bytes_(bytes), what_(what) {}

  std::size_t offset() const { return at_; }
  std::size_t remaining() const { return bytes_.size() - at_; }

  std::uint8_t u8() {
    if (at_ >= bytes_.size()) cutShort();
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::uint32_t u32() { return static_cast<std::uint32_t>(fixed(4)); }
  std::uint64_t u64() { return fixed(8); }
  std::uint64_t varint() {
    // The common one-byte case first: most of a replay's numbers are small.
    if (at_ < bytes_.size() && static_cast<std::uint8_t>(bytes_[at_]) < 0x80) {
      return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    return longVarint();
  }
  std::int64_t zigzag() {
    const std::uint64_t u = varint();
    return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
  }
  float f32() {
    const std::uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  double f64() {
    const std::uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  float compactFloat();
  bool flag(const char* what);
  // A count of things still to read, each at least `minBytes` long: refused when over `limit` or when
  // the bytes left could not hold it, so a damaged count never sizes an allocation.
  std::size_t count(std::size_t limit, std::size_t minBytes, const char* what);
  std::string_view take(std::size_t n) {
    if (n > remaining()) cutShort();
    const std::string_view out = bytes_.substr(at_, n);
    at_ += n;
    return out;
  }
  // Bytes written with ByteWriter::text, without copying them.
  std::string_view chunk() {
    const std::uint64_t n = varint();
    if (n > remaining()) cutShort();
    return take(static_cast<std::size_t>(n));
  }
  std::string text() {
    const std::uint64_t n = varint();
    if (n > remaining()) cutShort();
    return std::string(take(static_cast<std::size_t>(n)));
  }

  [[noreturn]] void cutShort() const;

 private:
  std::uint64_t fixed(int n) {
    if (remaining() < static_cast<std::size_t>(n)) cutShort();
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += n;
    return v;
  }
  std::uint64_t longVarint();

  std::string_view bytes_;
  std::string_view what_;
  std::size_t at_ = 0;
};

}  // namespace asedio::replay_codec
