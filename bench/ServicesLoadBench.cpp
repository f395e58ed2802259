// The services server under load, in this process on the loopback address: board reads' latency while
// 200 submissions are re-played beside them, and how many submissions a minute each core verifies.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/HeadlessRun.h"
#include "content/GameScenes.h"
#include "server/HttpService.h"
#include "server/ServiceRoutes.h"
#include "server/ServicesStore.h"
#include "server/VerificationWorkers.h"

namespace {

using namespace asedio;
using Clock = std::chrono::steady_clock;

constexpr int kSubmissions = 200;
constexpr int kReads = 2000;

// Short bot matches on their own seeds, recorded once: what players would send.
std::vector<std::string> recordMatches(const GameMaps& maps, int count) {
  const auto folder = std::filesystem::temp_directory_path() / ("asedio-bench-load-" + std::to_string(::getpid()));
  std::vector<std::string> replays;
  for (int seed = 1; seed <= count; ++seed) {
    Options options;
    options.headless = options.bot = true;
    options.seed = static_cast<std::uint64_t>(seed);
    // Odd seeds play Pueblo and even ones Cloacas, so 200 matches split into 100 for each map.
    options.map = seed % 2 ? "Pueblo" : "Cloacas";
    options.maxGameSeconds = 3.0;
    // A data folder for each seed keeps every run's replays apart, so the loop below picks up only
    // what this run wrote.
    options.dataDir = (folder / std::to_string(seed)).string();
    runHeadless(options, maps);
    for (const auto& entry : std::filesystem::directory_iterator(folder / std::to_string(seed) / "replays")) {
      std::ifstream in(entry.path(), std::ios::binary);
      // The file is kept as raw bytes, not decoded, because these bytes are the body that gets
      // posted.
      replays.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  std::filesystem::remove_all(folder);
  return replays;
}

// Recording the matches comes before the loop; each iteration then starts a server on an empty
// store, loads it from twelve client threads, waits for the queue to drain and shuts everything
// down.
void BM_BoardReadsWhileVerifying(benchmark::State& state) {
  std::string error;
  const std::optional<GameMaps> maps = loadGameMaps(error);
  if (!maps) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<std::string> replays = recordMatches(*maps, kSubmissions);
  std::vector<double> latencies;
  double verifyingSeconds = 0.0;
  int workerCount = 0;
  for (auto _ : state) {
    const auto folder = std::filesystem::temp_directory_path() / ("asedio-bench-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::unique_ptr<ServicesStore> store = openServicesStore("sqlite:" + (folder / "services.db").string());
    const auto now = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    VerificationOptions options;
    options.workers = defaultVerificationWorkers();  // every core but one, as the server starts
    workerCount = options.workers;
    VerificationWorkers workers(*store, *maps, now, options, {});
    RouteLimits limits;
    // All the load comes from one address and one player, so both limits are raised far above the
    // roughly 2,200 requests sent; otherwise throttling would be measured.
    limits.requestsPerMinute = limits.submissionsPerMinute = 1000000;
    // A wake call goes from the routes to the workers, which is why the workers are built first.
    ServiceRoutes routes(*store, now, limits, [&] { workers.wake(); });
    HttpService http(routes, limits.maxBodyBytes, {});
    // Port 0 lets the system pick a free one, and the clients need the returned number.
    const int port = http.bind("127.0.0.1", 0);
    workers.start();
    // The server's run call occupies its own thread, and the loop after it holds back the first
    // request until the server reports that it is running.
    std::thread serving([&] { http.run(); });
    while (!http.running()) std::this_thread::yield();

    httplib::Client signUp("127.0.0.1", port);
    const auto player = signUp.Post("/api/v1/players", R"({"name": "Banco"})", "application/json");
    const std::string token = nlohmann::json::parse(player->body)["token"];
    const auto started = Clock::now();
    // The eight senders share this counter: each post-increment hands an index to exactly one
    // thread, so no match is posted twice. Each thread stops at its first index of 200 or more,
    // leaving the counter at 208.
    std::atomic<int> next{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t) {
      senders.emplace_back([&] {
        httplib::Client client("127.0.0.1", port);
        const httplib::Headers auth{{"Authorization", "Bearer " + token}};
        for (int i = next++; i < kSubmissions; i = next++) client.Post("/api/v1/scores", auth, replays[i], "application/octet-stream");
      });
    }
    // Each reader appends only to its own vector and the outer one never changes size, so no lock
    // is needed; the four are merged after the joins.
    std::vector<std::vector<double>> read(4);
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
      readers.emplace_back([&, t] {
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < kReads / 4; ++i) {
          const auto before = Clock::now();
          // Reads alternate between the board of all maps and that of Pueblo alone, 250 of each
          // per reader.
          client.Get(i % 2 ? "/api/v1/leaderboard?map=Pueblo&limit=10" : "/api/v1/leaderboard?limit=10");
          read[t].push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        }
      });
    }
    // The senders must be finished before the pending count is polled: until then, zero could
    // merely mean that the next submission has not arrived.
    for (std::thread& t : senders) t.join();
    for (std::thread& t : readers) t.join();
    while (store->pendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The span runs from just before the first post until nothing is pending, so it includes
    // uploading and the competing reads, and can overshoot by about one 5 ms poll.
    verifyingSeconds += std::chrono::duration<double>(Clock::now() - started).count();
    for (auto& r : read) latencies.insert(latencies.end(), r.begin(), r.end());
    // Stopping the server lets its thread be joined, and no new submissions can come in while the
    // workers stop. The store they both use is released after them, and its folder is deleted
    // last.
    http.stop();
    serving.join();
    workers.stop();
    store.reset();
    std::filesystem::remove_all(folder);
  }
  std::sort(latencies.begin(), latencies.end());
  const double runs = static_cast<double>(state.iterations());
  state.counters["read_median_ms"] = latencies[latencies.size() / 2];
  // With 2,000 sorted reads this is index 1980, which leaves 19 reads at or beyond it in the
  // order.
  state.counters["read_p99_ms"] = latencies[latencies.size() * 99 / 100];
  state.counters["goal_read_p99_ms"] = 10.0;
  state.counters["verified_per_minute"] = kSubmissions * runs / verifyingSeconds * 60.0;
  // Dividing by the worker count treats each worker as one core: 200 matches in 30 s are 400 a
  // minute, or 100 each with four workers.
  state.counters["verified_per_minute_per_core"] = kSubmissions * runs / verifyingSeconds * 60.0 / workerCount;
  state.counters["workers"] = workerCount;
}
// The benchmark's own time also covers server start, sign-up and shutdown, so the counters carry
// the results.
BENCHMARK(BM_BoardReadsWhileVerifying)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
