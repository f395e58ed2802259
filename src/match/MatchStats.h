// MatchStats: what a match's figures are made of — kills by weapon, money in and out, health lost by
// source, each wave's start — counted for the headless report and balance runs.
//
// Nothing here takes part in the rules: the rules tell it what just happened, and only when a run has
// asked for figures (installed the system with world.system<MatchStats>()); otherwise the hooks find
// no system and do nothing, so a played match costs nothing extra.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

// Where a lost health point came from.
enum class HarmSource { Bite, WindowBite, MonkFire, Radiation };
const char* harmSourceName(HarmSource source);  // "bite", "window_bite", "monk_fire", "radiation"

// Everything the shop sells but health, the mask and ammunition is a gun.
inline bool isShopGun(const std::string& item) { return item != "Salud" && item != "Mascara" && item != "Municion"; }

// Game seconds between two samples of the money held.
inline constexpr double kMoneySampleSeconds = 30.0;

struct WaveFigures {
  double start = 0.0;  // game seconds
  int kills = 0;       // zombies killed while this wave was the current one
  int healthLost = 0;
  int mostAlive = 0;   // the most zombies alive at once while this wave was the current one
};

class MatchStats : public WorldSystem {
 public:
  explicit MatchStats(World& world);

  // ---- told by the rules ----
  void zombieKilled(const std::string& weapon);
  // Money that came in: a kill's pay, a coin, a video's money prize.
  void moneyEarned(int amount);
  // A shop item paid for; the black market's free weapons come through prizeWeapon instead.
  void itemBought(const std::string& item, int price);
  void prizeMoney(int amount);
  void prizeWeapon(const std::string& weapon);
  void healthLost(HarmSource source, int points);
  void waveStarted();
  // A zombie came out at its start point; one left the scene (killed, or gone for another reason).
  void zombieSpawned();
  void zombieGone();

  // Samples the money held every kMoneySampleSeconds of game time.
  void endOfFrame() override;

  // ---- read by the report ----
  const std::vector<WaveFigures>& waves() const { return waves_; }
  const std::map<std::string, int>& killsByWeapon() const { return killsByWeapon_; }
  const std::map<std::string, int>& purchases() const { return purchases_; }
  const std::map<std::string, int>& prizeWeapons() const { return prizeWeapons_; }
  const std::map<std::string, int>& healthLostBySource() const { return healthLost_; }
  int moneyEarnedTotal() const { return moneyEarned_; }
  int moneySpentTotal() const { return moneySpent_; }
  int prizeMoneyTotal() const { return prizeMoney_; }
  int prizeMoneyDraws() const { return prizeMoneyDraws_; }
  // The wave the first gun was bought in (1 for the first wave); 0 when none was.
  int firstGunWave() const { return firstGunWave_; }
  const std::vector<int>& moneySamples() const { return moneySamples_; }

 private:
  WaveFigures& currentWave() { return waves_.back(); }

  World& world_;
  std::vector<WaveFigures> waves_;
  std::map<std::string, int> killsByWeapon_;
  std::map<std::string, int> purchases_;
  std::map<std::string, int> prizeWeapons_;
  std::map<std::string, int> healthLost_;
  int moneyEarned_ = 0;
  int moneySpent_ = 0;
  int prizeMoney_ = 0;
  int prizeMoneyDraws_ = 0;
  int alive_ = 0;
  int firstGunWave_ = 0;
  std::vector<int> moneySamples_;
};

// The world's figures when a run asked for them, or null.
MatchStats* matchStats(World& world);

}  // namespace asedio
