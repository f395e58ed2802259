// PlayerShooting: fires the held weapon on the physics tick — fire interval, shots left, HUD frames,
// sounds and the shot's ray from the first-person camera into a zombie's head or body.
//
// The catalogue (ManagerWepaons) writes the current weapon into `arma` and calls InitWeapon; this
// component hands a special weapon back to the catalogue (FinArmaEspecial) once it has no shots left.
// The death sequence switches the component off, which stops every tick and so all shooting.
//
// All timers gather the physics step, so at most one shot and one HUD frame per physics tick, and the
// fire timer restarts at 0 on each shot: automatic shots come every whole number of ticks whose sum
// reaches the interval.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "player/Weapons.h"

namespace asedio {

class ManagerWepaons;

class PlayerShooting : public Component {
 public:
  // A shot's ray: where it starts and which way it goes.
  struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
  };

  // A single-shot weapon that is not cyclic restarts its frames at one of the first three.
  static constexpr int kFramesDeArranque = 3;
  // A hit closer than this, by a weapon that can, blows the zombie apart on a killing shot.
  static constexpr float kDistanciaDestroza = 4.3f;
  // The impact (blood or burst) shows this far out of the hit surface.
  static constexpr float kSalidaImpacto = 0.5f;
  // Every weapon sound plays at half the source's volume.
  static constexpr float kVolumenArma = 0.5f;

  PlayerShooting() = default;
  // Out of line: the catalogue reference needs ManagerWepaons complete.
  PlayerShooting(const PlayerShooting& other);
  ~PlayerShooting() override;

  std::shared_ptr<Weapons> arma;
  Ref<SceneObject> cameraTransform;
  Ref<Text> textMunicion;
  Ref<ManagerWepaons> managerWeapons;
  float timeDelay = 0.f;
  int curreFrame = 0;
  int maxFrames = 0;
  float timer = 0.f;
  Ray shootRay;
  // The latest shot's hit; its collider pointers are cleared once the shot is dealt with, so no
  // pointer to a collider outlives the tick it was seen in.
  RaycastHit shootHit;
  Ref<AudioSource> gunAudio;
  bool animaTexture = false;
  bool animaTextureRecarga = false;
  int headZombyMask = 0;
  int bodyZombyMask = 0;
  int evironmentMask = 0;
  int CollisionMask = 0;
  float timerFrame = 0.f;
  float delayTimeFrame = 0.01f;
  bool nextshoot = true;
  // Shots that have struck a living zombie so far, and whether the latest struck its head: the HUD's
  // hit marker shows each time the count moves on. Nothing in the rules reads them.
  int impactosEnZombi = 0;
  bool ultimoImpactoEnCabeza = false;

  void onCreate() override;
  void onPhysicsStep() override;

  // The fire logic of one physics tick lasting `deltaTime` seconds; onPhysicsStep runs it with the
  // world's physics step. [deltaTime: > 0]
  void tickDisparo(float deltaTime);

  // Takes the current weapon into use: fire and frame intervals, frame count, fire timer, armed,
  // ammunition text. A different weapon from the one in use also starts the HUD frames afresh on its
  // own lists (idle, firing list, frame 0), so the frame index always fits the list it indexes.
  void InitWeapon();
  void actualizaTextMunicion();

  // One pull of the trigger: a shot, a dry-fire click, or an empty special weapon handed back.
  void Shoot();
  // One step of the HUD frame animation.
  void NextFrame();
  // The shot's ray and its damage.
  void TestShoot();

 private:
  const std::vector<std::shared_ptr<const Sprite>>& listaActual() const;
  // Frame a non-cyclic shot restarts at: one of the first three, never past the list playing.
  int frameDeArranque();
  void sonido(const std::shared_ptr<const AudioClip>& clip);
  void finArmaEspecial();

  // The weapon whose lists the HUD frames play, to tell a real change of weapon in InitWeapon.
  std::shared_ptr<Weapons> armaEnUso_;
};

}  // namespace asedio
