// OnlineGameServices: the games service when a games server is set — the bridge the game's menus
// already call, over ServicesClient.
//
// Sign-in: silent succeeds for a player who has signed up on this machine (the token is kept) and
// not signed out since; the interactive one brings a signed-out player straight back and, the
// first time, puts up a panel offering a generated name ("Jugador1234",
// another at the press of a button) and signs up with the one accepted; a headless run accepts the
// first at once. Unlocks and scores are the server's to award from the replays it re-plays, so
// here they are dropped. The leaderboards screen is the world's best from the server, the player's
// own row marked, each row's replay downloadable into <data>/replays; the achievements screen is
// the player's record on the server.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "platform/core/Ref.h"
#include "platform/providers/GameServices.h"
#include "platform/providers/ServicesClient.h"
#include "platform/providers/ProviderPanel.h"

namespace asedio {

class World;
class SceneObject;

class OnlineGameServices : public GameServices {
 public:
  static constexpr int kRowsShown = 10;
  static constexpr const char* kNotSignedIn = "SIGN_IN_REQUIRED: no player is signed in";

  // `nameSeed` draws the names offered at sign-up.
  OnlineGameServices(World& world, ServicesClient& online, std::uint32_t nameSeed);
  ~OnlineGameServices() override;

  int availabilityCode() override { return 0; }
  void makeAvailable(Done done) override;
  std::optional<GamesAccount> lastSignedInAccount() override;
  GamesSignInClient signInClient(const GamesSignInOptions& options) override { return {++lastClientId_, options}; }
  void silentSignIn(const GamesSignInClient& client, Done done) override;
  void interactiveSignIn(const GamesSignInClient& client, Done done) override;
  void signOut(const GamesSignInClient& client, std::function<void()> done) override;
  void unlockAchievement(const std::string&) override {}
  void submitScore(const std::string&, std::int64_t, const std::string&) override {}
  void allLeaderboardsScreen(ScreenDone done) override;
  void achievementsScreen(ScreenDone done) override;
  GamesProxyActivity createProxyActivity() override;
  void startScreenForResult(const GamesProxyActivity& proxy, const GamesScreen& screen,
                            std::function<void(int resultCode)> done) override;
  void finishProxyActivity(const GamesProxyActivity& proxy) override { openProxies_.erase(proxy.id); }
  void describe(const GamesCatalogue& catalogue) override { catalogue_ = catalogue; }

  // The name the sign-up panel offers now.
  const std::string& offeredName() const { return offeredName_; }
  ProviderPanel* openPanel() const { return panel_.get(); }

 private:
  std::string drawName();
  void showSignUpPanel(Done done);
  void fillLeaderboard(ProviderPanel& panel);
  void fillAchievements(ProviderPanel& panel);

  World& world_;
  ServicesClient& online_;
  std::mt19937 names_;
  std::string offeredName_;
  GamesCatalogue catalogue_;
  Ref<ProviderPanel> panel_;
  int lastClientId_ = 0;
  int lastProxyId_ = 0;
  std::set<int> openProxies_;
  // Answers and panels outlive nothing they call into: they test this first.
  std::shared_ptr<OnlineGameServices*> self_;
};

}  // namespace asedio
