// Building the floor rings and signs that mark the shops' zones.
#include "content/ZoneMarkers.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "platform/anim/Material.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/core/World.h"

namespace asedio {

namespace {

// Metres. The ring lies just above the floor so it never flickers into it; the sign hangs above
// head height, clear of the camera at 1.6 m, and under the zone's top.
constexpr float kRingWidth = 0.1f;
constexpr float kRingHeight = 0.02f;
constexpr float kRingLift = 0.01f;
constexpr glm::vec3 kSignSize{1.f, 0.5f, 0.05f};
constexpr float kSignBottom = 2.f;

struct MarkerLook {
  const char* name;
  const char* sign;  // the sign's painted texture
  glm::vec4 ring;
};

void drawnBox(World& world, SceneObject& parent, const std::string& name, glm::vec3 size, glm::vec3 localCenter,
              const MaterialRef& material) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(localCenter);
  auto& renderer = o.addComponent<MeshRenderer>();
  renderer.mesh = Mesh::box(size);
  renderer.sharedMaterial = material;
}

void buildMarker(World& world, const MapZone& zone, glm::vec3 facing, const MarkerLook& look) {
  const glm::vec3 floor = zone.center - glm::vec3(0.f, zone.size.y * 0.5f, 0.f);
  SceneObject& root = world.createObject(look.name);
  root.transform().setPosition(floor);

  // The ring follows the zone's own box, so standing on it is standing in the zone.
  const MaterialRef ring = Material::create(std::string(look.name) + "Anillo", {}, look.ring);
  const float hx = zone.size.x * 0.5f, hz = zone.size.z * 0.5f, y = kRingLift + kRingHeight * 0.5f;
  drawnBox(world, root, "AnilloNorte", {zone.size.x, kRingHeight, kRingWidth}, {0.f, y, hz - kRingWidth * 0.5f}, ring);
  drawnBox(world, root, "AnilloSur", {zone.size.x, kRingHeight, kRingWidth}, {0.f, y, -hz + kRingWidth * 0.5f}, ring);
  drawnBox(world, root, "AnilloEste", {kRingWidth, kRingHeight, zone.size.z}, {hx - kRingWidth * 0.5f, y, 0.f}, ring);
  drawnBox(world, root, "AnilloOeste", {kRingWidth, kRingHeight, zone.size.z}, {-hx + kRingWidth * 0.5f, y, 0.f}, ring);

  SceneObject& sign = world.createObject("Cartel", &root);
  sign.transform().setLocalPosition({0.f, kSignBottom + kSignSize.y * 0.5f, 0.f});
  const glm::vec3 toward = facing - zone.center;
  if (toward.x != 0.f || toward.z != 0.f)
    sign.transform().setLocalEulerAngles({0.f, glm::degrees(std::atan2(toward.x, toward.z)), 0.f});
  auto& board = sign.addComponent<MeshRenderer>();
  board.mesh = Mesh::box(kSignSize);
  board.sharedMaterial = Material::create(std::string(look.name) + "Cartel", look.sign);
}

}  // namespace

void buildZoneMarkers(World& world, const MapLayout& layout) {
  const glm::vec3 start = layout.playerStart.position;
  buildMarker(world, layout.shopZone, start, {zone_marker_names::kTienda, "cartel_tienda", {1.f, 0.78f, 0.15f, 1.f}});
  buildMarker(world, layout.blackMarketZone, start,
              {zone_marker_names::kMercadoNegro, "cartel_mercado_negro", {0.6f, 0.25f, 0.9f, 1.f}});
}

}  // namespace asedio
