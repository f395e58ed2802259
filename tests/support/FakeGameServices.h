// FakeGameServices: a scripted games-service bridge for tests — it records every call and answers
// as the test says, at once or when the test releases a held callback.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/providers/GameServices.h"

namespace asedio {

class FakeGameServices : public GameServices {
 public:
  // ---- the script ----
  int availability = 0;
  bool makeAvailableSucceeds = true;
  std::optional<GamesAccount> lastAccount;
  // An answer, or nullopt to hold the callback until replySilent / replyInteractive (a sign-in in progress).
  std::optional<bool> silentReply = true;
  std::optional<bool> interactiveReply = true;
  bool holdSignOut = false;  // hold sign-out until completeSignOut
  bool leaderboardsScreenFails = false;
  bool achievementsScreenFails = false;
  std::string screenError = "STATUS_CLIENT_RECONNECT_REQUIRED";

  // ---- what was asked ----
  struct SignInCall {
    int clientId;
    bool interactive;
    bool operator==(const SignInCall&) const = default;
  };
  struct Submission {
    std::string leaderboardId;
    std::int64_t score;
    std::string tag;
    bool operator==(const Submission&) const = default;
  };
  int availabilityChecks = 0;
  int makeAvailableCalls = 0;
  std::vector<GamesSignInClient> clients;
  std::vector<SignInCall> signIns;
  std::vector<int> signOutClients;
  std::vector<std::string> unlocked;
  std::vector<Submission> submitted;
  std::vector<GamesScreenKind> screensAsked;
  std::vector<GamesScreenKind> screensStarted;
  std::vector<int> proxiesCreated;
  std::vector<int> proxiesFinished;
  GamesCatalogue described;

  // ---- releasing held callbacks (oldest first); false when none is held ----
  bool replySilent(bool success);
  bool replyInteractive(bool success);
  bool completeSignOut();
  // The player leaves the oldest started screen.
  bool leaveScreen(int resultCode = kScreenLeft);

  int availabilityCode() override;
  void makeAvailable(Done done) override;
  std::optional<GamesAccount> lastSignedInAccount() override { return lastAccount; }
  GamesSignInClient signInClient(const GamesSignInOptions& options) override;
  void silentSignIn(const GamesSignInClient& client, Done done) override;
  void interactiveSignIn(const GamesSignInClient& client, Done done) override;
  void signOut(const GamesSignInClient& client, std::function<void()> done) override;
  void unlockAchievement(const std::string& achievementId) override { unlocked.push_back(achievementId); }
  void submitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) override {
    submitted.push_back({leaderboardId, score, scoreTag});
  }
  void allLeaderboardsScreen(ScreenDone done) override;
  void achievementsScreen(ScreenDone done) override;
  GamesProxyActivity createProxyActivity() override;
  void startScreenForResult(const GamesProxyActivity& proxy, const GamesScreen& screen,
                            std::function<void(int resultCode)> done) override;
  void finishProxyActivity(const GamesProxyActivity& proxy) override { proxiesFinished.push_back(proxy.id); }
  void describe(const GamesCatalogue& catalogue) override { described = catalogue; }

 private:
  // Both sign-ins: recorded, then answered with their reply, or held while it is unset.
  void signIn(const GamesSignInClient& client, bool interactive, Done done);
  void screen(GamesScreenKind kind, bool fails, const ScreenDone& done);

  std::deque<Done> heldSilent_;
  std::deque<Done> heldInteractive_;
  std::deque<std::function<void()>> heldSignOut_;
  std::deque<std::function<void(int)>> openScreens_;
  int lastClientId_ = 0;
  int lastProxyId_ = 0;
};

}  // namespace asedio
