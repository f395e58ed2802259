// PlayerShooting: the fire logic per physics tick, the shot's ray and the HUD weapon frames.
#include "player/PlayerShooting.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <string>

#include "horde/EnemyHealth.h"
#include "match/MatchStats.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"
#include "player/ManagerWepaons.h"

namespace asedio {

PlayerShooting::PlayerShooting(const PlayerShooting& other) = default;
PlayerShooting::~PlayerShooting() = default;

namespace {

// Seconds per unit of a rate; a rate that is not above 0 never comes round. Catalogue records are
// refused for that (ManagerWepaons), so this only keeps a hand-made record from dividing by zero.
float intervalo(float unidades, float porSegundo) {
  return porSegundo > 0.f ? unidades / porSegundo : std::numeric_limits<float>::infinity();
}

}  // namespace

void PlayerShooting::onCreate() {
  Layers& layers = world().layers();
  headZombyMask = static_cast<int>(layers.mask({"HeadZombi"}));
  bodyZombyMask = static_cast<int>(layers.mask({"BodyZombi"}));
  evironmentMask = static_cast<int>(layers.mask({"Escenario"}));
  CollisionMask = headZombyMask | bodyZombyMask | evironmentMask;
  gunAudio = getComponent<AudioSource>();
  timer = 0.f;
}

void PlayerShooting::onPhysicsStep() { tickDisparo(time().deltaTime()); }

void PlayerShooting::tickDisparo(float deltaTime) {
  assert(deltaTime > 0.f && "physics step must be positive");
  timer += deltaTime;
  timerFrame += deltaTime;
  // Before the catalogue hands over the Colt there is nothing to fire.
  if (!arma) return;
  Weapons& w = *arma;

  const bool pulsado = world().virtualInput().getButton(kFire1);
  if (pulsado) {
    bool dispara = false;
    if (w.IsAutomatica) {
      if (timer >= timeDelay) {
        timer = 0.f;
        if (w.municion > 0) {
          animaTexture = true;
          if (curreFrame >= maxFrames) {
            curreFrame = 0;
          } else if (!w.framesCiclico) {
            curreFrame = frameDeArranque();
          }
        }
        dispara = true;
      }
    } else if ((timer >= timeDelay || w.IsReloadFor) && nextshoot) {
      timer = 0.f;
      if (w.municion > 0) {
        animaTexture = true;
        if (!w.framesCiclico) curreFrame = frameDeArranque();
      }
      dispara = true;
    }
    if (dispara) {
      if (!w.IsAutomatica) nextshoot = false;
      Shoot();
    }
  } else if ((!w.IsReloadFor && !w.framesTotal) || !animaTexture) {
    nextshoot = true;
  }

  // Shoot may have handed a special weapon back; InitWeapon then stopped the frames.
  if (animaTexture) NextFrame();
}

void PlayerShooting::InitWeapon() {
  if (!arma) return;
  if (arma != armaEnUso_) {
    // The old weapon's sequence cannot go on over another weapon's lists.
    armaEnUso_ = arma;
    curreFrame = 0;
    animaTexture = false;
    animaTextureRecarga = false;
  }
  maxFrames = static_cast<int>(arma->weapon.size());
  timeDelay = intervalo(60.f, arma->fireRate);
  timer = 0.f;
  delayTimeFrame = intervalo(1.f, arma->VelocidadAnimacion);
  nextshoot = true;
  actualizaTextMunicion();
}

void PlayerShooting::actualizaTextMunicion() {
  if (arma && textMunicion) textMunicion->text = std::to_string(arma->municion);
}

void PlayerShooting::Shoot() {
  if (!arma) return;
  Weapons& w = *arma;
  if (w.municion <= 0) {
    if (w.EsEspecial) {
      finArmaEspecial();
    } else {
      sonido(w.soundClip);
    }
    return;
  }
  w.municion -= 1;
  actualizaTextMunicion();
  sonido(w.soundGun);
  TestShoot();
}

void PlayerShooting::TestShoot() {
  if (!arma || !cameraTransform) return;
  const Weapons& w = *arma;
  // A ray of no length meets nothing (and the physics query wants a positive one).
  if (!(w.range > 0.f)) return;

  const Transform& camara = cameraTransform->transform();
  shootRay.origin = camara.position();
  shootRay.direction = camara.forward();
  shootHit = RaycastHit{};
  PhysicsWorld& physics = world().system<PhysicsWorld>();
  if (!physics.raycast(shootRay.origin, shootRay.direction, shootHit, w.range,
                       static_cast<std::uint32_t>(CollisionMask))) {
    return;
  }

  SceneObject& tocado = shootHit.object();
  const bool escenario = tocado.compareTag("Escenario");
  const bool cabeza = tocado.compareTag("HeadZombi");
  EnemyHealth* zombi = escenario ? nullptr : tocado.getComponentInParent<EnemyHealth>();
  // Only the point, normal and distance are kept past this call.
  shootHit.collider = nullptr;
  shootHit.rigidbody = nullptr;
  if (!zombi) return;

  const glm::vec3 impacto = shootHit.point + kSalidaImpacto * shootHit.normal;
  int daño = cabeza ? 2 * w.daño : w.daño;
  if (shootHit.distance < kDistanciaDestroza && w.DestrozaZombi && daño >= zombi->live) {
    daño = EnemyHealth::kBurstValue;
  }
  const bool alive = zombi->IsLive() && !zombi->IsDestroy();
  if (alive) {
    ++impactosEnZombi;
    ultimoImpactoEnCabeza = cabeza;
  }
  zombi->damange(daño, impacto);
  if (alive && (!zombi->IsLive() || zombi->IsDestroy())) {
    if (MatchStats* stats = matchStats(world())) stats->zombieKilled(w.name);
  }
}

void PlayerShooting::NextFrame() {
  if (timerFrame < delayTimeFrame) return;
  timerFrame = 0.f;
  if (!arma) return;
  Weapons& w = *arma;

  const auto& lista = listaActual();
  if (!lista.empty()) {
    assert(curreFrame >= 0 && curreFrame < static_cast<int>(lista.size()) &&
           "the frame index lies within the list being shown");
    if (w.imageWeapon) w.imageWeapon->sprite = lista[static_cast<std::size_t>(curreFrame)];
  }
  // An empty list shows nothing and its sequence ends at once.
  curreFrame = std::min(curreFrame + 1, maxFrames);
  if (curreFrame < maxFrames) return;

  if (w.IsReloadFor && !animaTextureRecarga) {
    curreFrame = 0;
    maxFrames = static_cast<int>(w.reload.size());
    sonido(w.soundReload);
    animaTextureRecarga = true;
    return;
  }
  if (w.IsReloadFor) {
    animaTexture = false;
    maxFrames = static_cast<int>(w.weapon.size());
    animaTextureRecarga = false;
    // The index ran to the end of the reload list; the next firing sequence starts from the top.
    curreFrame = 0;
  } else {
    if (w.framesCiclico) curreFrame = 0;
    animaTexture = false;
  }

  if (w.EsEspecial && w.municion == 0) finArmaEspecial();
}

const std::vector<std::shared_ptr<const Sprite>>& PlayerShooting::listaActual() const {
  return animaTextureRecarga ? arma->reload : arma->weapon;
}

int PlayerShooting::frameDeArranque() {
  const int limite = std::min(kFramesDeArranque, maxFrames);
  return limite > 0 ? world().random().range(0, limite) : 0;
}

void PlayerShooting::sonido(const std::shared_ptr<const AudioClip>& clip) {
  if (clip && gunAudio) gunAudio->PlayOneShot(clip, kVolumenArma);
}

void PlayerShooting::finArmaEspecial() {
  if (managerWeapons) managerWeapons->FinArmaEspecial();
}

}  // namespace asedio
