// Providers: the outside services the game calls on (analytics now; ads, rewarded videos and game
// services join it), reached through the world with world.system<Providers>().
//
// Each starts as its offline implementation; tests swap in a scripted fake before the scene loads.
#pragma once

#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/providers/Analytics.h"

namespace asedio {

class World;

class Providers : public WorldSystem {
 public:
  explicit Providers(World& world);
  Analytics& analytics() { return *analytics_; }
  void setAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }

 private:
  std::unique_ptr<Analytics> analytics_;
};

}  // namespace asedio
