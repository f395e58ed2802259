// ShowMacara: the mask button's press and its per-frame upkeep of sound, tint and screen effect.
#include "player/ShowMacara.h"

#include "match/GameManager.h"

namespace asedio {

ShowMacara::ShowMacara(const ShowMacara& other) = default;
ShowMacara::~ShowMacara() = default;

void ShowMacara::onCreate() {
  imageMask = mascara ? mascara->getComponent<Image>() : nullptr;
  button = getComponent<Button>();
  audioControl = getComponent<AudioSource>();
  if (audioControl) audioControl->clip = audioRespiracion;
  // Greyed out until the mask is bought; the first frame after the purchase makes it usable.
  if (button) button->setInteractable(false);
  colorWhite = {1.f, 1.f, 1.f, 1.f};
  colorGreen = {0.25f, 0.75f, 0.1f, 1.f};
}

void ShowMacara::OnOffMascara() {
  if (maskBought() && mascara) mascara->setActive(!mascara->activeSelf());
  if (maskOn()) tintMask();
}

void ShowMacara::onFrame() {
  if (button && !button->interactable) {
    if (maskBought()) {
      button->setInteractable(true);
    } else {
      stopBreathing();
    }
  }
  if (maskOn()) {
    if (audioControl && !audioControl->isPlaying()) audioControl->Play();
    tintMask();
    if (fxRadiactividad) fxRadiactividad->setEnabled(false);
  } else {
    stopBreathing();
    if (fxRadiactividad) fxRadiactividad->setEnabled(true);
  }
}

bool ShowMacara::maskBought() const { return gameManager && gameManager->IsMask(); }

bool ShowMacara::maskOn() const { return mascara && mascara->activeSelf(); }

void ShowMacara::tintMask() {
  const bool radiation = gameManager && gameManager->IsRadiactividad();
  if (imageMask) imageMask->color = radiation ? colorGreen : colorWhite;
}

void ShowMacara::stopBreathing() {
  if (audioControl && audioControl->isPlaying()) audioControl->Stop();
}

}  // namespace asedio
