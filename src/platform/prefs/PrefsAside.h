// Moving an unreadable preferences database out of the way under a name that never overwrites anything.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

namespace asedio {

// UTC wall clock as 20261223-013000.
std::string utcStamp(std::time_t when);

// The first free name of <file>.corrupt-<stamp>, then <file>.corrupt-<stamp>-1, -2, ...
std::filesystem::path asideName(const std::filesystem::path& file, std::time_t when);

// Renames `file` (and a rollback journal left beside it, so the two still open together) to asideName.
// Returns the new name, or an empty path with `error` set when the file could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file, std::time_t when, std::error_code& error);

// A data file as the log names it: 'path'.
inline std::string quotedPath(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace asedio
