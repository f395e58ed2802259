// MovimientoZombi: one zombie's life — out of its route's start, on to a window, in, after the player.
//
// The states move on through clip events as much as through ticks: the exit clip "salir" must call
// EstamosFuera (until then the zombie stands at its start), each jump clip must call PasaAndar
// (until then the body keeps being pushed forward) and the death clip "morir" must call EstaMuerto
// (until then the zombie is never removed and its wave never ends). While the agent walks, it owns
// the zombie's position; through a window jump the rigid body does, so a zombie's body is dynamic
// (not kinematic): a kinematic body would ignore the jump's push and stand at the window.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "horde/StateZombi.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class AtackZombi;
class AudioSource;
class BoxCollider;
class CapsuleCollider;
class EnemyHealth;
class FireMonje;
class NavMeshAgent;
class PlayerHealth;
class Rigidbody;
class ZombiManager;
class animationUV;

class MovimientoZombi : public Component {
 public:
  MovimientoZombi() = default;
  MovimientoZombi(const MovimientoZombi& other);
  ~MovimientoZombi() override;

  // Monk fire: whole seconds between two shots, drawn from [min, max).
  int disparoTimeMin = 3;
  int disparoTimeMax = 8;
  float timeDisparo = 0.f;
  int timeRate = 0;
  // A shot is ready and waits for the chase to release it.
  bool ActiveFireBall = false;
  // Selects the monk's jump clip; written by the director for special waves.
  bool zombiMonje = false;
  // Written by the director before each spawn.
  Ref<ZombiManager> zombiManager;
  Ref<SceneObject> nodoIntermedio;
  Ref<SceneObject> nodoEntrada;
  Ref<SceneObject> playerTransForm;
  Ref<SceneObject> player;
  std::shared_ptr<const AudioClip> sonidoSaliendo;
  std::shared_ptr<const AudioClip> sonidoSaltando;
  std::shared_ptr<const AudioClip> sonidoAtacando;
  std::shared_ptr<const AudioClip> sonidoMuerte;
  std::shared_ptr<const AudioClip> sonidoGrunido1;
  std::shared_ptr<const AudioClip> sonidoGrunido2;
  // Push of the jump through a window (times the physics step, so metres a second / 0.02).
  float forceImpulse = 200.f;
  // Seconds between two hits through a blocked window.
  float tiempoEsperaAtaque = 4.f;
  float cuentatiempo = 0.f;
  bool atacaVentana = true;
  // The agent took the destination of the current route leg.
  bool rutaRealizada = false;
  // Physics ticks waited since the chase last set its destination.
  int updates = 0;
  bool esperaUpdates = false;
  // False once the death has begun.
  bool isActive = true;
  StateZombi stateZombi = StateZombi::Salida;
  // Found at creation.
  Ref<NavMeshAgent> nav;
  Ref<Rigidbody> myRigidBody;
  Ref<CapsuleCollider> capsuleCollider;
  Ref<AudioSource> audioZombi;
  Ref<animationUV> animacion;
  Ref<EnemyHealth> enemyHealth;
  Ref<FireMonje> fireMonje;
  Ref<AtackZombi> atackZombi;
  Ref<PlayerHealth> playerHealth;
  Ref<BoxCollider> colliderHead;
  Ref<BoxCollider> colliderBody;

  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;
  // A window volume: jump in when it is free, hit the player through it when it is not.
  void onTriggerStay(Collider& other) override;

  void MovementOutsideHouse();
  void ChasePlayer();
  void dead();

  // Clip events.
  void SonidoSalir();
  void EstamosFuera();
  void PasaAndar();
  void EstaMuerto();

 private:
  // Turns the zombie to jump across the window volume it touched, from its side to the other.
  void faceThroughWindow(const SceneObject& ventana);
  void suena(const std::shared_ptr<const AudioClip>& clip);
  void reproduce(const std::string& clip, float velocidad);
  bool destino(const Ref<SceneObject>& punto);
  float distanciaRestante() const;
  void desactivaGolpes();

  // A death clip that fires its mark twice must not report the removal twice.
  bool retiradaAvisada_ = false;
};

}  // namespace asedio
