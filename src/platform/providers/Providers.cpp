// The world's providers, offline by default.
#include "platform/providers/Providers.h"

#include "platform/core/World.h"
#include "platform/providers/OfflineGameServices.h"
#include "platform/providers/OfflineInterstitialAds.h"

namespace asedio {

Providers::Providers(World& world) {
  const auto& dir = world.config().dataDir;
  analytics_ = std::make_unique<OfflineAnalytics>(dir.empty() ? std::filesystem::path() : dir / "analytics.jsonl",
                                                  world.log());
  // Adverts run on real time: they go on while the match is paused for the shop or the banner.
  rewardedVideos_ = std::make_unique<OfflineRewardedVideos>(world);
  interstitialAds_ = std::make_unique<OfflineInterstitialAds>(world);
  // games.db is opened on first use: a world without the games-service client never touches it.
  gameServices_ = std::make_unique<OfflineGameServices>(world, dir);
}

Providers::~Providers() = default;

void Providers::endOfFrame() {
  rewardedVideos_->update();
  interstitialAds_->update();
  if (online_) online_->update();
}

}  // namespace asedio
