// POSIX opens that neither follow links nor block, for files the game writes.
#include "platform/core/SafeWrite.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace asedio {

namespace {

// Opens files for writing and reports failures as text. openToAppend and createNew return a
// FileHandle that owns the descriptor, or an empty one with the error filled in; the caller then
// passes its fd to writeAll.
std::string reason(int err) { return std::strerror(err); }

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    // release() empties the other handle, so just one of the two closes the descriptor.
    fd_ = other.release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

int FileHandle::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

FileHandle openToAppend(const std::filesystem::path& file, std::string& error) {
  // O_NONBLOCK makes a FIFO without a reader fail with ENXIO instead of waiting; O_NOFOLLOW makes
  // a link as the last path component fail with ELOOP.
  FileHandle handle(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (!handle) {
    error = errno == ELOOP ? "it is a link" : errno == ENXIO ? "it is a FIFO nobody reads" : reason(errno);
    return {};
  }
  struct stat info {};
  // Examines the open descriptor, not the name, which could point elsewhere by now.
  if (::fstat(handle.fd(), &info) != 0) {
    error = reason(errno);
    return {};
  }
  if (!S_ISREG(info.st_mode)) {
    error = "it is not a regular file";
    return {};
  }
  return handle;
}

bool writeAll(int fd, std::string_view data, std::string& error) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = reason(errno);
      return false;
    }
    // A write may accept only part: if 4 of 10 bytes go out, the loop continues with the other 6.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

FileHandle createNew(const std::filesystem::path& folder, const std::string& name, bool& taken, std::string& error) {
  taken = false;
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir) {
    error = errno == ELOOP || errno == ENOTDIR ? folder.string() + " is a link or not a folder" : reason(errno);
    return {};
  }
  // O_EXCL makes the existence test and the creation one step, and openat stays in the folder
  // opened above even if its path changes.
  FileHandle file(::openat(dir.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!file) {
    if (errno == EEXIST) {
      taken = true;
      error = name + " is taken";
    } else {
      error = reason(errno);
    }
    return {};
  }
  return file;
}

bool nameTaken(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  if (error) return error != std::errc::no_such_file_or_directory;
  return std::filesystem::exists(status);
}

}  // namespace asedio
