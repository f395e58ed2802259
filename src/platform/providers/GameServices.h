// GameServices: the bridge to the games service — availability of its runtime, sign-in, sign-out,
// achievements, leaderboards and the service's own screens.
//
// Every result comes back through a callback on the main thread, later or at once; nothing waits
// for one. A bridge never calls back into a caller that is gone: callers hand it callbacks that
// hold Refs and test them. Unlocks and score submissions are fire-and-forget.
//
// The sign-in, achievements and leaderboards "clients" of the service carry no state the game
// uses beyond the sign-in options, so a sign-in client is a small handle (its id and options) and
// the other two are folded into their calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace asedio {

struct GamesAccount {
  std::string id;
  std::string displayName;
};

// The default games sign-in configuration, optionally asking for the account id.
struct GamesSignInOptions {
  bool defaultGamesSignIn = true;
  bool requestId = false;
  bool operator==(const GamesSignInOptions&) const = default;
};

// A sign-in client made for one set of options; ids are never 0.
struct GamesSignInClient {
  int id = 0;
  GamesSignInOptions options;
};

enum class GamesScreenKind { AllLeaderboards, Achievements };

// A screen of the service, ready to be started.
struct GamesScreen {
  GamesScreenKind kind = GamesScreenKind::AllLeaderboards;
};

struct GamesScreenResult {
  bool success = false;
  std::optional<GamesScreen> screen;  // set on success
  std::string errorMessage;           // the error's full message on failure
};

// The stand-in activity a screen is started in; ids are never 0.
struct GamesProxyActivity {
  int id = 0;
};

// What the service's console knows about the game: achievement and leaderboard names. A live
// service has this already; the offline one needs it to draw its screens.
struct GamesAchievementInfo {
  std::string id;
  std::string name;
  std::string description;
  bool hidden = false;  // shown as "Hidden achievement" until unlocked
};
struct GamesLeaderboardInfo {
  std::string id;
  std::string name;
};
struct GamesCatalogue {
  std::vector<GamesAchievementInfo> achievements;
  std::vector<GamesLeaderboardInfo> leaderboards;
};

class GameServices {
 public:
  using Done = std::function<void(bool success)>;
  using ScreenDone = std::function<void(const GamesScreenResult&)>;

  // The activity result a screen reports when the player leaves it.
  static constexpr int kScreenLeft = 0;

  virtual ~GameServices() = default;

  // 0: the service's runtime is present and usable; any other code: it is missing or outdated.
  virtual int availabilityCode() = 0;
  // Prompts the player to install or update the runtime.
  virtual void makeAvailable(Done done) = 0;
  virtual std::optional<GamesAccount> lastSignedInAccount() = 0;

  GamesSignInOptions buildSignInOptions(bool requestId) const { return {true, requestId}; }
  virtual GamesSignInClient signInClient(const GamesSignInOptions& options) = 0;
  virtual void silentSignIn(const GamesSignInClient& client, Done done) = 0;
  virtual void interactiveSignIn(const GamesSignInClient& client, Done done) = 0;
  virtual void signOut(const GamesSignInClient& client, std::function<void()> done) = 0;

  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void submitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) = 0;

  virtual void allLeaderboardsScreen(ScreenDone done) = 0;
  virtual void achievementsScreen(ScreenDone done) = 0;
  virtual GamesProxyActivity createProxyActivity() = 0;
  // `done` hears the activity result once the player has left the screen.
  virtual void startScreenForResult(const GamesProxyActivity& proxy, const GamesScreen& screen,
                                    std::function<void(int resultCode)> done) = 0;
  virtual void finishProxyActivity(const GamesProxyActivity& proxy) = 0;

  // The game's achievements and leaderboards; a live bridge ignores it.
  virtual void describe(const GamesCatalogue& /*catalogue*/) {}
};

}  // namespace asedio
