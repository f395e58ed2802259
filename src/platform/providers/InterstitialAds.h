// InterstitialAds: the mobile ads SDK's full-screen adverts — initialise with the application id,
// make an interstitial for an ad unit, load it with a request, ask whether it is loaded, show it,
// destroy it.
//
// An interstitial reports through its events, on the main thread: loaded, failed to load (with the
// network's message), opening, closed (the player dismissed it) and leaving application (the player
// followed the advert out). Subscribers remove themselves before they go away. An interstitial is
// shown at most once per load.
#pragma once

#include <memory>
#include <string>

#include "platform/providers/ProviderEvent.h"

namespace asedio {

// A default ad request: no targeting options.
struct AdRequest {};

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  virtual ~InterstitialAd() = default;
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  const std::string& adUnitId() const { return adUnitId_; }

  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Does nothing unless loaded.
  virtual void show() = 0;
  // Releases the advert; the handle does nothing afterwards.
  virtual void destroy() = 0;

  ProviderEvent<> onAdLoaded;
  ProviderEvent<const std::string&> onAdFailedToLoad;
  ProviderEvent<> onAdOpening;
  ProviderEvent<> onAdClosed;
  ProviderEvent<> onAdLeavingApplication;

 private:
  std::string adUnitId_;
};

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
  // Delivers the reports that are due; Providers calls it at the end of every frame.
  virtual void update() {}
};

}  // namespace asedio
