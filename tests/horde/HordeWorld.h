// Small matches for the horde's tests: hub, player, a floor with a windowed wall and its navigation
// mesh, zombie / effect / fireball templates, routes and the wave director.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "horde/AtackZombi.h"
#include "horde/DistanciaVentana.h"
#include "horde/EnemyHealth.h"
#include "horde/FireBall.h"
#include "horde/FireMonje.h"
#include "horde/HumoZombiMonje.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombiManager.h"
#include "horde/animationUV.h"
#include "match/FundidoTexto.h"
#include "match/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Text.h"
#include "platform/visual/MeshRenderer.h"
#include "player/PlayerHealth.h"
#include "support/RecordingAnalytics.h"

namespace asedio::test {

// Layers of the fixture. Only a zombie's capsule meets window volumes: every collider of the
// zombie's body that stays in a window would report on its own and hurry the window attack.
inline constexpr int kCapaEscenario = 8;
inline constexpr int kCapaCabeza = 9;
inline constexpr int kCapaCuerpo = 10;
inline constexpr int kCapaJugador = 11;
inline constexpr int kCapaZombi = 12;
inline constexpr int kCapaVentanas = 13;
inline constexpr int kCapaEfectos = 14;
inline constexpr int kCapaAtaque = 15;

// Clip lengths of the test zombies, at speed 1; each clip calls its operation at its end.
inline constexpr float kSalirSegundos = 1.f;
inline constexpr float kSaltarSegundos = 0.5f;
inline constexpr float kMorirSegundos = 1.f;

// The wall stands along z = 0 with its window gap at x -1..1; outside is z > 0.
inline constexpr float kVentanaFuera = 1.6f;

inline const glm::quat kIdentidad{1.f, 0.f, 0.f, 0.f};

inline std::shared_ptr<const AudioClip> clipDePrueba(const std::string& name) {
  return AudioClip::tone(name, 440.f, 0.1f, 8000);
}

class HordeWorld {
 public:
  World world;
  RecordingAnalytics* analytics = nullptr;
  GameManager* hub = nullptr;
  SceneObject* player = nullptr;
  PlayerHealth* playerHealth = nullptr;
  SceneObject* camera = nullptr;
  SceneObject* ventana = nullptr;

  HordeWorld() {
    auto recording = std::make_unique<RecordingAnalytics>();
    analytics = recording.get();
    world.system<Providers>().setAnalytics(std::move(recording));
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    for (int capa : {kCapaCabeza, kCapaCuerpo, kCapaAtaque, kCapaEfectos}) physics.setLayersCollide(capa, kCapaVentanas, false);
  }

  GameManager& addHub() {
    World::BuildScope scope(world);
    hub = &world.createObject("GameManager").addComponent<GameManager>();
    hub->nombreMapa = "Pueblo";
    return *hub;
  }

  // A 40 x 40 m floor and, when asked, the wall with its window and the window's volume; then the
  // navigation mesh, closed across the window gap so zombies must jump it.
  void addMap(bool withWall = true) {
    std::vector<NavSource> sources;
    auto box = [&](const std::string& name, glm::vec3 size, glm::vec3 center) {
      SceneObject& o = world.createObject(name);
      o.tag = "Escenario";
      o.setLayer(kCapaEscenario);
      o.transform().setPosition(center);
      o.addComponent<BoxCollider>(size);
      sources.push_back({Mesh::box(size), glm::translate(glm::mat4(1.f), center)});
    };
    box("Suelo", {40.f, 0.2f, 40.f}, {0.f, -0.1f, 0.f});
    if (withWall) {
      box("MuroOeste", {14.f, 3.f, 0.3f}, {-8.f, 1.5f, 0.f});
      box("MuroEste", {14.f, 3.f, 0.3f}, {8.f, 1.5f, 0.f});
      sources.push_back({Mesh::box({2.f, 3.f, 0.3f}), glm::translate(glm::mat4(1.f), glm::vec3(0.f, 1.5f, 0.f))});
      ventana = &world.createObject("Ventana");
      ventana->tag = "Ventanas";
      ventana->setLayer(kCapaVentanas);
      ventana->transform().setPosition({0.f, 1.25f, 0.f});
      ventana->addComponent<BoxCollider>(glm::vec3(2.f, 2.5f, 2.f * kVentanaFuera)).setTrigger(true);
      ventana->addComponent<DistanciaVentana>();
    }
    NavBuildSettings settings;
    settings.reachableFrom = {{0.f, 0.f, 10.f}, {0.f, 0.f, -10.f}};
    std::string error;
    EXPECT_TRUE(world.system<NavigationSystem>().build(sources, settings, &error)) << error;
  }

  // The player: tagged "Player", a kinematic body and a capsule (unless `solid` is off), and a
  // health that takes every hit (no protection time) and lasts.
  PlayerHealth& addPlayer(glm::vec3 position, bool solid = true) {
    World::BuildScope scope(world);
    player = &world.createObject("Player");
    player->tag = "Player";
    player->setLayer(kCapaJugador);
    player->transform().setPosition(position);
    if (solid) {
      Rigidbody& body = player->addComponent<Rigidbody>();
      body.setKinematic(true);
      body.setUseGravity(false);
      player->addComponent<CapsuleCollider>(0.4f, 1.8f, CapsuleDirection::Y, glm::vec3(0.f, 0.9f, 0.f));
    }
    playerHealth = &player->addComponent<PlayerHealth>();
    playerHealth->tiempoProteccion = -1.f;
    playerHealth->live = playerHealth->Maximalive = 1000;
    camera = &world.createObject("Camara", player);
    camera->transform().setLocalPosition({0.f, 1.6f, 0.f});
    return *playerHealth;
  }
  int hitsTaken() const { return 1000 - playerHealth->live; }

  SceneObject& addPoint(const std::string& name, glm::vec3 position) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    return o;
  }

  // A template with nothing on it: blood, burst, coin and smoke are only counted.
  SceneObject& effectTemplate(const std::string& name) { return world.createTemplate(name); }

  // The zombie parts the director writes into, without body, agent or clips: for wave tests.
  SceneObject& lightZombieTemplate(const std::string& name, bool monk = false) {
    SceneObject& root = world.createTemplate(name);
    root.addComponent<MovimientoZombi>();
    root.addComponent<EnemyHealth>();
    root.addComponent<animationUV>();
    if (monk) root.addComponent<HumoZombiMonje>();
    return root;
  }

  // A zombie made up as the game's scenes make it: agent, dynamic body, capsule, audio, clips with
  // their events, head / body boxes, the quad "Zombi" and the attack volume.
  SceneObject& zombieTemplate(const std::string& name, bool monk = false) {
    SceneObject& root = world.createTemplate(name);
    root.setLayer(kCapaZombi);
    root.addComponent<NavMeshAgent>();
    Rigidbody& body = root.addComponent<Rigidbody>();
    body.setConstraints(RigidbodyConstraints::FreezeRotation);
    root.addComponent<CapsuleCollider>(0.4f, 1.8f, CapsuleDirection::Y, glm::vec3(0.f, 0.9f, 0.f));
    root.addComponent<AudioSource>();
    Animation& clips = root.addComponent<Animation>();
    clips.playAutomatically = false;
    auto salir = AnimationClip::create("salir", kSalirSegundos);
    salir->addEvent<MovimientoZombi>(0.f, "SonidoSalir", &MovimientoZombi::SonidoSalir);
    salir->addEvent<MovimientoZombi>(kSalirSegundos, "EstamosFuera", &MovimientoZombi::EstamosFuera);
    clips.addClip(salir);
    clips.addClip(AnimationClip::create("andar", 1.f, WrapMode::Loop));
    for (const char* jump : {"saltar", "saltarMonje"}) {
      auto saltar = AnimationClip::create(jump, kSaltarSegundos);
      saltar->addEvent<MovimientoZombi>(kSaltarSegundos, "PasaAndar", &MovimientoZombi::PasaAndar);
      clips.addClip(saltar);
    }
    auto morir = AnimationClip::create("morir", kMorirSegundos);
    morir->addEvent<MovimientoZombi>(kMorirSegundos, "EstaMuerto", &MovimientoZombi::EstaMuerto);
    clips.addClip(morir);
    root.addComponent<MovimientoZombi>();
    root.addComponent<EnemyHealth>();
    root.addComponent<animationUV>();
    if (monk) {
      root.addComponent<FireMonje>();
      root.addComponent<HumoZombiMonje>();
    }

    SceneObject& head = world.createObject("HeadZombi", &root);
    head.tag = "HeadZombi";
    head.setLayer(kCapaCabeza);
    head.addComponent<BoxCollider>(glm::vec3(0.4f), glm::vec3(0.f, 1.6f, 0.f));
    SceneObject& torso = world.createObject("BodyZombi", &root);
    torso.setLayer(kCapaCuerpo);
    torso.addComponent<BoxCollider>(glm::vec3(0.6f, 1.f, 0.4f), glm::vec3(0.f, 0.9f, 0.f));
    SceneObject& quad = world.createObject("Zombi", &root);
    quad.transform().setLocalPosition({0.f, 0.f, 0.f});
    auto& picture = quad.addComponent<MeshRenderer>();
    picture.mesh = Mesh::quad({1.f, 2.f});
    picture.sharedMaterial = Material::create("zombi", "zombi_normal");
    SceneObject& reach = world.createObject("Ataque", &root);
    reach.setLayer(kCapaAtaque);
    reach.addComponent<BoxCollider>(glm::vec3(1.f, 1.6f, 1.f), glm::vec3(0.f, 0.9f, 0.7f)).setTrigger(true);
    reach.addComponent<AtackZombi>();
    return root;
  }

  // A fireball: a kinematic body (so it reports against scenery) with a small trigger ball.
  SceneObject& fireballTemplate() {
    SceneObject& ball = world.createTemplate("FireBall");
    ball.setLayer(kCapaEfectos);
    Rigidbody& body = ball.addComponent<Rigidbody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    ball.addComponent<SphereCollider>(0.15f).setTrigger(true);
    ball.addComponent<FireBall>();
    return ball;
  }

  // Writes into the template what the director would and creates one zombie at `position`.
  SceneObject& spawnZombie(SceneObject& plantilla, glm::vec3 position, ZombiManager* director = nullptr,
                           SceneObject* intermedio = nullptr, SceneObject* entrada = nullptr) {
    auto& m = *plantilla.getComponent<MovimientoZombi>();
    m.zombiManager = director;
    m.player = player;
    m.playerTransForm = player;
    m.nodoIntermedio = intermedio;
    m.nodoEntrada = entrada;
    m.sonidoSaliendo = clipDePrueba("saliendo");
    m.sonidoSaltando = clipDePrueba("saltando");
    m.sonidoAtacando = clipDePrueba("atacando");
    m.sonidoMuerte = clipDePrueba("muerte");
    m.sonidoGrunido1 = clipDePrueba("grunido1");
    m.sonidoGrunido2 = clipDePrueba("grunido2");
    if (auto* uv = plantilla.getComponent<animationUV>()) uv->TransformCamera = camera;
    return world.instantiate(plantilla, position, kIdentidad);
  }

  // The director, on an object with its audio source, set up by `configure` before its creation.
  ZombiManager& addDirector(const std::function<void(ZombiManager&)>& configure) {
    World::BuildScope scope(world);
    SceneObject& o = world.createObject("ZombiManager");
    o.addComponent<AudioSource>();
    ZombiManager& d = o.addComponent<ZombiManager>();
    d.player = player;
    d.playerTransform = player;
    d.cameraTransform = camera;
    configure(d);
    return d;
  }

  int countNamed(const std::string& name) const {
    int n = 0;
    for (SceneObject* o : world.liveObjects()) n += o->name == name ? 1 : 0;
    return n;
  }
  std::vector<SceneObject*> named(const std::string& name) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : world.liveObjects()) {
      if (o->name == name) out.push_back(o);
    }
    return out;
  }
  int soundsStarted(const std::string& clip) { return world.system<AudioSystem>().startedCount(clip); }

  // Exactly one physics step a frame.
  void physicsTicks(int n) {
    for (int i = 0; i < n; ++i) world.step(0.02f);
  }
  void seconds(float s) { physicsTicks(static_cast<int>(s / 0.02f + 0.5f)); }
};

// The wave director's own world: light zombie templates, three routes and the wave banner.
class DirectorWorld : public HordeWorld {
 public:
  ZombiManager* director = nullptr;
  FundidoTexto* banner = nullptr;
  std::vector<Ruta> rutas;

  // Each route's start stands 10 m further along x, so a zombie's position names its route.
  explicit DirectorWorld(int routeCount = 3) {
    addHub();
    addPlayer({0.f, 0.f, -5.f}, false);
    for (int i = 0; i < routeCount; ++i) {
      const float x = 10.f * static_cast<float>(i);
      rutas.push_back({Ref<SceneObject>(&addPoint("Salida" + std::to_string(i), {x, 0.f, 20.f})),
                       Ref<SceneObject>(&addPoint("Intermedio" + std::to_string(i), {x, 0.f, 10.f})),
                       Ref<SceneObject>(&addPoint("Entrada" + std::to_string(i), {x, 0.f, 2.f}))});
    }
    SceneObject& text = world.createObject("TextNextWave");
    text.addComponent<Text>();
    banner = &text.addComponent<FundidoTexto>();
    text.setActive(false);
  }

  static const std::vector<std::string>& zombieNames() {
    static const std::vector<std::string> names{"zombiNormal", "zombiNormal2", "zombiMorado",
                                                "zombiVerde",  "zombiRadiactivo", "zombiMonje"};
    return names;
  }

  // The director on map `map` with every template, effect and clip; `configure` may change any field.
  ZombiManager& makeDirector(int map = 1, const std::function<void(ZombiManager&)>& configure = {}) {
    director = &addDirector([&](ZombiManager& d) {
      d.rutaEscenario = map;
      d.rutasVillage = d.rutasCuartel = d.rutasCloacas = rutas;
      d.zombiNormal = &lightZombieTemplate("zombiNormal");
      d.zombiNormal2 = &lightZombieTemplate("zombiNormal2");
      d.zombiMorado = &lightZombieTemplate("zombiMorado");
      d.zombiVerde = &lightZombieTemplate("zombiVerde");
      d.zombiRadiactivo = &lightZombieTemplate("zombiRadiactivo");
      d.zombiMonje = &lightZombieTemplate("zombiMonje", true);
      d.particularSangre = &effectTemplate("Sangre");
      d.explosionZombi = &effectTemplate("Explosion");
      d.monedas = &effectTemplate("Moneda");
      d.monjeAparece = &effectTemplate("HumoAparece");
      d.monjeDesaparece = &effectTemplate("HumoDesaparece");
      d.textNextWave = banner;
      d.sonidoEspecialFase = clipDePrueba("especialFase");
      d.sonidoAtacando = clipDePrueba("atacando");
      d.sonidoGrunido1 = clipDePrueba("grunido1");
      d.sonidoGrunido2 = clipDePrueba("grunido2");
      d.sonidoMuerte = clipDePrueba("muerte");
      d.sonidoSaliendo = clipDePrueba("saliendo");
      d.sonidoSaltando = clipDePrueba("saltando");
      if (configure) configure(d);
    });
    return *director;
  }

  // Quarter-second frames add up exactly, so the 8-second interval ends on the 33rd frame.
  void frame() { world.step(0.25f); }
  // Frames up to and including the next spawn tick (the one that resets the timer).
  int runToSpawnTick() {
    int frames = 0;
    do {
      frame();
      ++frames;
    } while (director->timer != 0.f && frames < 10000);
    return frames;
  }

  int zombies() const {
    int n = 0;
    for (const std::string& name : zombieNames()) n += countNamed(name);
    return n;
  }
  std::vector<MovimientoZombi*> zombieParts() const { return world.findAll<MovimientoZombi>(); }

  // Index of the route whose start the zombie stood on when it was created.
  int routeOf(const SceneObject& zombie) const {
    for (std::size_t i = 0; i < rutas.size(); ++i) {
      if (glm::length(zombie.transform().position() - rutas[i].Salida->transform().position()) < 1e-4f) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // Every zombie of the wave reported removed, as their death clips would.
  void removeAll() {
    for (MovimientoZombi* m : zombieParts()) {
      director->ZombiDestruido();
      world.destroyImmediate(m->object());
    }
  }
};

}  // namespace asedio::test
