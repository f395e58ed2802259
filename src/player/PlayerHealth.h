// PlayerHealth: the player's health, the protection time after a hit, the blood overlay and death.
//
// One protection timer serves every source of hits: a hit lands only when more than
// `tiempoProteccion` seconds have passed since the last one that landed (or since the match began),
// so a crowd of zombies costs at most one point per protection time. Radiation bypasses it.
// Death runs a countdown of 0.01 per frame from `yCameraMuerte`; being a 32-bit float sum, from 1 it
// ends on the 101st frame, when the game-over text is shown and its fade takes over.
#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "match/MatchStats.h"
#include "player/BarraSalud.h"
#include "player/HitIndicator.h"
#include "player/PlayerShooting.h"

namespace asedio {

class PlayerHealth : public Component {
 public:
  float yCameraMuerte = 1.f;
  int live = 10;
  int Maximalive = 10;
  float tiempoProteccion = 1.5f;
  float velocidadAlfa = 0.2f;
  Ref<Canvas> HudDaño;
  Ref<SceneObject> textoGameOver;
  std::shared_ptr<const AudioClip> dañoSound;
  std::shared_ptr<const AudioClip> sonidoAtacarZombi;
  std::shared_ptr<const AudioClip> sonidoMuerte;
  bool isLive = true;
  Ref<AudioSource> dañoAudio;
  float timer = 0.f;
  Ref<BarraSalud> barraSalud;
  bool sufrimosDaños = false;
  Ref<FirstPersonController> movent;
  Ref<PlayerShooting> playerShooting;
  Ref<CanvasScaler> screenCanvasDaño;
  Ref<Image> imageDaño1;
  Ref<Image> imageDaño2;
  Ref<Image> imageDaño3;
  bool alfaActive = false;
  float colorAlfa = 0.5f;
  glm::vec4 color{1.f};
  // The player's camera: the view a hit's direction is told from (the view does not sink while dying).
  Ref<SceneObject> cameraPlayer;
  // Shows where a hit came from; found on the player's own object at creation when left empty.
  Ref<HitIndicator> hitIndicator;

  // A hit of `cost` points from a zombie or a fireball; `source` only tells the match's figures.
  void damange(int cost, HarmSource source = HarmSource::Bite);
  // The same hit from an attacker standing at `attacker` (world position): if it lands, the
  // indicator points at it and the blood is thrown at that side of the screen.
  void damange(int cost, glm::vec3 attacker, HarmSource source);
  // Full health again; does not revive a dead player.
  void llenaVida();
  // One point lost to radiation: ignores and keeps the protection time.
  void damangeRadiactividad();
  bool IsLive() const { return isLive; }

  void onCreate() override;
  void onFrame() override;

 private:
  // Lowers health by `cost`, never below 0 (0 is death), and updates the bar.
  void loseHealth(int cost, HarmSource source);
  void hit(int cost, std::optional<glm::vec3> attacker, HarmSource source);
  // Shows the overlay, restarts its fade and places the three blood images: each at its own edge,
  // or all at the edge towards `bearing` (degrees from the view) when the hit has a direction.
  void showBlood(std::optional<float> bearing);
  // Aims the image past the screen's edge `aim` degrees clockwise from straight up, and turns it.
  void placeBlood(Image* blood, float aim, float w, float h);
  void tintBlood(float alpha);
  void playHurtOrDeath();
  void runDeathSequence();
};

}  // namespace asedio
