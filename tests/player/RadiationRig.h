// A player under a radiation HUD as a match scene sets it up: the hub, the overlay with its
// FundidoRadiactividad, the radiation icon, the alert with its text, the mask overlay and the
// gas-mask button with its breathing sound, over the player rig.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "support/RecordingAnalytics.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ColorScale.h"
#include "player/FundidoRadiactividad.h"
#include "player/PlayerRig.h"
#include "player/ShowMacara.h"

namespace asedio::test {

class RadiationRig : public PlayerRig {
 protected:
  // The overlay's own colour; the pulse keeps red, green and blue and moves the alpha.
  static constexpr glm::vec4 kOverlayColor{0.4f, 0.9f, 0.1f, 0.3f};
  // 60 frames a second: the first damage lands on the 300th frame (5.00001 s gathered).
  static constexpr int kFramesToDamage = 300;

  GameManager* hub = nullptr;
  SceneObject* hudRadiactividad = nullptr;
  Image* overlayImage = nullptr;
  FundidoRadiactividad* fundido = nullptr;
  SceneObject* icon = nullptr;
  SceneObject* alertIcon = nullptr;
  Image* alertImage = nullptr;
  Text* alertText = nullptr;
  ColorScale* alert = nullptr;
  SceneObject* mascara = nullptr;
  Image* maskImage = nullptr;
  Image* efecto = nullptr;
  SceneObject* boton = nullptr;
  Button* button = nullptr;
  ShowMacara* mask = nullptr;

  void SetUp() override {
    PlayerRig::SetUp();
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    World::BuildScope scope(world);

    hudRadiactividad = &element("HudRadiactividad");
    overlayImage = &hudRadiactividad->addComponent<Image>();
    overlayImage->color = kOverlayColor;
    SceneObject& fx = element("FxRadiactividad", hudRadiactividad);
    efecto = &fx.addComponent<Image>();

    mascara = &element("Mascara");
    maskImage = &mascara->addComponent<Image>();
    mascara->setActive(false);

    fundido = &hudRadiactividad->addComponent<FundidoRadiactividad>();
    fundido->player = player;
    fundido->iconoMascara = mascara;
    hudRadiactividad->setActive(false);

    icon = &element("IconRadiactividad");
    icon->addComponent<Image>();
    alertIcon = &element("AlertaRadiactividad", icon);
    alertImage = &alertIcon->addComponent<Image>();
    SceneObject& label = element("TextAlerta", icon);
    alertText = &label.addComponent<Text>();
    alertText->setEnabled(false);
    alert = &alertIcon->addComponent<ColorScale>();
    alert->text = alertText;
    alert->transformText = &label;
    icon->setActive(false);

    SceneObject& hubObject = world.createObject("GameManager");
    hub = &hubObject.addComponent<GameManager>();
    hub->nombreMapa = "Pueblo";
    hub->HudRadiactividad = hudRadiactividad;
    hub->iconRadiactividad = icon;
    hub->animationAlert = alert;
    hub->playerHealth = health;
    fundido->gameManager = hub;

    boton = &element("ButtonMascara");
    boton->addComponent<Image>();
    button = &boton->addComponent<Button>();
    AudioSource& breathing = boton->addComponent<AudioSource>();
    breathing.loop = true;
    mask = &boton->addComponent<ShowMacara>();
    mask->fxRadiactividad = efecto;
    mask->mascara = mascara;
    mask->gameManager = hub;
    mask->audioRespiracion = silentClip("respiracion", 2.f);
  }

  SceneObject& element(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& o = world.createObject(name, parent);
    o.addComponent<RectTransform>();
    return o;
  }

  // The shop's side of the purchase.
  void buyMask() { hub->tieneMascara = true; }
  // The button's press (the real button calls this only while interactable).
  void press() { mask->OnOffMascara(); }
  void frames(int n) { world.runFrames(n); }
  bool breathing() const { return mask->audioControl && mask->audioControl->isPlaying(); }
};

}  // namespace asedio::test
