// Escaping and shortening outside text for messages.
#include "platform/core/EchoText.h"

#include <cstdio>

namespace asedio {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t utf8Length(std::string_view s) {
  const auto b = static_cast<unsigned char>(s[0]);
  std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (b >= 0xF5 || n == 0 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// Appends the character at the start of `s` to `out`, escaped when it must be; returns the bytes used.
std::size_t appendEscaped(std::string_view s, std::string& out, bool quoting) {
  const auto b = static_cast<unsigned char>(s[0]);
  if (b >= 0x80) {
    if (std::size_t n = utf8Length(s)) {
      out.append(s.substr(0, n));
      return n;
    }
  } else if (b >= 0x20 && b != 0x7F) {
    if (quoting && (b == '"' || b == '\\')) out += '\\';
    out += static_cast<char>(b);
    return 1;
  }
  switch (b) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return 1;
}

}  // namespace

std::string quotedText(std::string_view text, std::size_t limit) {
  std::string out = "\"";
  std::size_t i = 0, shown = 0;
  while (i < text.size() && shown < limit) {
    i += appendEscaped(text.substr(i), out, true);
    ++shown;
  }
  out += '"';
  if (i < text.size()) out += "… (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string tamed(std::string_view message, std::size_t limit) {
  std::string out;
  std::size_t i = 0, run = 0;
  while (i < message.size()) {
    const char c = message[i];
    if (c == ' ') {
      out += c;
      ++i;
      run = 0;
      continue;
    }
    if (run == limit) {
      // Skip the rest of this long word.
      while (i < message.size() && message[i] != ' ') ++i;
      out += "…";
      continue;
    }
    i += appendEscaped(message.substr(i), out, false);
    ++run;
  }
  return out;
}

}  // namespace asedio
