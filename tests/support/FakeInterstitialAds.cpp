// The scripted interstitial: shows counted, events fired on the test's word.
#include "support/FakeInterstitialAds.h"

namespace asedio {

void FakeInterstitial::show() {
  // A show without a loaded advert leaves the count alone and fires nothing.
  if (!loaded) return;
  // Cleared before the opening event, so its handlers see isLoaded() as false and another show
  // needs a new load.
  loaded = false;
  ++shows;
  if (opensOnShow) reportOpening();
}

void FakeInterstitial::reportLoaded() {
  // Keeps the advert alive if a handler drops the last other reference during the event;
  // shared_from_this needs the object to be owned by a shared_ptr.
  std::shared_ptr<FakeInterstitial> keep = shared_from_this();
  loaded = true;
  onAdLoaded.fire();
}

void FakeInterstitial::reportFailedToLoad(const std::string& message) {
  std::shared_ptr<FakeInterstitial> keep = shared_from_this();
  loaded = false;
  onAdFailedToLoad.fire(message);
}

void FakeInterstitial::reportOpening() {
  std::shared_ptr<FakeInterstitial> keep = shared_from_this();
  onAdOpening.fire();
}

void FakeInterstitial::reportClosed() {
  std::shared_ptr<FakeInterstitial> keep = shared_from_this();
  onAdClosed.fire();
}

void FakeInterstitial::reportLeavingApplication() {
  std::shared_ptr<FakeInterstitial> keep = shared_from_this();
  onAdLeavingApplication.fire();
}

}  // namespace asedio
