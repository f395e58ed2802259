// A store whose database is always down, for the paths that must survive one.
#pragma once

#include <atomic>

#include "server/ServicesStore.h"

namespace asedio::test {

// Fails every store call in the same way: each override goes to fail(), which counts the call and
// throws StoreError. Code under test gets no partial results, just the exception it has to handle.
// Its users here are the worker pool and the routes.
class ThrowingStore final : public ServicesStore {
 public:
  // Atomic because several worker threads may call one store at once.
  std::atomic<int> calls{0};

  std::optional<PlayerRecord> addPlayer(const std::string&, const std::string&, std::int64_t) override { fail(); }
  std::optional<PlayerRecord> playerByTokenHash(const std::string&) override { fail(); }
  std::optional<ScoreRecord> addScore(const ScoreRecord&, const std::string&, std::int64_t*) override { fail(); }
  std::optional<ScoreRecord> score(std::int64_t) override { fail(); }
  std::optional<std::string> replayBytes(std::int64_t) override { fail(); }
  std::optional<ScoreRecord> claimPending(const std::string&, std::int64_t, std::int64_t) override { fail(); }
  bool decide(std::int64_t, const std::string&, ScoreState, std::int32_t, std::int32_t, std::int32_t,
              const std::string&, std::int64_t) override {
    fail();
  }
  std::int64_t pendingCount() override { fail(); }
  std::vector<LeaderboardRow> leaderboard(const std::string&, int) override { fail(); }
  std::optional<LeaderboardRow> playerBest(std::int64_t, const std::string&) override { fail(); }
  void unlockAchievement(std::int64_t, const std::string&, std::int64_t) override { fail(); }
  std::vector<std::string> achievements(std::int64_t) override { fail(); }
  std::int64_t countRequest(const std::string&, std::int64_t) override { fail(); }

 private:
  // [[noreturn]] lets the overrides that return a value end without a return statement.
  [[noreturn]] void fail() {
    // Counted before the throw, so a failed call still shows in the total.
    ++calls;
    throw StoreError("the database is down");
  }
};

}  // namespace asedio::test
