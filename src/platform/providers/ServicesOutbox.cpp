// The outbox folder: copies in, listing, removal.
#include "platform/providers/ServicesOutbox.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace asedio {

// Keeps replays as plain files in one folder, so the queue outlives the game: addToOutbox() copies
// one in, outboxFiles() finds them again at the next start, readWhole() loads the bytes to send
// and removeFromOutbox() ends the wait. A copy with the same file name replaces the earlier one.
std::filesystem::path addToOutbox(const std::filesystem::path& dataDir, const std::filesystem::path& replay,
                                  std::string& error) {
  std::error_code ec;
  const std::filesystem::path folder = dataDir / "outbox";
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path to = folder / replay.filename();
  std::filesystem::copy_file(replay, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    error = "cannot copy " + replay.string() + " into " + folder.string() + ": " + ec.message();
    return {};
  }
  return to;
}

std::vector<std::filesystem::path> outboxFiles(const std::filesystem::path& dataDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (dataDir.empty()) return files;
  // A missing folder only sets `ec`, and the loop then runs zero times.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "outbox", ec)) {
    // is_regular_file() follows links, so links need their own test to be left out.
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec) && entry.path().extension() == ".replay")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void removeFromOutbox(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

std::string readWhole(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return {};
  }
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace asedio
