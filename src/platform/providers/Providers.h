// Providers: the outside services the game calls on — analytics, rewarded videos, interstitial
// adverts and the games service — reached through the world with world.system<Providers>().
//
// Each starts as its offline implementation (JSON lines, house adverts, games.db in the data
// folder); tests swap in a scripted fake (RecordingAnalytics, ScriptedRewardedVideos,
// FakeInterstitialAds, FakeGameServices) before the scene loads. At the end of every frame the
// services deliver their due results on the main thread.
#pragma once

#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/GameServices.h"
#include "platform/providers/InterstitialAds.h"
#include "platform/providers/ServicesClient.h"
#include "platform/providers/RewardedVideos.h"

namespace asedio {

class World;

class Providers : public WorldSystem {
 public:
  explicit Providers(World& world);
  ~Providers() override;

  Analytics& analytics() { return *analytics_; }
  void setAnalytics(std::unique_ptr<Analytics> analytics) { analytics_ = std::move(analytics); }
  RewardedVideos& rewardedVideos() { return *rewardedVideos_; }
  void setRewardedVideos(std::unique_ptr<RewardedVideos> videos) { rewardedVideos_ = std::move(videos); }
  InterstitialAds& interstitialAds() { return *interstitialAds_; }
  void setInterstitialAds(std::unique_ptr<InterstitialAds> ads) { interstitialAds_ = std::move(ads); }
  GameServices& gameServices() { return *gameServices_; }
  void setGameServices(std::unique_ptr<GameServices> services) { gameServices_ = std::move(services); }
  // The games server's client when one is set (--services, the "ServiciosURL" preference); null offline.
  ServicesClient* online() { return online_.get(); }
  void setOnline(std::unique_ptr<ServicesClient> online) { online_ = std::move(online); }

  void endOfFrame() override;

 private:
  // Declared first so it goes last: the games-service bridge over it goes before it.
  std::unique_ptr<ServicesClient> online_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<RewardedVideos> rewardedVideos_;
  std::unique_ptr<InterstitialAds> interstitialAds_;
  std::unique_ptr<GameServices> gameServices_;
};

}  // namespace asedio
