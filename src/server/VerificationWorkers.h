// The pool of threads that re-play submitted scores: claim the oldest pending one with a lease, check
// it, decide it, unlock what it proves. Several servers on one database share the queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace asedio {

class ServicesStore;
struct GameMaps;

struct VerificationOptions {
  int workers = 1;
  std::int64_t leaseSeconds = 60;
  double cpuSecondsCap = 30.0;  // of the worker thread's own CPU time, for one re-play
  std::string name = "server";  // this server's part of each worker's name in the leases
};

// Hardware threads less one for the HTTP side, at least one.
int defaultVerificationWorkers();

class VerificationWorkers {
 public:
  using Clock = std::function<std::int64_t()>;
  using Log = std::function<void(const std::string&)>;
  VerificationWorkers(ServicesStore& store, const GameMaps& maps, Clock clock, VerificationOptions options, Log log);
  ~VerificationWorkers();
  VerificationWorkers(const VerificationWorkers&) = delete;
  VerificationWorkers& operator=(const VerificationWorkers&) = delete;

  void start();
  // Ends every re-play at its next frame, leaving its score to its lease, and joins the threads.
  void stop();
  // A submission came in: a waiting worker looks at once.
  void wake();
  // One claim checked and decided on the calling thread; false when nothing was pending.
  bool workOnce(const std::string& worker);

 private:
  void loop(int index);

  ServicesStore& store_;
  const GameMaps& maps_;
  Clock clock_;
  VerificationOptions options_;
  Log log_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  std::uint64_t wakes_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace asedio
