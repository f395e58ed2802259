// The scripted games-service bridge: recording calls and releasing held callbacks.
#include "support/FakeGameServices.h"

#include <utility>

namespace asedio {

namespace {

// Pops before calling, so a callback may queue another call of the same kind.
template <class Callback, class... Args>
bool release(std::deque<Callback>& held, Args... args) {
  // False tells the test that no call of this kind was waiting.
  if (held.empty()) return false;
  // The callback is moved out first because pop_front destroys the element it came from.
  Callback callback = std::move(held.front());
  held.pop_front();
  // An empty callback is skipped but still counts as released, so the result is true.
  if (callback) callback(args...);
  return true;
}

}  // namespace

bool FakeGameServices::replySilent(bool success) { return release(heldSilent_, success); }
bool FakeGameServices::replyInteractive(bool success) { return release(heldInteractive_, success); }
bool FakeGameServices::completeSignOut() { return release(heldSignOut_); }
bool FakeGameServices::leaveScreen(int resultCode) { return release(openScreens_, resultCode); }

int FakeGameServices::availabilityCode() {
  ++availabilityChecks;
  return availability;
}

void FakeGameServices::makeAvailable(Done done) {
  ++makeAvailableCalls;
  if (done) done(makeAvailableSucceeds);
}

GamesSignInClient FakeGameServices::signInClient(const GamesSignInOptions& options) {
  // Ids count from 1 in the order clients are asked for, so signIns and signOutClients can be
  // matched to the options kept here.
  clients.push_back({++lastClientId_, options});
  return clients.back();
}

void FakeGameServices::silentSignIn(const GamesSignInClient& client, Done done) {
  signIn(client, false, std::move(done));
}

void FakeGameServices::interactiveSignIn(const GamesSignInClient& client, Done done) {
  signIn(client, true, std::move(done));
}

void FakeGameServices::signIn(const GamesSignInClient& client, bool interactive, Done done) {
  // Recorded before any answer, so a callback that runs at once already finds its own call in
  // signIns.
  signIns.push_back({client.id, interactive});
  // The reply is read when the call is made. Setting silentReply later does not answer a callback
  // already held; that takes replySilent.
  const std::optional<bool>& reply = interactive ? interactiveReply : silentReply;
  // This asks whether a reply is set, not whether it is true: a reply of false goes on to
  // done(false), and only nullopt holds the callback.
  if (!reply) {
    (interactive ? heldInteractive_ : heldSilent_).push_back(std::move(done));
  } else if (done) {
    // Runs inside the sign-in call, before it returns to the caller.
    done(*reply);
  }
}

void FakeGameServices::signOut(const GamesSignInClient& client, std::function<void()> done) {
  signOutClients.push_back(client.id);
  if (holdSignOut) {
    // Queued even when empty, so completeSignOut returns true once for each held sign-out.
    heldSignOut_.push_back(std::move(done));
  } else if (done) {
    done();
  }
}

void FakeGameServices::screen(GamesScreenKind kind, bool fails, const ScreenDone& done) {
  // Counts the request even when it fails; screensStarted grows only in startScreenForResult.
  screensAsked.push_back(kind);
  GamesScreenResult result;
  if (fails) {
    result.errorMessage = screenError;
  } else {
    result.success = true;
    result.screen = GamesScreen{kind};
  }
  // Answered before the request returns, for failure as for success; screens have no held form
  // here.
  if (done) done(result);
}

void FakeGameServices::allLeaderboardsScreen(ScreenDone done) {
  screen(GamesScreenKind::AllLeaderboards, leaderboardsScreenFails, done);
}

void FakeGameServices::achievementsScreen(ScreenDone done) {
  screen(GamesScreenKind::Achievements, achievementsScreenFails, done);
}

GamesProxyActivity FakeGameServices::createProxyActivity() {
  // Proxy ids have their own counter, also from 1, so a proxy and a client may share a number.
  proxiesCreated.push_back(++lastProxyId_);
  return {lastProxyId_};
}

void FakeGameServices::startScreenForResult(const GamesProxyActivity&, const GamesScreen& screen,
                                            std::function<void(int resultCode)> done) {
  screensStarted.push_back(screen.kind);
  // Held whatever the script says: the result code arrives only through leaveScreen, which ends
  // the oldest open screen first.
  openScreens_.push_back(std::move(done));
}

}  // namespace asedio
