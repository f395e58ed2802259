// AdsAdmob: single-instance rule, the SDK's interstitial, and the flags as its reports change them.
#include "services/AdsAdmob.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/providers/InterstitialAds.h"
#include "platform/providers/Providers.h"

namespace asedio {

// Copies the settings only. The interstitial, its subscriptions and the state flags stay with the
// original, so destroying a copy does not remove the original's handlers.
AdsAdmob::AdsAdmob(const AdsAdmob& other)
    : Component(other),
      ActiveTestAds(other.ActiveTestAds),
      idApp(other.idApp),
      idAdsIntersticial(other.idAdsIntersticial),
      AdIntersticialActive(other.AdIntersticialActive),
      _idAdsTestIntersticial(other._idAdsTestIntersticial) {}

AdsAdmob::~AdsAdmob() { unsubscribe(); }

void AdsAdmob::onDestroy() { unsubscribe(); }

// The first component to start becomes the shared instance, survives scene loads and sets up the
// SDK. Without an idApp it stays the instance but has no interstitial, so the load, show and
// destroy calls do nothing.
void AdsAdmob::onStart() {
  if (!instanceAdsAdmob) {
    world().keepAcrossLoads(object());
    instanceAdsAdmob = this;
    if (!idApp.empty()) {
      world().system<Providers>().interstitialAds().initialize(idApp);
      InicializaAdsIntersticial();
    } else {
      log().info("Tiene activado los anuncios Admob, especifique su idApp en AdsAdmob");
    }
  }
  // A copy that arrives with a later scene removes itself without touching the SDK.
  if (instanceAdsAdmob.get() != this) world().destroy(object());
}

void AdsAdmob::InicializaAdsIntersticial() {
  // The subscription ids belong to the interstitial held now, so they must be removed before the
  // pointer is replaced.
  unsubscribe();
  InterstitialAds& sdk = world().system<Providers>().interstitialAds();
  if (ActiveTestAds) {
    _interstitial = sdk.createInterstitial(_idAdsTestIntersticial);
    log().info("Activado anuncios de pruebas Intersticial");
  } else {
    _interstitial = sdk.createInterstitial(idAdsIntersticial);
  }
  if (!_interstitial) return;
  // The SDK may report after this component is gone (the application closing): a Ref, not `this`.
  Ref<AdsAdmob> self = this;
  // Each handler looks the component up when the report arrives and drops the report if it is
  // gone. The ids are kept so that unsubscribe can remove exactly these handlers.
  loadedSubscription_ = _interstitial->onAdLoaded.add([self] {
    if (AdsAdmob* me = self.get()) me->handleOnAdLoaded();
  });
  failedSubscription_ = _interstitial->onAdFailedToLoad.add([self](const std::string& message) {
    if (AdsAdmob* me = self.get()) me->handleAdFailedToLoad(message);
  });
  openingSubscription_ = _interstitial->onAdOpening.add([self] {
    if (AdsAdmob* me = self.get()) me->handleAdOpening();
  });
  closedSubscription_ = _interstitial->onAdClosed.add([self] {
    if (AdsAdmob* me = self.get()) me->handleAdClosed();
  });
  leavingSubscription_ = _interstitial->onAdLeavingApplication.add([self] {
    if (AdsAdmob* me = self.get()) me->handlenAdLeavingApplication();
  });
}

// Needs the interstitial still in place, so it must run before the pointer is reset or replaced.
void AdsAdmob::unsubscribe() {
  if (!_interstitial) return;
  _interstitial->onAdLoaded.remove(loadedSubscription_);
  _interstitial->onAdFailedToLoad.remove(failedSubscription_);
  _interstitial->onAdOpening.remove(openingSubscription_);
  _interstitial->onAdClosed.remove(closedSubscription_);
  _interstitial->onAdLeavingApplication.remove(leavingSubscription_);
  loadedSubscription_ = failedSubscription_ = openingSubscription_ = closedSubscription_ = leavingSubscription_ = 0;
}

// One request at a time: further calls are ignored until the SDK reports the ad loaded or failed.
void AdsAdmob::LoadingAdsIntersticial() {
  if (!_interstitial || _adIntersticialLoading) return;
  // Set before the request, so a report that comes during loadAd clears the flag and is not
  // overwritten afterwards.
  _adIntersticialLoading = true;
  _interstitial->loadAd(AdRequest{});
}

// Asks the SDK itself whether an ad is loaded, not the ready flag. True means that showing was
// requested; that the ad opened is reported later through handleAdOpening.
bool AdsAdmob::AdsAdmobShowInterstitial() {
  if (!_interstitial || !_interstitial->isLoaded()) return false;
  _adIntersticialReady = false;
  _interstitial->show();
  return true;
}

void AdsAdmob::DestroyAdsAdmob() {
  // With AdIntersticialActive off the call changes nothing and the interstitial stays usable.
  if (!AdIntersticialActive || !_interstitial) return;
  // Handlers go first, so a report sent during destroy no longer reaches this component.
  unsubscribe();
  _interstitial->destroy();
  // Released: later requests and shows do nothing, as with no interstitial at all.
  _interstitial.reset();
}

// A new ad wipes the error and closed marks of the one before, and ends the loading state so
// another request is possible.
void AdsAdmob::handleOnAdLoaded() {
  _adIntersticialReady = true;
  _AdIntersticialError = false;
  _AdIntersticialClosed = false;
  _adIntersticialLoading = false;
}

// Clearing the loading flag is what allows a retry; nothing here asks for a new ad by itself.
void AdsAdmob::handleAdFailedToLoad(const std::string& message) {
  _adIntersticialReady = false;
  _AdIntersticialError = true;
  _adIntersticialLoading = false;
  log().info("No se puede cargar el anuncio error " + message);
}

void AdsAdmob::handleAdOpening() { _AdIntersticialShow = true; }

// The flags change before the event fires, so its listeners already see the ad as closed. Firing
// comes last because no member may be touched once a listener has removed the component.
void AdsAdmob::handleAdClosed() {
  _AdIntersticialShow = false;
  _AdIntersticialClosed = true;
  _adIntersticialClic = false;
  // A local owner: a callback may remove this component while the event runs.
  std::shared_ptr<AdsAdmobEvent> event = _adsAdmobEvent;
  event->fire();
}

// Stays true until the ad closes, so a listener of the closed event finds it already reset.
void AdsAdmob::handlenAdLeavingApplication() { _adIntersticialClic = true; }

}  // namespace asedio
