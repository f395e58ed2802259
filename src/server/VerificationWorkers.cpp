// Workers survive a failing replay or database: the error is logged and the score's lease runs out,
// so another try (here or on another server) picks it up again.
#include "server/VerificationWorkers.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <exception>

#include "server/ReplayVerifier.h"
#include "server/ServicesStore.h"
#include "server/VerifiedAchievements.h"

namespace asedio {

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int defaultVerificationWorkers() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

VerificationWorkers::VerificationWorkers(ServicesStore& store, const GameMaps& maps, Clock clock,
                                         VerificationOptions options, Log log)
    : store_(store), maps_(maps), clock_(std::move(clock)), options_(std::move(options)), log_(std::move(log)) {}

VerificationWorkers::~VerificationWorkers() { stop(); }

void VerificationWorkers::start() {
  stopping_ = false;
  for (int i = 0; i < std::max(1, options_.workers); ++i) {
    threads_.emplace_back([this, i] {
      // Re-plays are background work that can take every core: at the lowest priority, a request
      // (a board read, a submission) is answered at once however many re-plays are running.
      setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
      loop(i);
    });
  }
}

void VerificationWorkers::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wakeUp_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

void VerificationWorkers::wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++wakes_;
  }
  wakeUp_.notify_one();
}

bool VerificationWorkers::workOnce(const std::string& worker) {
  const std::int64_t now = clock_();
  std::optional<ScoreRecord> claimed = store_.claimPending(worker, now, now + options_.leaseSeconds);
  if (!claimed) return false;
  const std::optional<std::string> bytes = store_.replayBytes(claimed->id);
  const double cpuStart = threadCpuSeconds();
  bool overCap = false;
  const auto keepGoing = [&] {
    if (stopping_) return false;
    overCap = threadCpuSeconds() - cpuStart > options_.cpuSecondsCap;
    return !overCap;
  };
  ReplayVerdict verdict = verifyReplayBytes(bytes.value_or(std::string()), maps_, keepGoing);
  if (verdict.stopped && !overCap) return true;  // shutting down: the lease hands it on
  if (overCap) {
    verdict.verified = false;
    verdict.reason = "the re-play took more than " + std::to_string(static_cast<int>(options_.cpuSecondsCap)) +
                     " s of CPU time";
  }
  const ScoreState state = verdict.verified ? ScoreState::Verified : ScoreState::Rejected;
  const std::int64_t decidedAt = clock_();
  if (!store_.decide(claimed->id, worker, state, verdict.score, verdict.waves, verdict.kills, verdict.reason,
                     decidedAt)) {
    if (log_) log_("score " + std::to_string(claimed->id) + ": its lease went to another worker; their verdict stands");
    return true;
  }
  if (verdict.verified) {
    for (const std::string& id : achievementsProvedBy(verdict.map, verdict.waves, verdict.kills)) {
      store_.unlockAchievement(claimed->playerId, id, decidedAt);
    }
  }
  if (log_) {
    log_("score " + std::to_string(claimed->id) + (verdict.verified ? ": verified, " + std::to_string(verdict.score)
                                                                      : ": rejected: " + verdict.reason));
  }
  return true;
}

void VerificationWorkers::loop(int index) {
  const std::string worker = options_.name + "/" + std::to_string(index);
  while (!stopping_) {
    std::uint64_t seen = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      seen = wakes_;
    }
    bool worked = false;
    try {
      worked = workOnce(worker);
    } catch (const std::exception& e) {
      if (log_) log_(worker + ": " + e.what());
    } catch (...) {
      if (log_) log_(worker + ": an unknown failure");
    }
    if (worked) continue;
    // Nothing pending: wait for a submission, or look again a little later for another server's
    // expired leases.
    std::unique_lock<std::mutex> lock(mutex_);
    wakeUp_.wait_for(lock, std::chrono::seconds(2), [&] { return stopping_ || wakes_ != seen; });
  }
}

}  // namespace asedio
