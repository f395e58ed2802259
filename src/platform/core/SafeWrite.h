// Writing into the data folder without being steered elsewhere: no links followed, no waiting on
// FIFOs, no file replaced that was already there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace asedio {

// An open file descriptor that closes itself.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int fd() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release();

 private:
  int fd_ = -1;
};

// Opens `file` to append to, creating it when missing. Refused (with `error` set) when the name is
// a link, or is not a regular file (a FIFO would block the game, a device would swallow the data).
FileHandle openToAppend(const std::filesystem::path& file, std::string& error);

// Writes all of `data`, or sets `error` (a full disk, say) and returns false.
bool writeAll(int fd, std::string_view data, std::string& error);

// Creates `name` inside `folder`, which must itself be a real folder and not a link; fails with
// `taken` set when the name already exists (as a file, a link or anything else), so an existing
// file is never replaced and a planted link is never written through.
FileHandle createNew(const std::filesystem::path& folder, const std::string& name, bool& taken, std::string& error);

// True when something already stands at `file`: a file, a folder, a FIFO, or a link (dangling or
// not; a link is never followed). A name that cannot be checked counts as taken, so a picker of free
// names skips it rather than writing over something.
bool nameTaken(const std::filesystem::path& file);

}  // namespace asedio
