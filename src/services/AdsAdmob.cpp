// AdsAdmob: single-instance rule and the interstitial flags as the ad network's reports change them.
#include "services/AdsAdmob.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

AdsAdmob::AdsAdmob(const AdsAdmob& other)
    : Component(other),
      ActiveTestAds(other.ActiveTestAds),
      idApp(other.idApp),
      idAdsIntersticial(other.idAdsIntersticial),
      AdIntersticialActive(other.AdIntersticialActive),
      _idAdsTestIntersticial(other._idAdsTestIntersticial) {}

void AdsAdmob::onStart() {
  if (!instanceAdsAdmob) {
    world().keepAcrossLoads(object());
    instanceAdsAdmob = this;
  }
  if (instanceAdsAdmob.get() != this) world().destroy(object());
}

void AdsAdmob::LoadingAdsIntersticial() {
  if (_adIntersticialLoading) return;
  _adIntersticialLoading = true;
  ++loadRequests;
}

void AdsAdmob::AdsAdmobShowInterstitial() {
  if (!_adIntersticialReady) return;
  _adIntersticialReady = false;
  ++interstitialsShown;
  // The offline network opens the advert at once; a real SDK reports the opening later.
  handleAdOpening();
}

void AdsAdmob::handleOnAdLoaded() {
  _adIntersticialReady = true;
  _AdIntersticialError = false;
  _AdIntersticialClosed = false;
  _adIntersticialLoading = false;
}

void AdsAdmob::handleAdFailedToLoad(const std::string& message) {
  _adIntersticialReady = false;
  _AdIntersticialError = true;
  _adIntersticialLoading = false;
  log().info("No se puede cargar el anuncio error " + message);
}

void AdsAdmob::handleAdOpening() { _AdIntersticialShow = true; }

void AdsAdmob::handleAdClosed() {
  _AdIntersticialShow = false;
  _AdIntersticialClosed = true;
  _adIntersticialClic = false;
  // The shared pointer keeps the event alive even if a callback removes this component.
  std::shared_ptr<AdsAdmobEvent> event = _adsAdmobEvent;
  event->fire();
}

}  // namespace asedio
