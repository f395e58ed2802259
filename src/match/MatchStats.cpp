// Counting a match's figures as the rules report them.
#include "match/MatchStats.h"

#include "match/GameManager.h"
#include "platform/core/World.h"

namespace asedio {

const char* harmSourceName(HarmSource source) {
  switch (source) {
    case HarmSource::Bite: return "bite";
    case HarmSource::WindowBite: return "window_bite";
    case HarmSource::MonkFire: return "monk_fire";
    case HarmSource::Radiation: return "radiation";
  }
  return "unknown";
}

MatchStats::MatchStats(World& world) : world_(world) {
  // The first wave is under way as soon as the match is.
  waves_.push_back({world_.time().timeAsDouble(), 0, 0});
}

void MatchStats::zombieKilled(const std::string& weapon) {
  ++killsByWeapon_[weapon];
  ++currentWave().kills;
}

void MatchStats::moneyEarned(int amount) { moneyEarned_ += amount; }

void MatchStats::itemBought(const std::string& item, int price) {
  // The black market hands its weapon over as a purchase at no price; that is a prize, not a buy.
  if (price <= 0) return;
  ++purchases_[item];
  moneySpent_ += price;
  if (isShopGun(item) && firstGunWave_ == 0) firstGunWave_ = static_cast<int>(waves_.size());
}

void MatchStats::prizeMoney(int amount) {
  prizeMoney_ += amount;
  ++prizeMoneyDraws_;
}

void MatchStats::prizeWeapon(const std::string& weapon) { ++prizeWeapons_[weapon]; }

void MatchStats::healthLost(HarmSource source, int points) {
  if (points <= 0) return;
  healthLost_[harmSourceName(source)] += points;
  currentWave().healthLost += points;
}

void MatchStats::waveStarted() { waves_.push_back({world_.time().timeAsDouble(), 0, 0, alive_}); }

void MatchStats::zombieSpawned() {
  ++alive_;
  if (alive_ > currentWave().mostAlive) currentWave().mostAlive = alive_;
}

void MatchStats::zombieGone() {
  if (alive_ > 0) --alive_;
}

void MatchStats::endOfFrame() {
  const double now = world_.time().timeAsDouble();
  while (static_cast<double>(moneySamples_.size()) * kMoneySampleSeconds <= now) {
    const GameManager* game = world_.findFirst<GameManager>(true);
    moneySamples_.push_back(game ? game->GetDineroPlayer() : 0);
  }
}

MatchStats* matchStats(World& world) { return world.findSystem<MatchStats>(); }

}  // namespace asedio
