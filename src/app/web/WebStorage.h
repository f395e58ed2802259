// WebStorage: the data folder of the browser build, kept in the browser's persistent storage.
//
// The folder is an IDBFS mount: its files live in memory while the page runs and are copied to
// IndexedDB by `sync`. `load` (at start-up, before the first scene) brings back what an earlier
// visit stored. The game writes its files as on the desktop (settings, the games database, the
// analytics log); `watch` notices that one of them changed and writes the folder back. A write
// back that fails is logged; its files stay in memory and go with the next save's write back, and
// a failed attempt leaves what was stored before as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace asedio {

class WebStorage {
 public:
  using Logger = std::function<void(const std::string& line)>;

  explicit WebStorage(std::filesystem::path folder);
  ~WebStorage();
  WebStorage(const WebStorage&) = delete;
  WebStorage& operator=(const WebStorage&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // Mounts the folder and reads it back from storage; `ready` runs once the files are in (also when
  // reading failed: the game then starts with an empty folder and says so in the log).
  void load(std::function<void(bool ok)> ready);
  // Writes the folder back to storage when a file in it changed since the last write back (or a
  // write back failed). Cheap enough to call every frame: a stat of the folder's files.
  void watch();
  // Writes the folder back now, whatever changed (after a screenshot, before the page goes away).
  void sync();
  void setLogger(Logger logger) { log_ = std::move(logger); }

  // Called from the browser when a write back ends.
  void finished(bool ok);
  bool busy() const { return busy_; }
  int failures() const { return failures_; }

 private:
  // Size and modification time of every file under the folder, for noticing a save.
  std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> snapshot() const;

  std::filesystem::path folder_;
  Logger log_;
  std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> stored_;
  bool busy_ = false;
  bool again_ = false;
  int failures_ = 0;
};

}  // namespace asedio
