// <data>/outbox: the replays waiting to reach the games server. A finished match's replay is copied
// in at once, so a server that is down, or a game closed before it answered, loses no score; a file
// leaves when the server has given its verdict on it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace asedio {

// Copies `replay` in; returns the outbox file, or an empty path with `error` set.
std::filesystem::path addToOutbox(const std::filesystem::path& dataDir, const std::filesystem::path& replay,
                                  std::string& error);
// The files waiting, oldest first (their names sort by age, as the replays' do).
std::vector<std::filesystem::path> outboxFiles(const std::filesystem::path& dataDir);
void removeFromOutbox(const std::filesystem::path& file);
// The bytes of a file, or empty with `error` set.
std::string readWhole(const std::filesystem::path& file, std::string& error);

}  // namespace asedio
