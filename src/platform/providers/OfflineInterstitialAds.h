// OfflineInterstitialAds: the game's own house advert in place of the ads network.
//
// A load completes after a short real-time delay (kLoadSeconds), as a network fill would; before
// initialize() every load fails with a message. Showing puts up a full-screen panel with the
// game's advert, a close button (the closed event) and a "more" button (the leaving-application
// event). With nobody at the controls (headless), the advert closes itself after
// kHeadlessViewSeconds of real time so a bot match is never left waiting on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/providers/InterstitialAds.h"
#include "platform/providers/ProviderPanel.h"

namespace asedio {

class World;
class OfflineInterstitialAds;

class OfflineInterstitial : public InterstitialAd, public std::enable_shared_from_this<OfflineInterstitial> {
 public:
  OfflineInterstitial(World& world, std::string adUnitId, double loadSeconds, double autoCloseSeconds,
                      std::shared_ptr<const std::string> appId);

  void loadAd(const AdRequest& request) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;
  void destroy() override;

  // The advert panel while it is on screen.
  ProviderPanel* panel() const { return panel_.get(); }
  bool isShowing() const { return panel_.get() != nullptr; }
  void update(double realSeconds);

 private:
  void closed();
  void leftApplication();

  World& world_;
  double loadSeconds_;
  double autoCloseSeconds_;
  std::shared_ptr<const std::string> appId_;  // empty text until initialised
  bool loaded_ = false;
  bool loading_ = false;
  double loadDue_ = 0.0;
  bool failPending_ = false;
  bool destroyed_ = false;
  double shownAt_ = 0.0;
  Ref<ProviderPanel> panel_;
};

class OfflineInterstitialAds : public InterstitialAds {
 public:
  static constexpr double kLoadSeconds = 1.5;
  static constexpr double kHeadlessViewSeconds = 5.0;
  static constexpr const char* kNotInitialized = "not initialised: the ads SDK needs the application id first";

  explicit OfflineInterstitialAds(World& world);

  void initialize(const std::string& appId) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
  void update() override;

  const std::string& appId() const { return *appId_; }
  // The interstitial whose advert is on screen, if any.
  OfflineInterstitial* showing() const;

 private:
  World& world_;
  std::shared_ptr<std::string> appId_ = std::make_shared<std::string>();
  std::vector<std::weak_ptr<OfflineInterstitial>> ads_;
};

}  // namespace asedio
