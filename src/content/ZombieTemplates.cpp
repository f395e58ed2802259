// Building the zombie and effect templates, with their clips and clip events.
#include "content/ZombieTemplates.h"

#include <glm/gtc/matrix_transform.hpp>

#include "horde/AtackZombi.h"
#include "horde/DestroyParticlesSangre.h"
#include "horde/EnemyHealth.h"
#include "horde/FireBall.h"
#include "horde/FireMonje.h"
#include "horde/HumoZombiMonje.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombieFlinch.h"
#include "horde/animationUV.h"
#include "match/ControlMonedas.h"
#include "match/DestroyMonedas.h"
#include "match/GameLayers.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/visual/Material.h"
#include "platform/visual/MeshRenderer.h"
#include "procedural/art/ZombieFrames.h"
#include "procedural/sound/Sounds.h"

namespace asedio {

// Looks the playing state up afresh on each call and keeps nothing between calls, so one function
// can serve the quads of all zombies. The result is u, v, width and height as fractions of a
// single view cell, not of the whole sheet.
glm::vec4 zombieSheetFrame(const SceneObject& quad) {
  // The clips play on the zombie, a parent of the quad; a quad nothing animates shows its cell whole.
  const Animation* animation = quad.getComponentInParent<Animation>();
  if (!animation) return {0.f, 0.f, 1.f, 1.f};
  const AnimationState* playing = animation->playingState();
  // An Animation with no state playing asks for the frame of an empty clip name at time 0. A fresh
  // zombie is in that state, because addZombieClips turns automatic play off.
  const ZombieFrame frame = playing ? frameFor(playing->name, playing->normalizedTime()) : frameFor({}, 0.f);
  return {frame.u, frame.v, frame.width, frame.height};
}

// The values are positional, in ZombieLook's field order: template, texture, liveDefault, dinero,
// speed, radioactive, monk. The two integers sit side by side, so swapping them still compiles:
// zombiVerde has liveDefault 2 and dinero 3.
ZombieLook zombiNormalLook() { return {"ZombiNormal", "zombi_normal", 2, 2, 2.0f, false, false}; }
ZombieLook zombiNormal2Look() { return {"ZombiNormal2", "zombi_normal2", 2, 2, 2.2f, false, false}; }
ZombieLook zombiMoradoLook() { return {"ZombiMorado", "zombi_morado", 3, 3, 1.8f, false, false}; }
ZombieLook zombiVerdeLook() { return {"ZombiVerde", "zombi_verde", 2, 3, 2.6f, false, false}; }
ZombieLook zombiRadiactivoLook() { return {"ZombiRadiactivo", "zombi_radiactivo", 3, 4, 2.0f, true, false}; }
ZombieLook zombiMonjeLook() { return {"ZombiMonje", "zombi_monje", 3, 5, 1.8f, false, true}; }

namespace {

// Clip lengths in seconds at speed 1; the events sit at the marks the behaviour needs.
constexpr float kSalir = 1.5f;
constexpr float kAndar = 1.0f;
// Shared by both jump clips, so a monk's jump hands over to PasaAndar after the same 0.8 s as the
// others'.
constexpr float kSaltar = 0.8f;
constexpr float kMorir = 1.2f;

// Gives each zombie all five clips, whatever its kind; `monk` decides just whether "salir" raises
// smoke. The "saltarMonje" events call HumoZombiMonje, a component makeZombieTemplate adds to
// monks alone, so that clip is meant for a monk's root.
void addZombieClips(Animation& animation, bool monk) {
  auto salir = AnimationClip::create("salir", kSalir, WrapMode::Once);
  salir->addEvent<MovimientoZombi>(0.f, "SonidoSalir", &MovimientoZombi::SonidoSalir);
  if (monk) salir->addEvent<HumoZombiMonje>(0.f, "apareceMonje", &HumoZombiMonje::apareceMonje);
  // Placed at the clip's very end, so it follows the length: changing kSalir moves the moment
  // EstamosFuera is called.
  salir->addEvent<MovimientoZombi>(kSalir, "EstamosFuera", &MovimientoZombi::EstamosFuera);

  auto andar = AnimationClip::create("andar", kAndar, WrapMode::Loop);
  andar->addEvent<animationUV>(0.f, "CorrigeAlturaQuad", &animationUV::CorrigeAlturaQuad);

  auto saltar = AnimationClip::create("saltar", kSaltar, WrapMode::Once);
  saltar->addEvent<MovimientoZombi>(kSaltar, "PasaAndar", &MovimientoZombi::PasaAndar);

  auto saltarMonje = AnimationClip::create("saltarMonje", kSaltar, WrapMode::Once);
  // With a 0.8 s jump the monk vanishes at 0.05 s and reappears at 0.75 s. Shortening kSaltar to
  // 0.1 s or less would put the two events together or in reverse order.
  saltarMonje->addEvent<HumoZombiMonje>(0.05f, "desapareceMonje", &HumoZombiMonje::desapareceMonje);
  saltarMonje->addEvent<HumoZombiMonje>(kSaltar - 0.05f, "apareceMonje", &HumoZombiMonje::apareceMonje);
  saltarMonje->addEvent<MovimientoZombi>(kSaltar, "PasaAndar", &MovimientoZombi::PasaAndar);

  // ClampForever holds the clip at its end instead of finishing it, so zombieSheetFrame can still
  // find "morir" and show its last frame after EstaMuerto has been called at 1.2 s.
  auto morir = AnimationClip::create("morir", kMorir, WrapMode::ClampForever);
  morir->addEvent<MovimientoZombi>(kMorir, "EstaMuerto", &MovimientoZombi::EstaMuerto);

  animation.addClip(salir);
  animation.addClip(andar);
  animation.addClip(saltar);
  animation.addClip(saltarMonje);
  animation.addClip(morir);
  // Nothing plays until some code starts a clip, so the clip events, which drive MovimientoZombi,
  // don't run by themselves.
  animation.playAutomatically = false;
}

// `local` is relative to the parent's origin, which for a zombie is at its feet. The layer is
// passed for each child because head, body, picture and attack volume don't share one.
SceneObject& child(World& world, SceneObject& parent, const std::string& name, glm::vec3 local, int layer) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(local);
  o.setLayer(layer);
  return o;
}

// `seconds` sets both the emission time and the particles' lifetime. The whole burst leaves at the
// start, so it has faded by the time the effect ends: blood throws 12 particles that last 0.6 s.
SceneObject& effect(World& world, const std::string& name, float seconds, glm::vec4 color, int burst, float speed) {
  SceneObject& o = world.createTemplate(name);
  o.setLayer(layers::kEffects);
  auto& particles = o.addComponent<ParticleSystem>();
  particles.duration = seconds;
  particles.looping = false;
  particles.playOnAwake = true;
  particles.startLifetime = seconds;
  particles.startColor = color;
  particles.startSpeed = speed;
  particles.burstCount = burst;
  // No steady emission, so `burst` is the full particle count.
  particles.rateOverTime = 0.f;
  o.addComponent<DestroyParticlesSangre>();
  return o;
}

}  // namespace

// Call this before makeZombieTemplate, which copies these pointers into its components. The struct
// only points at the templates; it doesn't own them.
EffectTemplates makeEffectTemplates(World& world) {
  EffectTemplates t;
  t.sangre = &effect(world, "Sangre", 0.6f, {0.6f, 0.f, 0.f, 1.f}, 12, 2.f);
  t.explosion = &effect(world, "ExplosionZombi", 1.2f, {0.5f, 0.05f, 0.05f, 1.f}, 40, 5.f);
  t.humoAparece = &effect(world, "HumoAparece", 1.0f, {0.4f, 0.4f, 0.45f, 0.8f}, 25, 1.f);
  t.humoDesaparece = &effect(world, "HumoDesaparece", 1.0f, {0.3f, 0.3f, 0.35f, 0.8f}, 25, 1.f);

  SceneObject& coin = world.createTemplate("Moneda");
  coin.setLayer(layers::kEffects);
  // A solid collider with a dynamic body, so the coin can land on things, unlike the fireball
  // below. The radius is half the coin's 0.3 m width.
  coin.addComponent<SphereCollider>(0.15f);
  auto& coinBody = coin.addComponent<Rigidbody>();
  coinBody.setMass(0.2f);
  auto& coinRenderer = coin.addComponent<MeshRenderer>();
  coinRenderer.mesh = Mesh::box({0.3f, 0.3f, 0.05f});
  coinRenderer.sharedMaterial = Material::create("moneda", "coin", {1.f, 0.85f, 0.2f, 1.f});
  coin.addComponent<AudioSource>().clip = SoundBank::instance().get("moneda");
  coin.addComponent<DestroyMonedas>();
  coin.addComponent<ControlMonedas>();
  t.moneda = &coin;

  SceneObject& ball = world.createTemplate("BolaFuego");
  ball.setLayer(layers::kEffects);
  // As a trigger on a kinematic body without gravity, the ball reports overlaps but neither pushes
  // what it meets nor falls; its motion has to be set by code.
  ball.addComponent<SphereCollider>(0.25f).setTrigger(true);
  auto& ballBody = ball.addComponent<Rigidbody>();
  ballBody.setKinematic(true);
  ballBody.setUseGravity(false);
  auto& ballRenderer = ball.addComponent<MeshRenderer>();
  ballRenderer.mesh = Mesh::box({0.4f, 0.4f, 0.4f});
  ballRenderer.sharedMaterial = Material::create("bola_fuego", "fireball", {1.f, 0.5f, 0.1f, 1.f});
  ball.addComponent<FireBall>();
  // Each ball roars from where it flies, so a throw from behind is heard coming.
  auto& roar = ball.addComponent<AudioSource>();
  roar.clip = SoundBank::instance().get("bola_fuego");
  roar.playOnAwake = true;
  roar.spatialBlend = 1.f;
  roar.minDistance = 2.f;
  roar.maxDistance = 30.f;
  t.fireball = &ball;
  return t;
}

// The effect pointers are copied as they are now: filling `effects` afterwards doesn't reach a
// template already built, and a null one is stored as null.
SceneObject& makeZombieTemplate(World& world, const ZombieLook& look, const EffectTemplates& effects) {
  SceneObject& root = world.createTemplate(look.templateName);
  root.setLayer(layers::kZombi);

  auto& body = root.addComponent<Rigidbody>();
  body.setMass(60.f);
  body.setUseGravity(false);
  // With all three axes frozen, a collision can't tip the capsule over or spin it.
  body.setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY |
                      RigidbodyConstraints::FreezeRotationZ);
  auto& capsule = root.addComponent<CapsuleCollider>(0.35f, 1.8f);
  // Half the 1.8 m height, which puts the capsule's foot at the root's origin. The agent below
  // repeats the same radius and height, so change them together.
  capsule.setCenter({0.f, 0.9f, 0.f});
  auto& agent = root.addComponent<NavMeshAgent>();
  agent.speed = look.speed;
  agent.acceleration = 10.f;
  agent.angularSpeed = 360.f;
  agent.radius = 0.35f;
  agent.height = 1.8f;
  agent.stoppingDistance = 0.2f;
  // Heard where it stands: a zombie at a window behind the player is heard behind, before it is seen.
  auto& voice = root.addComponent<AudioSource>();
  voice.spatialBlend = 1.f;
  voice.minDistance = 2.f;
  voice.maxDistance = 30.f;
  addZombieClips(root.addComponent<Animation>(), look.monk);

  auto& health = root.addComponent<EnemyHealth>();
  health.liveDefault = look.liveDefault;
  // Set along with liveDefault so the template starts at full life for its kind instead of the
  // component's own default.
  health.live = look.liveDefault;
  health.dinero = look.dinero;
  health.isRadiactividad = look.radioactive;
  health.sangre = effects.sangre;
  health.explosionZombi = effects.explosion;
  health.moneda = effects.moneda;

  // Picture sheet: four columns of views, two rows (front views above, back views below).
  auto& uv = root.addComponent<animationUV>();
  // Each pair is the corner of one cell, in steps of 0.25 across and 0.5 up. They must agree with
  // kViews in ZombieSheets.cpp: offsetXFi 0.5 and offsetYFi 0.5 select column 2, row 1, the front
  // view heading left.
  uv.offsetX = 0.f, uv.offsetY = 0.5f;
  uv.offsetXFd = 0.25f, uv.offsetYFd = 0.5f;
  uv.offsetXFi = 0.5f, uv.offsetYFi = 0.5f;
  uv.offsetXD = 0.75f, uv.offsetYD = 0.5f;
  uv.offsetXA = 0.f, uv.offsetYA = 0.f;
  uv.offsetXAd = 0.25f, uv.offsetYAd = 0.f;
  uv.offsetXAi = 0.5f, uv.offsetYAi = 0.f;
  uv.offsetXI = 0.75f, uv.offsetYI = 0.f;

  root.addComponent<ZombieFlinch>();

  if (look.monk) {
    // Only monks get the fireball and smoke components, which is why the monk flag must also reach
    // the clips and MovimientoZombi.
    root.addComponent<FireMonje>().fireball = effects.fireball;
    auto& smoke = root.addComponent<HumoZombiMonje>();
    smoke.particulasAparece = effects.humoAparece;
    smoke.particulasDesaparece = effects.humoDesaparece;
  }
  auto& movement = root.addComponent<MovimientoZombi>();
  movement.zombiMonje = look.monk;

  // The box spans 1.43 to 1.77 m, round the head painted at 1.6 m. The trunk's box spans 0.25 to
  // 1.45 m, so the two overlap by 2 cm and leave no gap at the neck.
  SceneObject& head = child(world, root, "HeadZombi", {0.f, 1.6f, 0.f}, layers::kHeadZombi);
  head.tag = "HeadZombi";
  head.addComponent<BoxCollider>(glm::vec3(0.34f, 0.34f, 0.34f));
  SceneObject& trunk = child(world, root, "BodyZombi", {0.f, 0.85f, 0.f}, layers::kBodyZombi);
  trunk.tag = "BodyZombi";
  trunk.addComponent<BoxCollider>(glm::vec3(0.55f, 1.2f, 0.4f));

  // The quad stands on its lower edge, so keeping its origin at 0.05 m (CorrigeAlturaQuad) keeps it
  // on the ground whatever the body does.
  SceneObject& quad = child(world, root, "Zombi", {0.f, 0.05f, 0.f}, layers::kZombi);
  auto& picture = quad.addComponent<MeshRenderer>();
  auto standing = std::make_shared<Mesh>();
  // Raises the 1.9 m quad by half its height, so its lower edge rather than its middle lies at the
  // object's origin.
  standing->append(*Mesh::quad({1.2f, 1.9f}), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.95f, 0.f)));
  picture.mesh = standing;
  picture.sharedMaterial = Material::create(look.templateName, look.texture);
  // One cell of the four by two sheet. The offset below starts on the front view, the same cell as
  // offsetX and offsetY above.
  picture.sharedMaterial->mainTextureScale = {0.25f, 0.5f};
  picture.sharedMaterial->mainTextureOffset = {0.f, 0.5f};
  picture.sharedMaterial->billboard = true;
  picture.sharedMaterial->sheetFrame = &zombieSheetFrame;

  // Reaches 1.5 m ahead: the chase stops 1.5 m from the player's centre, which leaves 0.4 m of capsule in reach.
  SceneObject& attack = child(world, root, "AtaqueZombi", {0.f, 0.9f, 0.8f}, layers::kAtaque);
  // Centred 0.8 m ahead and 1.4 m deep, it covers 0.1 to 1.5 m in front of the root, and 0.2 to
  // 1.6 m in height. It is a trigger, so it detects the player without shoving them away.
  attack.addComponent<BoxCollider>(glm::vec3(0.8f, 1.4f, 1.4f)).setTrigger(true);
  attack.addComponent<AtackZombi>();
  return root;
}

}  // namespace asedio
