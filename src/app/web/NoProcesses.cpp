// A page starts no programs: emscripten's libc has no posix_spawnp, so the browser build supplies
// one that always refuses. Nothing calls it there, since the page opens addresses itself (WebRun).
#include <cerrno>

#include <spawn.h>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
