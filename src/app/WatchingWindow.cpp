// Starting the program again to watch a replay in a window of its own.
#include "app/WatchingWindow.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace asedio {

bool openWatchingWindow(const std::filesystem::path& file) {
  std::string program = "/proc/self/exe";
  std::vector<std::string> args = {"asedio", "--windowed", "--replay", file.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace asedio
