// Opening web pages: address checks, the headless log line and xdg-open started without a shell.
#include "platform/core/UrlOpener.h"

#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/Log.h"
#include "platform/core/EchoText.h"
#include "platform/core/World.h"

// Turns an accepted web address into a child process, or into a log line when the world is
// headless. open() checks the address, records it and passes an argument vector to the replaceable
// launcher or to spawn(). spawn() keeps the child's pid, and endOfFrame() later polls those pids
// without blocking the frame.
extern char** environ;

namespace asedio {

bool isWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.substr(0, 7) == "http://") {
    rest = url.substr(7);
  } else if (url.substr(0, 8) == "https://") {
    rest = url.substr(8);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (char c : url) {
    // Plain char may be signed: a UTF-8 byte such as 0xC3 would then compare as negative and be
    // taken for a control character.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

UrlOpener::UrlOpener(World& world) : world_(world) {}

UrlOpener::~UrlOpener() { endOfFrame(); }

bool UrlOpener::open(std::string_view url) {
  if (!isWebAddress(url)) {
    world_.log().warning("open url: refused " + quotedText(url) +
                         ": only http:// or https:// addresses with a host and no blanks are opened");
    return false;
  }
  // Recorded before the launch, so accepted() also holds addresses whose browser failed to start.
  accepted_.emplace_back(url);
  if (world_.config().headless) {
    world_.log().info("open url: headless, no browser to open " + std::string(url));
    return true;
  }
  const std::vector<std::string> argv{"xdg-open", std::string(url)};
  const bool started = launcher_ ? launcher_(argv) : spawn(argv);
  if (!started) world_.log().error("open url: could not start xdg-open for " + std::string(url));
  return started;
}

bool UrlOpener::spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer.
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error comes back as the return value, so strerror gets rc and not errno.
  const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    world_.log().error(std::string("open url: posix_spawnp xdg-open: ") + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void UrlOpener::endOfFrame() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // Gone (reaped now, or not ours any more): forget it; still running: ask again next frame.
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

bool openUrl(World& world, std::string_view url) { return world.system<UrlOpener>().open(url); }

}  // namespace asedio
