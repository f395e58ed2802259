// FakeInterstitialAds: a scripted ads SDK for tests — it records initialisation, interstitials,
// loads and shows, and fires an interstitial's events only when the test says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/providers/InterstitialAds.h"

namespace asedio {

class FakeInterstitial : public InterstitialAd, public std::enable_shared_from_this<FakeInterstitial> {
 public:
  using InterstitialAd::InterstitialAd;

  int loadRequests = 0;
  int shows = 0;
  bool destroyed = false;
  // What isLoaded() answers; reportLoaded sets it and a show clears it. Clear it by hand for an
  // advert that expired after its loaded event.
  bool loaded = false;
  // The opening event follows a show at once, as the SDK does before the advert is drawn.
  bool opensOnShow = true;

  void loadAd(const AdRequest&) override { ++loadRequests; }
  bool isLoaded() const override { return loaded; }
  void show() override;
  void destroy() override { destroyed = true; }

  // The network's reports.
  void reportLoaded();
  void reportFailedToLoad(const std::string& message);
  void reportOpening();
  void reportClosed();
  void reportLeavingApplication();
};

class FakeInterstitialAds : public InterstitialAds {
 public:
  std::vector<std::string> initializedWith;
  std::vector<std::shared_ptr<FakeInterstitial>> created;

  void initialize(const std::string& appId) override { initializedWith.push_back(appId); }
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override {
    created.push_back(std::make_shared<FakeInterstitial>(adUnitId));
    return created.back();
  }
  // The latest interstitial made, or null.
  FakeInterstitial* last() const { return created.empty() ? nullptr : created.back().get(); }
};

}  // namespace asedio
