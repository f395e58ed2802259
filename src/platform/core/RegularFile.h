// Reading a file someone named: regular files only, never blocking on a FIFO or a device, capped in size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace asedio {

struct FileRead {
  std::optional<std::string> text;  // the whole file, when it could be read
  std::string error;                // what was wrong, without the file's name, when it could not
};

// The contents of `path` if it is a regular file (links followed) of at most `maxBytes` bytes.
// A FIFO, a device, a socket or a folder is refused before a byte is read, so nothing waits for
// a writer or reads an endless stream.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace asedio
