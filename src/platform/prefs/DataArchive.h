// DataArchive: the player's data (settings, records, replays) as one file to keep or carry to another device.
//
// The file is "asedio-datos 1\n", then per file its name, size and CRC-32 on a line each, its bytes and
// a newline, then "fin\n". Reading it trusts nothing: only the names the game itself writes are taken
// (prefs.db, games.db, replays/<name>), each once, sizes are bounded, every file's checksum must match
// and nothing may follow the end. A refusal names what was wrong and where.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace asedio {

struct ArchivedFile {
  std::string name;  // relative to the data folder, '/' between folders
  std::string bytes;
};

// The largest file an archive may carry: far beyond what the game writes, small enough for a phone.
inline constexpr std::size_t kLargestArchivedFile = 64u << 20;

std::uint32_t crc32Of(std::string_view bytes);

// True for a name the game writes in its data folder and an archive may therefore carry.
bool isArchivableName(std::string_view name);

std::string packDataArchive(const std::vector<ArchivedFile>& files);

// The files of `archive`, or nullopt with `problem` set (in the player's language: it is shown).
std::optional<std::vector<ArchivedFile>> unpackDataArchive(std::string_view archive, std::string& problem);

}  // namespace asedio
