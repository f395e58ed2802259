// MovimientoZombi: creation, the shot timer, the physics tick's state behaviour and the clip events.
#include "horde/MovimientoZombi.h"

#include <glm/gtc/quaternion.hpp>

#include "horde/AtackZombi.h"
#include "horde/DistanciaVentana.h"
#include "horde/EnemyHealth.h"
#include "horde/FireMonje.h"
#include "horde/ZombiManager.h"
#include "horde/animationUV.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {
// Walking pace of the "andar" clip, and the paces of the others.
constexpr float kVelocidadAndar = 1.49f;
constexpr float kVelocidadSalir = 1.f;
constexpr float kVelocidadSaltar = 0.7f;
constexpr float kVelocidadMorir = 0.9f;
// Closer than this to the intermediate point, the zombie heads for its window.
constexpr float kLlegadaIntermedio = 1.15f;
// After a jump the chase stops this short of the player, leaving room for the attack volume.
constexpr float kDistanciaParadaPersecucion = 1.5f;
// A monk this close to its destination is in hand's reach: it does not throw.
constexpr float kDistanciaSinDisparo = 1.3f;
// The chase re-paths every 22 physics ticks: the path search is the costly part of a crowd.
constexpr int kTicksEntreCaminos = 21;
// A growl is a one-in-2999 draw per chase tick, split about evenly between the two growls.
constexpr int kGrunidoSorteo = 220;
constexpr int kGrunidoUnoDesde = 51;
// Pass-through group of zombie bodies walked by the crowd.
constexpr int kGrupoMultitud = 1;
// The body lies this long after its death clip before it is removed.
constexpr float kRetiradaCadaver = 3.f;
}  // namespace

MovimientoZombi::MovimientoZombi(const MovimientoZombi& other) = default;
MovimientoZombi::~MovimientoZombi() = default;

void MovimientoZombi::onCreate() {
  nav = getComponent<NavMeshAgent>();
  myRigidBody = getComponent<Rigidbody>();
  animacion = getComponent<animationUV>();
  capsuleCollider = getComponent<CapsuleCollider>();
  enemyHealth = getComponent<EnemyHealth>();
  fireMonje = getComponent<FireMonje>();
  audioZombi = getComponent<AudioSource>();
  atackZombi = getComponentInChildren<AtackZombi>(true);
  playerHealth = player ? player->getComponent<PlayerHealth>() : nullptr;

  rutaRealizada = false;
  for (BoxCollider* box : object().getComponentsInChildren<BoxCollider>(true)) {
    if (box->object().name == "HeadZombi") colliderHead = box;
    if (box->object().name == "BodyZombi") colliderBody = box;
  }

  isActive = true;
  reproduce("salir", kVelocidadSalir);

  timeDisparo = 0.f;
  timeRate = world().random().range(disparoTimeMin, disparoTimeMax);
  ActiveFireBall = false;
}

void MovimientoZombi::onFrame() {
  // The shot timer stands still while a ready shot waits for the chase.
  if (!fireMonje || ActiveFireBall) return;
  timeDisparo += time().deltaTime();
  if (timeDisparo > static_cast<float>(timeRate)) {
    timeDisparo = 0.f;
    timeRate = world().random().range(disparoTimeMin, disparoTimeMax);
    ActiveFireBall = true;
  }
}

void MovimientoZombi::onPhysicsStep() {
  // While its agent walks it, the crowd keeps this zombie clear of the others, so their bodies need
  // not shove each other too; out of the crowd (the window jump, death) they touch again.
  if (myRigidBody) myRigidBody->setPassThroughGroup(nav && nav->enabled() ? kGrupoMultitud : 0);
  if (enemyHealth && enemyHealth->IsDestroy()) {
    // A burst leaves nothing to animate: the zombie goes at once.
    if (zombiManager) zombiManager->ZombiDestruido();
    world().destroyImmediate(object());
    return;
  }

  if (!enemyHealth || enemyHealth->IsLive()) {
    switch (stateZombi) {
      case StateZombi::saltando:
        if (myRigidBody) {
          myRigidBody->setVelocity(myRigidBody->forward() * forceImpulse * time().fixedDeltaTime());
        }
        break;
      case StateZombi::Persiguiendo:
        ChasePlayer();
        break;
      default:
        MovementOutsideHouse();
        break;
    }
  } else if (isActive) {
    dead();
    isActive = false;
  }

  // Knocks from other bodies must never set a zombie spinning.
  if (myRigidBody) myRigidBody->setAngularVelocity(glm::vec3(0.f));
}

void MovimientoZombi::MovementOutsideHouse() {
  switch (stateZombi) {
    case StateZombi::Intermedio: {
      if (!rutaRealizada && destino(nodoIntermedio)) rutaRealizada = true;
      const float restante = distanciaRestante();
      if (restante > 0.f && restante < kLlegadaIntermedio) {
        stateZombi = StateZombi::Entrada;
        rutaRealizada = false;
        // Off for the window it growls, so a zombie coming at a window by the player is heard before
        // it is seen. Always the second growl: a draw here would shift every later draw of the match.
        suena(sonidoGrunido2);
      }
      break;
    }
    case StateZombi::Entrada:
      // A route without a window point sends its zombies straight after the player.
      if (!nodoEntrada) {
        ChasePlayer();
      } else if (!rutaRealizada && destino(nodoEntrada)) {
        rutaRealizada = true;
      }
      break;
    default:
      break;
  }
}

void MovimientoZombi::onTriggerStay(Collider& other) {
  if (!isActive || stateZombi == StateZombi::Persiguiendo || !other.object().compareTag("Ventanas")) return;
  DistanciaVentana* ventana = other.object().getComponent<DistanciaVentana>();
  if (!ventana) return;

  if (ventana->isJumpWindows()) {
    if (nav && nav->enabled()) {
      nav->stop();
      nav->setEnabled(false);
    }
    if (stateZombi != StateZombi::saltando) {
      suena(sonidoSaltando);
      faceThroughWindow(other.object());
    }
    reproduce(zombiMonje ? "saltarMonje" : "saltar", kVelocidadSaltar);
    if (nav) nav->stoppingDistance = kDistanciaParadaPersecucion;
    stateZombi = StateZombi::saltando;
    return;
  }

  // The player stands at the window: the first report hits at once, then one hit per wait of
  // stay; a due hit stays due while the zombie is away.
  if (atacaVentana) {
    suena(sonidoAtacando);
    if (playerHealth) playerHealth->damange(1, transform().position(), HarmSource::WindowBite);
    atacaVentana = false;
  } else {
    cuentatiempo += time().deltaTime();
    if (cuentatiempo > tiempoEsperaAtaque) {
      cuentatiempo = 0.f;
      atacaVentana = true;
    }
  }
}

// The jump carries the body along its facing; a zombie that reached the window walking along the wall
// would otherwise leap sideways and land outside, chasing a player it can never reach.
void MovimientoZombi::faceThroughWindow(const SceneObject& ventana) {
  glm::vec3 across = ventana.transform().forward();
  across.y = 0.f;
  if (glm::length(across) < 1e-4f) return;
  across = glm::normalize(across);
  glm::vec3 toCentre = ventana.transform().position() - transform().position();
  toCentre.y = 0.f;
  // Whichever side of the window the zombie stands on, it jumps to the other: through the middle of
  // the gap, so a zombie at the edge of the volume clears the frame.
  const glm::vec3 inward = glm::dot(toCentre, across) < 0.f ? -across : across;
  glm::vec3 heading = glm::dot(toCentre, inward) > 0.2f ? glm::normalize(toCentre) : inward;
  transform().setRotation(glm::quatLookAt(-heading, glm::vec3(0, 1, 0)));
}

void MovimientoZombi::ChasePlayer() {
  if (!isActive) return;

  if (fireMonje) {
    if (distanciaRestante() < kDistanciaSinDisparo) {
      ActiveFireBall = false;
      timeDisparo = 0.f;
    } else if (ActiveFireBall) {
      ActiveFireBall = false;
      const glm::vec3 propia = transform().position();
      const glm::vec3 objetivo = player ? player->transform().position() : propia;
      fireMonje->Fire(player, propia, objetivo - propia);
    }
  }

  if (world().random().range(1, 3000) == kGrunidoSorteo) {
    suena(world().random().range(1, 100) >= kGrunidoUnoDesde ? sonidoGrunido1 : sonidoGrunido2);
  }

  if (esperaUpdates) {
    if (++updates >= kTicksEntreCaminos) {
      updates = 0;
      esperaUpdates = false;
    }
  } else if (destino(playerTransForm)) {
    esperaUpdates = true;
  }
}

void MovimientoZombi::dead() {
  suena(sonidoMuerte);
  reproduce("morir", kVelocidadMorir);
  stateZombi = StateZombi::Muerto;
  if (atackZombi) atackZombi->IsActive = false;
  desactivaGolpes();
}

void MovimientoZombi::SonidoSalir() { suena(sonidoSaliendo); }

void MovimientoZombi::EstamosFuera() {
  reproduce("andar", kVelocidadAndar);
  stateZombi = StateZombi::Intermedio;
}

void MovimientoZombi::PasaAndar() {
  reproduce("andar", kVelocidadAndar);
  stateZombi = StateZombi::Persiguiendo;
  if (nav && !nav->enabled()) {
    // The body hands the zombie back to the agent, standing still where the jump left it.
    if (myRigidBody) {
      myRigidBody->setVelocity(glm::vec3(0.f));
      myRigidBody->setAngularVelocity(glm::vec3(0.f));
      myRigidBody->setKinematic(false);
    }
    nav->setEnabled(true);
  }
}

void MovimientoZombi::EstaMuerto() {
  if (nav) nav->setEnabled(false);
  // With no solid collider left the body sinks through the floor out of sight.
  if (capsuleCollider) capsuleCollider->setTrigger(true);
  desactivaGolpes();
  if (myRigidBody) {
    myRigidBody->setKinematic(false);
    myRigidBody->setUseGravity(true);
    myRigidBody->setVelocity(glm::vec3(0.f));
    myRigidBody->setAngularVelocity(glm::vec3(0.f));
  }
  if (retiradaAvisada_) return;
  retiradaAvisada_ = true;
  if (zombiManager) zombiManager->ZombiDestruido();
  world().destroy(object(), kRetiradaCadaver);
}

void MovimientoZombi::suena(const std::shared_ptr<const AudioClip>& clip) {
  if (audioZombi && clip) audioZombi->PlayOneShot(clip);
}

void MovimientoZombi::reproduce(const std::string& clip, float velocidad) {
  if (animacion) animacion->Play(clip, velocidad);
}

bool MovimientoZombi::destino(const Ref<SceneObject>& punto) {
  return punto && nav && nav->setDestination(punto->transform().position());
}

float MovimientoZombi::distanciaRestante() const { return nav ? nav->remainingDistance() : 0.f; }

void MovimientoZombi::desactivaGolpes() {
  if (colliderBody) colliderBody->setEnabled(false);
  if (colliderHead) colliderHead->setEnabled(false);
}

}  // namespace asedio
