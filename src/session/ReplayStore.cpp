// Writing replays into the data folder and keeping it to the newest and the best.
#include "session/ReplayStore.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/core/SafeWrite.h"
#include "platform/replay/ReplayFile.h"

namespace asedio {

namespace fs = std::filesystem;

namespace {

// Writes finished replays into one folder under names that hold their age, map and score, and
// thins the folder out by those names alone. Saving picks a free name, writes and flushes a
// ".part" file, renames it and then prunes. The name built in saveReplay and the pattern in
// parseName must change together, or new files would no longer be recognised and would pile up.
struct KeptName {
  fs::path path;
  std::string order;  // the stamp, then the same second's count, zero-padded: sorts by age
  std::string map;
  long long score = 0;
};

// Gives nothing for a name of another shape, which is what keeps foreign files and ".part" files
// out of pruning.
std::optional<KeptName> parseName(const fs::path& path) {
  // The count stands right after the stamp. In "<stamp>-2-plaza--50.replay" the count is 2, the
  // map plaza and the score -50; a map name holds no hyphen, so the parts cannot run together.
  static const std::regex pattern(R"(^(\d{8}-\d{6})(?:-(\d{1,3}))?-([A-Za-z0-9_]+)-(-?\d{1,10})\.replay$)");
  const std::string name = path.filename().string();
  std::smatch m;
  if (!std::regex_match(name, m, pattern)) return std::nullopt;
  std::string count = m[2].matched ? m[2].str() : "1";
  // Padded because the order is compared as text: 2 becomes 002 and sorts before 010. The pattern
  // allows three digits at most, so the subtraction cannot go below zero.
  count.insert(0, 3 - count.size(), '0');
  return KeptName{path, m[1].str() + count, m[3].str(), std::stoll(m[4].str())};
}

// Map names are ours, but a map file's own name could hold anything: only letters, digits and '_'
// go into a file name.
std::string safeMapName(const std::string& map) {
  std::string out;
  for (char c : map) out.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return out.empty() ? "mapa" : out;
}

std::string stampOf(std::time_t now) {
  std::tm tm{};
  // Universal time, so a change of the local clock for summer does not upset the order by age.
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
  return buffer;
}

}  // namespace

ReplaySaved saveReplay(const fs::path& dataDir, const Replay& replay, std::time_t now) {
  ReplaySaved saved;
  const fs::path folder = dataDir / "replays";
  std::error_code ec;
  // Looked at before the folder is made, so replays do not go through a link to some other place.
  if (fs::is_symlink(folder, ec) || (fs::exists(folder, ec) && !fs::is_directory(folder, ec))) {
    saved.error = folder.string() + " is not a folder of its own; the replay was not kept";
    return saved;
  }
  fs::create_directories(folder, ec);
  if (ec) {
    saved.error = "cannot make " + folder.string() + ": " + ec.message();
    return saved;
  }
  const std::string stem = stampOf(now);
  const std::string tail = "-" + safeMapName(replay.header.map) + "-" + std::to_string(replay.outcome.score) + ".replay";
  std::string name;
  // Stops at 999, the largest count the pattern reads. The ".part" name must be free too, since it
  // is the one created first.
  for (int n = 1; n < 1000 && name.empty(); ++n) {
    const std::string candidate = stem + (n == 1 ? "" : "-" + std::to_string(n)) + tail;
    if (!nameTaken(folder / candidate) && !nameTaken(folder / (candidate + ".part"))) name = candidate;
  }
  if (name.empty()) {
    saved.error = "no free replay name in " + folder.string();
    return saved;
  }
  bool taken = false;
  std::string error;
  FileHandle file = createNew(folder, name + ".part", taken, error);
  if (!file) {
    saved.error = "cannot write " + (folder / name).string() + ": " + error;
    return saved;
  }
  const std::string bytes = encodeReplay(replay);
  // Flushed to disk before the rename, so the final name is not given to bytes that are still only
  // in memory.
  if (!writeAll(file.fd(), bytes, error) || ::fsync(file.fd()) != 0) {
    fs::remove(folder / (name + ".part"), ec);
    saved.error = "cannot write " + (folder / name).string() + ": " + (error.empty() ? "fsync failed" : error);
    return saved;
  }
  file = FileHandle();
  fs::rename(folder / (name + ".part"), folder / name, ec);
  if (ec) {
    fs::remove(folder / (name + ".part"), ec);
    saved.error = "cannot name " + (folder / name).string() + ": " + ec.message();
    return saved;
  }
  saved.file = folder / name;
  pruneReplays(folder);
  return saved;
}

void pruneReplays(const fs::path& folder) {
  std::error_code ec;
  std::vector<KeptName> found;
  // If the folder cannot be read the loop has no entries, and nothing is removed.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (std::optional<KeptName> kept = parseName(entry.path())) found.push_back(std::move(*kept));
  }
  // Newest first.
  std::sort(found.begin(), found.end(), [](const KeptName& a, const KeptName& b) { return a.order > b.order; });
  std::vector<bool> keep(found.size(), false);
  std::map<std::string, std::size_t> best;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (i < kReplaysKept) keep[i] = true;
    auto it = best.find(found[i].map);
    // Strictly greater, so of two equal scores the newer replay stays the best, the list running
    // from new to old.
    if (it == best.end() || found[i].score > found[it->second].score) best[found[i].map] = i;
  }
  // With 25 replays of one map and the best at index 22, indexes 0 to 19 and 22 stay and the other
  // four go.
  for (const auto& [map, index] : best) keep[index] = true;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!keep[i]) fs::remove(found[i].path, ec);
  }
}

}  // namespace asedio
