// Moving an unreadable preferences database aside.
#include "platform/prefs/PrefsAside.h"

namespace asedio {

namespace fs = std::filesystem;

namespace {

// Keeps an unreadable database by renaming it to an unused name beside it. moveAside gets that
// name from asideName, which tries candidates until taken finds neither the name nor its
// "-journal" companion in use.
bool taken(const fs::path& path) {
  std::error_code ignored;
  // symlink_status: a dangling link still occupies the name.
  return fs::exists(fs::symlink_status(path, ignored)) || fs::exists(fs::symlink_status(path.string() + "-journal", ignored));
}

}  // namespace

std::string utcStamp(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

fs::path asideName(const fs::path& file, std::time_t when) {
  const std::string base = file.string() + ".corrupt-" + utcStamp(when);
  fs::path candidate = base;
  for (int counter = 1; taken(candidate); ++counter) candidate = base + "-" + std::to_string(counter);
  return candidate;
}

fs::path moveAside(const fs::path& file, std::time_t when, std::error_code& error) {
  const fs::path aside = asideName(file, when);
  // The database moves first, so if this fails the journal is still beside the file it belongs to.
  // A POSIX rename replaces an existing target, which is why the name was checked beforehand.
  fs::rename(file, aside, error);
  if (error) return {};
  const fs::path journal = file.string() + "-journal";
  std::error_code ignored;
  // Having no journal is normal, and a failure here does not change the result.
  if (fs::exists(fs::symlink_status(journal, ignored))) fs::rename(journal, aside.string() + "-journal", ignored);
  return aside;
}

}  // namespace asedio
