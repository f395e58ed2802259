// Writing and checking the one-file copy of the player's data.
#include "platform/prefs/DataArchive.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <set>

namespace asedio {

namespace {

// Frames a list of named byte strings as one archive and reads such an archive back. Packing goes
// over the list once and appends a header, the content and a newline per file. Unpacking moves a
// single offset forward over the same layout and hands out files only after the whole archive has
// passed; the first mismatch ends it with a message. Both directions share the CRC and the two
// marker lines, so a change to the layout has to be made on both sides.
constexpr std::string_view kFirstLine = "asedio-datos 1\n";
constexpr std::string_view kLastLine = "fin\n";

// Entry i is byte i pushed through eight shifts of the reflected CRC-32 polynomial. For i = 128,
// seven shifts bring the set bit down to 1 and the eighth leaves 0xEDB88320.
std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

std::string hex8(std::uint32_t value) {
  // Eight digits and the terminator. The zero padding matters: unpacking refuses a checksum line
  // that is not exactly eight characters long.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

bool safePart(std::string_view part) {
  // Refusing a leading dot rules out "." and "..", and '/' is not among the accepted characters,
  // so a replay name cannot point outside its folder.
  if (part.empty() || part.size() > 100 || part.front() == '.') return false;
  for (char c : part) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Reads one line (without its newline) at `at`; false when no newline comes within `longest` bytes.
bool readLine(std::string_view archive, std::size_t& at, std::string_view& line, std::size_t longest = 200) {
  const std::size_t end = archive.find('\n', at);
  // On failure `at` and `line` keep their old values.
  if (end == std::string_view::npos || end - at > longest) return false;
  line = archive.substr(at, end - at);
  at = end + 1;
  return true;
}

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = crcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool isArchivableName(std::string_view name) {
  if (name == "prefs.db" || name == "games.db") return true;
  constexpr std::string_view replays = "replays/";
  return name.starts_with(replays) && safePart(name.substr(replays.size()));
}

std::string packDataArchive(const std::vector<ArchivedFile>& files) {
  std::string out(kFirstLine);
  for (const ArchivedFile& file : files) {
    // Names are not checked here: one that isArchivableName refuses, or one used twice, gives an
    // archive that unpackDataArchive rejects. The size line lets the content hold newlines of its
    // own.
    out += file.name + "\n" + std::to_string(file.bytes.size()) + "\n" + hex8(crc32Of(file.bytes)) + "\n";
    out += file.bytes;
    out += "\n";
  }
  out += kLastLine;
  return out;
}

std::optional<std::vector<ArchivedFile>> unpackDataArchive(std::string_view archive, std::string& problem) {
  if (!archive.starts_with(kFirstLine)) {
    problem = "no es una copia de datos de asedio (su primera línea no es \"asedio-datos 1\")";
    return std::nullopt;
  }
  std::vector<ArchivedFile> files;
  std::set<std::string, std::less<>> seen;
  std::size_t at = kFirstLine.size();
  while (true) {
    // `at` never passes the end of the archive, so substr cannot throw. At the very end it yields
    // an empty view, and readLine then reports the missing end.
    if (archive.substr(at) == kLastLine) break;
    if (archive.substr(at).starts_with(kLastLine)) {
      problem = "tiene algo más tras su final (byte " + std::to_string(at + kLastLine.size()) + ")";
      return std::nullopt;
    }
    const std::size_t entryAt = at;
    std::string_view name, sizeText, crcText;
    if (!readLine(archive, at, name)) {
      problem = "está incompleto o dañado: falta su final (byte " + std::to_string(entryAt) + ")";
      return std::nullopt;
    }
    const std::string where = "\"" + std::string(name.substr(0, 60)) + "\" (byte " + std::to_string(entryAt) + ")";
    if (!isArchivableName(name)) {
      problem = "contiene un archivo que el juego no escribe: " + where;
      return std::nullopt;
    }
    if (seen.count(name)) {
      problem = "contiene dos veces " + where;
      return std::nullopt;
    }
    std::size_t size = 0;
    std::uint32_t crc = 0;
    if (!readLine(archive, at, sizeText) || !readLine(archive, at, crcText) ||
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size).ec != std::errc{} || sizeText.empty() ||
        crcText.size() != 8 || std::from_chars(crcText.data(), crcText.data() + 8, crc, 16).ec != std::errc{}) {
      problem = "tiene dañada la cabecera de " + where;
      return std::nullopt;
    }
    // The order keeps the unsigned subtraction from wrapping: size is known to fit before it is
    // subtracted. With 10 bytes left and a size of 10, nothing remains for the closing newline and
    // the entry is refused.
    if (size > kLargestArchivedFile || size > archive.size() - at || archive.size() - at - size < 1 || archive[at + size] != '\n') {
      problem = "está cortado o dañado en " + where;
      return std::nullopt;
    }
    ArchivedFile file{std::string(name), std::string(archive.substr(at, size))};
    if (crc32Of(file.bytes) != crc) {
      problem = "está dañado: el contenido de " + where + " no coincide con su suma de control";
      return std::nullopt;
    }
    at += size + 1;
    seen.insert(file.name);
    files.push_back(std::move(file));
  }
  // Reached by an archive made of just the first and last lines, which is also what packing an
  // empty list produces.
  if (files.empty()) {
    problem = "no contiene ningún archivo";
    return std::nullopt;
  }
  return files;
}

}  // namespace asedio
