// AdsAdmob: the one interstitial-advert client of the run — readiness, loading, showing, closing.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/AdsAdmobEvent.h"

namespace asedio {

class AdsAdmob : public Component {
 public:
  static inline Ref<AdsAdmob> instanceAdsAdmob;

  bool ActiveTestAds = false;
  std::string idApp;
  std::string idAdsIntersticial;
  bool AdIntersticialActive = false;
  std::string _idAdsTestIntersticial = "ca-app-pub-3940256099942544/1033173712";
  bool _adIntersticialReady = false;
  bool _AdIntersticialError = false;
  bool _AdIntersticialShow = false;
  bool _AdIntersticialClosed = false;
  bool _adIntersticialClic = false;
  bool _adIntersticialLoading = false;
  // Shared, not copied: a copy of this component must never carry another's subscribers.
  std::shared_ptr<AdsAdmobEvent> _adsAdmobEvent = std::make_shared<AdsAdmobEvent>();

  AdsAdmob() = default;
  AdsAdmob(const AdsAdmob& other);

  void onStart() override;

  // Requests a load unless one is already pending.
  void LoadingAdsIntersticial();
  // Shows the loaded interstitial; nothing when none is loaded.
  void AdsAdmobShowInterstitial();

  // The SDK's reports.
  void handleOnAdLoaded();
  void handleAdFailedToLoad(const std::string& message);
  void handleAdOpening();
  void handleAdClosed();

  // The player closes the advert on screen (the offline network's stand-in for the SDK's event).
  void closeInterstitial() { handleAdClosed(); }

  bool GetAdmobIntersticialReady() const { return _adIntersticialReady; }
  bool GetAdmobIntersticialError() const { return _AdIntersticialError; }
  bool GetAdmobIntersticialShow() const { return _AdIntersticialShow; }
  bool GetAdmobIntersticialClosed() const { return _AdIntersticialClosed; }
  bool GetAdmobIntersticialClic() const { return _adIntersticialClic; }
  bool GetAdmobIntersticialLoading() const { return _adIntersticialLoading; }
  AdsAdmobEvent& GetAdsAdmobEvent() { return *_adsAdmobEvent; }

  // Load requests accepted and interstitials shown this run, so tests and the report can count them.
  int loadRequests = 0;
  int interstitialsShown = 0;
};

}  // namespace asedio
