// Decoding UTF-8 by hand, so an overlong form, a surrogate or a cut sequence is refused, not passed on.
#include "server/PlayerName.h"

#include <cstdint>
#include <vector>

namespace asedio {

namespace {

// The code points of `text`, or nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> nameCodePoints(const std::string& text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0, least = 0;
    // `least` is the smallest code point that needs a sequence of this length. The bytes C0 80
    // decode to 0, below 0x80, and are refused below as overlong.
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    // i + extra is the index of the sequence's last byte, so the loop below never reads past the
    // end: a lone C3 gives 0 + 1 >= 1 and is refused.
    if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
      c = (c << 6) | (n & 0x3F);
    }
    // The upper bound is needed because lead bytes F4 to F7 pass the mask test yet can reach
    // beyond Unicode's last code point.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

bool nameSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 ||
         c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Controls, and the invisible marks that would let two names look the same or reorder a line.
bool nameControl(char32_t c) {
  // Tab, newline and 0x85 fall in these ranges as well; normalisePlayerName() asks nameSpace()
  // first, so they count as spaces and are not refused.
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Trims the ends and folds each run of spaces to one plain space, so "  Ana \t B " becomes "Ana
// B". On failure `error` is set and `name` is left unassigned.
PlayerNameCheck normalisePlayerName(const std::string& given) {
  PlayerNameCheck check;
  const std::optional<std::vector<char32_t>> points = nameCodePoints(given);
  if (!points) {
    check.error = "the name is not valid UTF-8";
    return check;
  }
  std::vector<char32_t> kept;
  bool pendingSpace = false;
  for (char32_t c : *points) {
    if (nameSpace(c)) {
      // A run before the first kept character is dropped here. Later runs are only noted, and
      // written once another character follows, so a trailing run vanishes.
      pendingSpace = !kept.empty();
      continue;
    }
    if (nameControl(c)) {
      check.error = "the name holds a control character";
      return check;
    }
    if (pendingSpace) kept.push_back(U' ');
    pendingSpace = false;
    kept.push_back(c);
  }
  if (kept.empty()) {
    check.error = "the name is empty";
    return check;
  }
  // Counted after folding and in code points, so an accepted name can take up to four times this
  // many bytes.
  if (kept.size() > kPlayerNameMaxCodePoints) {
    check.error = "the name is longer than " + std::to_string(kPlayerNameMaxCodePoints) + " characters";
    return check;
  }
  std::string out;
  for (char32_t c : kept) appendUtf8(out, c);
  check.name = std::move(out);
  return check;
}

// Lowers A to Z and the Latin-1 capitals, so "ÉLAN" and "élan" share a key; other scripts keep
// their case. Text that is not valid UTF-8 comes back unchanged.
std::string playerNameKey(const std::string& name) {
  std::string out;
  const std::optional<std::vector<char32_t>> points = nameCodePoints(name);
  if (!points) return name;
  for (char32_t c : *points) {
    // In both ranges the small letter sits 0x20 above its capital. 0xD7 is the multiplication
    // sign, which would otherwise turn into the division sign at 0xF7.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
    appendUtf8(out, c);
  }
  return out;
}

}  // namespace asedio
