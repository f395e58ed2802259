// Building the floor rings and signs that mark the shops' zones.
#include "maps/ZoneMarkers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/World.h"
#include "platform/visual/Material.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio {

namespace {

// Metres. The ring lies just above the floor so it never flickers into it; the sign hangs above
// head height, clear of the camera at 1.6 m, and under the zone's top.
constexpr float kRingWidth = 0.16f;
constexpr float kRingHeight = 0.02f;
constexpr float kRingLift = 0.01f;
constexpr glm::vec2 kSignSize{1.2f, 0.6f};
constexpr float kSignBottom = 1.9f;
// The ring's tint is past white so the floor's shade cannot dim it: it reads as lit from within.
constexpr float kRingGlow = 2.2f;

// The beacon: motes of the ring's colour rising from the zone, seen from across a room before the
// ring on the floor is. Each marker's motes have a seed of their own, so they take nothing from the
// match's random draws.
constexpr float kMotesPerSecond = 28.f;
constexpr float kMoteLifetime = 3.f;
constexpr float kMoteSize = 0.09f;
constexpr float kMoteRise = -0.035f;  // gravity's multiple: negative lifts, about 2.3 m over a life
constexpr float kMoteDrift = 0.12f;   // metres a second in a random direction

struct MarkerLook {
  const char* name;
  const char* sign;  // the sign's painted texture
  glm::vec4 ring;
  std::uint32_t motesSeed;
};

void drawnBox(World& world, SceneObject& parent, const std::string& name, glm::vec3 size, glm::vec3 localCenter,
              const MaterialRef& material) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(localCenter);
  auto& renderer = o.addComponent<MeshRenderer>();
  renderer.mesh = Mesh::box(size);
  renderer.sharedMaterial = material;
}

void buildMarker(World& world, const MapZone& zone, const MarkerLook& look) {
  const glm::vec3 floor = zone.center - glm::vec3(0.f, zone.size.y * 0.5f, 0.f);
  SceneObject& root = world.createObject(look.name);
  root.transform().setPosition(floor);

  // The ring follows the zone's own box, so standing on it is standing in the zone.
  const glm::vec4 glow{glm::vec3(look.ring) * kRingGlow, 1.f};
  const MaterialRef ring = Material::create(std::string(look.name) + "Anillo", {}, glow);
  const float hx = zone.size.x * 0.5f, hz = zone.size.z * 0.5f, y = kRingLift + kRingHeight * 0.5f;
  drawnBox(world, root, "AnilloNorte", {zone.size.x, kRingHeight, kRingWidth}, {0.f, y, hz - kRingWidth * 0.5f}, ring);
  drawnBox(world, root, "AnilloSur", {zone.size.x, kRingHeight, kRingWidth}, {0.f, y, -hz + kRingWidth * 0.5f}, ring);
  drawnBox(world, root, "AnilloEste", {kRingWidth, kRingHeight, zone.size.z}, {hx - kRingWidth * 0.5f, y, 0.f}, ring);
  drawnBox(world, root, "AnilloOeste", {kRingWidth, kRingHeight, zone.size.z}, {-hx + kRingWidth * 0.5f, y, 0.f}, ring);

  // A picture standing up that turns to the eye and takes no shade, so it reads from any side of the
  // room and in the house's dimmest corner.
  SceneObject& sign = world.createObject("Cartel", &root);
  sign.transform().setLocalPosition({0.f, kSignBottom, 0.f});
  auto standing = std::make_shared<Mesh>();
  standing->append(*Mesh::quad(kSignSize), glm::translate(glm::mat4(1.f), glm::vec3(0.f, kSignSize.y * 0.5f, 0.f)));
  auto& board = sign.addComponent<MeshRenderer>();
  board.mesh = standing;
  board.sharedMaterial = Material::create(std::string(look.name) + "Cartel", look.sign);
  board.sharedMaterial->billboard = true;

  SceneObject& beacon = world.createObject("Baliza", &root);
  beacon.transform().setLocalPosition({0.f, 0.1f, 0.f});
  auto& motes = beacon.addComponent<ParticleSystem>();
  motes.looping = true;
  motes.duration = kMoteLifetime;
  motes.startLifetime = kMoteLifetime;
  motes.rateOverTime = kMotesPerSecond;
  motes.startSize = kMoteSize;
  motes.startSpeed = kMoteDrift;
  motes.gravityModifier = kMoteRise;
  motes.startColor = {glm::vec3(look.ring), 0.9f};
  motes.shapeRadius = std::min(hx, hz) * 0.8f;
  motes.randomSeed = look.motesSeed;
}

}  // namespace

void buildZoneMarkers(World& world, const MapLayout& layout) {
  buildMarker(world, layout.shopZone, {zone_marker_names::kTienda, "cartel_tienda", {1.f, 0.78f, 0.15f, 1.f}, 4101u});
  buildMarker(world, layout.blackMarketZone,
              {zone_marker_names::kMercadoNegro, "cartel_mercado_negro", {0.6f, 0.25f, 0.9f, 1.f}, 4102u});
}

}  // namespace asedio
