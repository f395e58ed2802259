// Digest: a 64-bit FNV-1a hash fed field by field, the same on every platform and build.
//
// Floats go in by their bits, so two states hash alike only when they are bit for bit the same —
// what a replay's check needs — and integers by their little-endian bytes whatever the machine.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace asedio {

class Digest {
 public:
  Digest& bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ull;
    }
    return *this;
  }
  Digest& u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(v >> (8 * i)));
    return *this;
  }
  Digest& i64(std::int64_t v) { return u64(static_cast<std::uint64_t>(v)); }
  Digest& f32(float v) { return u64(std::bit_cast<std::uint32_t>(v)); }
  Digest& f64(double v) { return u64(std::bit_cast<std::uint64_t>(v)); }
  Digest& text(std::string_view s) {
    u64(s.size());
    return bytes(s.data(), s.size());
  }
  std::uint64_t value() const { return hash_; }

 private:
  void byte(unsigned char b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ull;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace asedio
