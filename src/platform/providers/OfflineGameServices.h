// OfflineGameServices: the games service kept on this machine — a local player profile, and the
// unlocked achievements and submitted scores in games.db in the data folder, with their dates.
//
// Sign-in: the silent one succeeds for the last signed-in player (signed in before, not signed out
// since). The interactive one succeeds at once for that player and in headless runs; otherwise, in
// a window, it puts up a "Sign in as …" panel and reports the player's choice. Sign-out forgets
// the last signed-in player. As a live service does, it refuses unlocks, scores and screens while
// nobody is signed in (unlocks and scores are dropped, the screens fail with a message).
//
// The all-leaderboards and achievements screens are in-game panels (ProviderPanel): achievements
// locked, unlocked (with the date) or hidden; each leaderboard's ten best scores with their dates.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/providers/GameServices.h"
#include "platform/providers/GamesDatabase.h"
#include "platform/providers/ProviderPanel.h"

namespace asedio {

class World;

// One line of the achievements screen.
struct GamesAchievementRow {
  enum class State { Locked, Unlocked, Hidden };
  std::string id;
  std::string title;
  std::string description;
  State state = State::Locked;
  std::string unlockedAt;  // set when unlocked
};

// One leaderboard of the all-leaderboards screen.
struct GamesLeaderboardBlock {
  std::string id;
  std::string name;
  std::vector<GamesScoreEntry> best;  // highest first, at most kBestShown
};

class OfflineGameServices : public GameServices {
 public:
  using Clock = std::function<std::time_t()>;
  static constexpr int kBestShown = 10;
  static constexpr const char* kNotSignedIn = "SIGN_IN_REQUIRED: no player is signed in";

  // `dataDir` empty: records in memory only. `clock` gives the dates (the wall clock when empty);
  // `playerName` names the local profile when it is first made (the user's login name when empty).
  OfflineGameServices(World& world, std::filesystem::path dataDir, Clock clock = nullptr, std::string playerName = {});
  ~OfflineGameServices() override;

  int availabilityCode() override { return 0; }
  void makeAvailable(Done done) override;
  std::optional<GamesAccount> lastSignedInAccount() override;
  GamesSignInClient signInClient(const GamesSignInOptions& options) override;
  void silentSignIn(const GamesSignInClient& client, Done done) override;
  void interactiveSignIn(const GamesSignInClient& client, Done done) override;
  void signOut(const GamesSignInClient& client, std::function<void()> done) override;
  void unlockAchievement(const std::string& achievementId) override;
  void submitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) override;
  void allLeaderboardsScreen(ScreenDone done) override;
  void achievementsScreen(ScreenDone done) override;
  GamesProxyActivity createProxyActivity() override;
  void startScreenForResult(const GamesProxyActivity& proxy, const GamesScreen& screen,
                            std::function<void(int resultCode)> done) override;
  void finishProxyActivity(const GamesProxyActivity& proxy) override;
  void describe(const GamesCatalogue& catalogue) override { catalogue_ = catalogue; }

  // The local profile, made on first use.
  GamesProfile profile();
  bool isSignedIn() { return profile().signedIn; }
  // games.db, opened on first use.
  GamesDatabase& database();

  std::vector<GamesAchievementRow> achievementRows();
  std::vector<GamesLeaderboardBlock> leaderboardBlocks();

  // The panel on screen for a started screen or an interactive sign-in, if any.
  ProviderPanel* openPanel() const { return panel_.get(); }
  // Proxy activities started and not finished yet.
  int openProxyActivities() const { return static_cast<int>(openProxies_.size()); }

 private:
  void setSignedIn(bool signedIn);
  std::string now() const;
  void showSignInPanel(Done done);
  void showAchievementsPanel(ProviderPanel& panel);
  void showLeaderboardsPanel(ProviderPanel& panel);

  World& world_;
  std::filesystem::path dataDir_;
  Clock clock_;
  std::string playerName_;
  std::optional<GamesDatabase> database_;
  GamesCatalogue catalogue_;
  Ref<ProviderPanel> panel_;
  int lastClientId_ = 0;
  int lastProxyId_ = 0;
  std::set<int> openProxies_;
  // Panels outlive nothing they call into: their buttons and reports test this first.
  std::shared_ptr<OfflineGameServices*> self_;
};

}  // namespace asedio
