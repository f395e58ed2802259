// Reading named files: open without blocking, check the kind and the size, then read.
#include "platform/core/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace asedio {

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

std::string sizeText(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  return std::to_string(bytes) + " bytes";
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead result;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
    return result;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = "is " + kindOf(info.st_mode) + ", not a regular file";
    return result;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    result.error = "is larger than " + sizeText(maxBytes) + " (" + std::to_string(info.st_size) + " bytes)";
    return result;
  }
  std::string text;
  text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  // One byte past the size seen: a file that grew meanwhile is caught, not read for ever.
  char extra = 0;
  for (;;) {
    const bool filled = got == text.size();
    ssize_t n = filled ? ::read(file.fd, &extra, 1) : ::read(file.fd, text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
      return result;
    }
    if (n == 0) break;
    if (filled) {
      result.error = "is larger than " + sizeText(maxBytes) + " (it grew while being read)";
      if (text.size() < maxBytes) result.error = "changed while being read";
      return result;
    }
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  result.text = std::move(text);
  return result;
}

}  // namespace asedio
