// asedio-services: the online services server — its routes, its store and the workers re-playing scores.
#include <CLI/CLI.hpp>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "content/GameScenes.h"
#include "server/HttpService.h"
#include "server/ServiceRoutes.h"
#include "server/ServicesStore.h"
#include "server/VerificationWorkers.h"

namespace {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/asedio-services; with neither variable it is a folder relative to the working directory.
std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "asedio-services";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "asedio-services";
  }
  return "asedio-services";
}

std::mutex logMutex;
// Called from several threads, so the mutex keeps each line whole. The time is taken before the
// lock, so lines that waited may stand slightly out of order.
void serverLog(const std::string& line) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills the local struct, where gmtime would share one buffer between threads.
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::lock_guard<std::mutex> lock(logMutex);
  std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
}

}  // namespace

// The order of construction matters: the workers and routes hold references to the store and maps,
// so those are made first and, as locals, destroyed last.
int main(int argc, char** argv) {
  CLI::App app{"asedio-services: players, leaderboards and the server's own re-play of every score"};
  int port = 8090;
  std::string dataDir = defaultDataDir().string();
  std::string database;
  int workers = asedio::defaultVerificationWorkers();
  std::string bind = "127.0.0.1";
  asedio::RouteLimits limits;
  app.add_option("--port", port, "the TCP port to listen on")->check(CLI::Range(1, 65535));
  app.add_option("--data-dir", dataDir, "the folder of the server's SQLite database");
  app.add_option("--database", database, "sqlite:PATH, a path, or a postgresql:// URL (default: services.db in the data folder)");
  app.add_option("--workers", workers, "threads re-playing submitted scores")->check(CLI::Range(1, 256));
  app.add_option("--bind", bind, "the address to listen on");
  app.add_option("--requests-per-minute", limits.requestsPerMinute, "requests one address may make a minute")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000}));
  app.add_option("--scores-per-minute", limits.submissionsPerMinute, "scores one player may submit a minute")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000}));
  // Returns from main on a bad option, a value out of range or --help, before any file or thread
  // is made.
  CLI11_PARSE(app, argc, argv);

  // SIGTERM and SIGINT are taken by one waiting thread (below), so every other thread runs undisturbed.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // New threads inherit the mask, so this must come before the workers and the HTTP side start
  // theirs. sigwait below also needs the signals blocked.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    // The data folder is created only for the default database; with --database given, --data-dir
    // has no effect.
    if (database.empty()) {
      std::filesystem::create_directories(dataDir);
      database = "sqlite:" + (std::filesystem::path(dataDir) / "services.db").string();
    }
    std::string mapsError;
    std::optional<asedio::GameMaps> maps = asedio::loadGameMaps(mapsError);
    if (!maps) {
      serverLog("cannot load the game's maps to re-play with: " + mapsError);
      return 1;
    }
    std::unique_ptr<asedio::ServicesStore> store = asedio::openServicesStore(database);
    const auto clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    asedio::VerificationOptions options;
    options.workers = workers;
    char host[256] = "server";
    // One byte less than the buffer keeps its last zero, so a cut-off host name still ends
    // properly.
    gethostname(host, sizeof host - 1);
    // Host and process id keep worker names apart when servers share a database, for example
    // box:412/0 and box:977/0. The store's decide compares these names to tell whose lease it is.
    options.name = std::string(host) + ":" + std::to_string(getpid());
    asedio::VerificationWorkers verification(*store, *maps, clock, options, serverLog);
    // Lets the routes rouse a waiting worker, which otherwise looks again after two seconds.
    asedio::ServiceRoutes routes(*store, clock, limits, [&verification] { verification.wake(); });
    asedio::HttpService http(routes, limits.maxBodyBytes, serverLog);
    const int bound = http.bind(bind, port);
    verification.start();
    std::atomic<bool> ended{false};
    std::thread serving([&] {
      http.run();
      // Ends the wait loop below if run returns before the server ever reports running.
      ended = true;
    });
    // A stop signal before the server takes connections would find nothing to stop.
    while (!http.running() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    serverLog("asedio-services on http://" + bind + ":" + std::to_string(bound) + ", " + std::to_string(workers) +
              " verification workers");
    int signal = 0;
    // A signal that arrived earlier stays pending while blocked, so it is taken here and not lost.
    sigwait(&stopSignals, &signal);
    serverLog(std::string("stopping on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
    // Stopping the HTTP side lets run return, so the join can finish. The workers stop after it,
    // so no request is served once they are gone, and both happen before the objects they use are
    // destroyed.
    http.stop();
    serving.join();
    verification.stop();
    return 0;
  } catch (const std::exception& e) {
    serverLog(std::string("asedio-services: ") + e.what());
    return 1;
  }
}
