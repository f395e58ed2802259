// AdsAdmob: the one interstitial-advert client of the run — prepares one interstitial, loads it on
// request, shows it when asked, and fires its event when the player has closed it.
//
// The flags follow the ads SDK's reports (Providers::interstitialAds()):
//   accepted load request → loading;  loaded → ready, no error, not closed, not loading;
//   failed to load → not ready, error, not loading (and a log line);  show of a loaded advert → not
//   ready;  opening → showing;  leaving application → clicked;  closed → not showing, closed, not
//   clicked, and the closed event fires.
// A shown interstitial is not reloaded by itself: the next wave banner asks for a new load.
// Subscribers of the closed event remove their callback before they go away.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/AdsAdmobEvent.h"
#include "services/AdsConfig.h"

namespace asedio {

class InterstitialAd;

class AdsAdmob : public Component {
 public:
  // One a thread: a server re-plays several matches at once, each world on a thread of its own.
  static inline thread_local Ref<AdsAdmob> instanceAdsAdmob;

  bool ActiveTestAds = false;
  std::string idApp;
  std::string idAdsIntersticial;
  bool AdIntersticialActive = false;
  std::string _idAdsTestIntersticial = AdsConfig::admobTestInterstitialUnit;
  std::shared_ptr<InterstitialAd> _interstitial;
  bool _adIntersticialReady = false;
  bool _AdIntersticialError = false;
  bool _AdIntersticialShow = false;
  bool _AdIntersticialClosed = false;
  bool _adIntersticialClic = false;
  bool _adIntersticialLoading = false;
  // Shared, not copied: a copy of this component must never carry another's subscribers. Held by
  // pointer so it outlives a subscriber that removes this component while the event fires.
  std::shared_ptr<AdsAdmobEvent> _adsAdmobEvent = std::make_shared<AdsAdmobEvent>();

  AdsAdmob() = default;
  // Copies the scene-configured fields only: no interstitial, no flags, no subscribers.
  AdsAdmob(const AdsAdmob& other);
  ~AdsAdmob() override;

  // Single-instance rule, then the SDK with idApp and the interstitial.
  void onStart() override;
  void onDestroy() override;

  // Creates the interstitial for the test or production unit and subscribes the handlers.
  void InicializaAdsIntersticial();
  // Requests a load unless there is no interstitial or a load is already pending.
  void LoadingAdsIntersticial();
  // Shows the interstitial when the SDK reports it loaded, and clears the ready flag; otherwise
  // nothing is shown and the flags stay. Returns whether the advert went up (callers that paused
  // for it resume at once on false: no closed event will come).
  bool AdsAdmobShowInterstitial();
  // Releases the interstitial through the SDK when AdIntersticialActive is set.
  void DestroyAdsAdmob();

  bool GetAdmobIntersticialReady() const { return _adIntersticialReady; }
  bool GetAdmobIntersticialError() const { return _AdIntersticialError; }
  bool GetAdmobIntersticialShow() const { return _AdIntersticialShow; }
  bool GetAdmobIntersticialClosed() const { return _AdIntersticialClosed; }
  bool GetAdmobIntersticialClic() const { return _adIntersticialClic; }
  bool GetAdmobIntersticialLoading() const { return _adIntersticialLoading; }
  AdsAdmobEvent& GetAdsAdmobEvent() { return *_adsAdmobEvent; }

  // The SDK's reports.
  void handleOnAdLoaded();
  void handleAdFailedToLoad(const std::string& message);
  void handleAdOpening();
  void handleAdClosed();
  void handlenAdLeavingApplication();

 private:
  void unsubscribe();

  // The SDK event subscriptions of _interstitial, in the order made.
  int loadedSubscription_ = 0;
  int failedSubscription_ = 0;
  int openingSubscription_ = 0;
  int closedSubscription_ = 0;
  int leavingSubscription_ = 0;
};

}  // namespace asedio
