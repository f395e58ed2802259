// FundidoTexto: the fade-in with its advert decision, the fade-out, and the one-shot ad-closed hook.
#include "match/FundidoTexto.h"

#include "match/GameManager.h"
#include "platform/core/World.h"
#include "services/AdsAdmob.h"

namespace asedio {

FundidoTexto::FundidoTexto(const FundidoTexto& other)
    : Component(other),
      velocidad(other.velocidad),
      panelScore(other.panelScore),
      pantallaNegra(other.pantallaNegra),
      textScreen(other.textScreen),
      newColor(other.newColor),
      gameManager(other.gameManager) {}

FundidoTexto::~FundidoTexto() { unsubscribeAdClosed(); }

void FundidoTexto::onDestroy() { unsubscribeAdClosed(); }

void FundidoTexto::OnText() {
  object().setActive(true);
  gameManager = world().findFirst<GameManager>();
  textScreen = getComponent<Text>();
  if (textScreen) newColor = textScreen->color;
  startSequence("TextAlfaOn", TextAlfaOn());
}

void FundidoTexto::OffText() { startSequence("TextAlfaOff", TextAlfaOff()); }

void FundidoTexto::ResumenGame() {
  unsubscribeAdClosed();
  if (gameManager) gameManager->ResumenGame();
  OffText();
}

void FundidoTexto::setAlpha(float alpha) {
  if (textScreen) textScreen->color = glm::vec4(newColor.r, newColor.g, newColor.b, alpha);
}

void FundidoTexto::unsubscribeAdClosed() {
  if (adClosedSubscription_ == 0) return;
  if (AdsAdmob* ads = subscribedAds_.get()) ads->GetAdsAdmobEvent().remove(adClosedSubscription_);
  subscribedAds_.reset();
  adClosedSubscription_ = 0;
}

Sequence FundidoTexto::TextAlfaOn() {
  float alpha = 0.f;
  setAlpha(alpha);
  co_await waitSeconds(velocidad);
  // Float steps of a tenth: the tenth addition lands just above 1, so the label peaks at 0.9.
  while (true) {
    alpha += 0.1f;
    if (alpha > 1.f) break;
    setAlpha(alpha);
    co_await waitSeconds(velocidad);
  }

  // The game-over text leads to the results panel, never to an advert.
  if (!AdsAdmob::instanceAdsAdmob || panelScore) {
    co_await waitSeconds(2.f);
    OffText();
    co_return;
  }
  if (!AdsAdmob::instanceAdsAdmob->GetAdmobIntersticialReady()) {
    // Ask now so an advert is loaded by a later wave.
    AdsAdmob::instanceAdsAdmob->LoadingAdsIntersticial();
    co_await waitSeconds(2.f);
    OffText();
    co_return;
  }

  if (pantallaNegra) {
    if (gameManager) gameManager->PauseControl(true);
    pantallaNegra->setActive(true);
    co_await waitSeconds(2.f);
  }

  // The hold ran in live time: the ads object or its advert may be gone by now, and showing
  // nothing would leave the match paused with no close event to resume it.
  AdsAdmob* ads = AdsAdmob::instanceAdsAdmob.get();
  if (!ads || !ads->GetAdmobIntersticialReady()) {
    OffText();
    co_return;
  }

  unsubscribeAdClosed();
  subscribedAds_ = ads;
  Ref<FundidoTexto> self = this;
  adClosedSubscription_ = ads->GetAdsAdmobEvent().add([self] {
    if (FundidoTexto* banner = self.get()) banner->ResumenGame();
  });
  if (gameManager) gameManager->pausaPartida();
  if (!ads->AdsAdmobShowInterstitial()) {
    // Ready by its flag but nothing loaded in the SDK (an advert that expired): no closed event
    // will come, so the match must not wait for one. Resume and fade out now, and ask for a fresh
    // advert so a later wave has one.
    ResumenGame();
    ads->LoadingAdsIntersticial();
  }
}

Sequence FundidoTexto::TextAlfaOff() {
  if (pantallaNegra) {
    if (gameManager) gameManager->PauseControl(false);
    pantallaNegra->setActive(false);
  }
  float alpha = 1.f;
  setAlpha(alpha);
  co_await waitSeconds(velocidad);
  // The tenth subtraction lands just below 0 and ends the fade at 0.1.
  while (true) {
    alpha -= 0.1f;
    if (alpha < 0.f) break;
    setAlpha(alpha);
    co_await waitSeconds(velocidad);
  }
  if (panelScore) panelScore->setActive(true);
  object().setActive(false);
}

}  // namespace asedio
