// UrlOpener: web pages opened in the system's browser, and the checks an address passes first.
//
// Only http:// and https:// addresses with a host and no blanks or control characters are opened;
// anything else is refused with a log line. An accepted address is handed to `xdg-open` as one
// argument of an argument vector (posix_spawnp, no shell), so nothing in it is ever read as a
// command. Headless worlds have no browser: the address is logged instead. Tests replace the
// launcher to see the argument vector without starting anything.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

// True for "http://host..." and "https://host..." (scheme in lower case) with no blank or control
// character anywhere.
bool isWebAddress(std::string_view url);

class UrlOpener : public WorldSystem {
 public:
  // Starts the program argv[0] with the arguments argv[1..]; false when it could not be started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  explicit UrlOpener(World& world);
  ~UrlOpener() override;

  // Opens `url` in the browser (headless: logs it). False when the address is refused or the
  // browser could not be started.
  bool open(std::string_view url);
  // Replaces the process start; for tests. An empty launcher restores posix_spawnp.
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  // Addresses accepted so far, oldest first (opened, or logged when headless).
  const std::vector<std::string>& accepted() const { return accepted_; }

  // Reaps browser launchers that have finished, so none lingers as a zombie process.
  void endOfFrame() override;

 private:
  bool spawn(const std::vector<std::string>& argv);

  World& world_;
  Launcher launcher_;
  std::vector<std::string> accepted_;
  std::vector<pid_t> children_;
};

// world.system<UrlOpener>().open(url)
bool openUrl(World& world, std::string_view url);

}  // namespace asedio
