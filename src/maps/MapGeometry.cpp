// Map geometry: scenery, windows and the player's barriers, routes and the navigation mesh.
#include "maps/MapGeometry.h"

#include "maps/Scenery.h"
#include "maps/ZoneMarkers.h"
#include "match/GameLayers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace asedio {

glm::vec3 windowOutward(const MapWindow& window) {
  float yaw = glm::radians(window.yaw);
  return {std::sin(yaw), 0.f, std::cos(yaw)};
}

namespace {

// A wall the player's body alone meets: no drawing, no navigation source, no trigger.
void playerBarrier(World& world, const std::string& name, glm::vec3 size, glm::vec3 center, float yaw) {
  SceneObject& barrier = world.createObject(name);
  barrier.setLayer(layers::kBarrera);
  barrier.transform().setPosition(center);
  barrier.transform().setEulerAngles({0.f, yaw, 0.f});
  barrier.addComponent<BoxCollider>(size);
}

SceneObject& placePoint(World& world, const std::string& name, const MapPoint& point) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(point.position);
  o.transform().setEulerAngles(point.rotation);
  return o;
}

}  // namespace

bool buildMapGeometry(World& world, const MapLayout& layout, BuiltMap& built, std::string* error) {
  nameGameLayers(world);
  SceneryBuilder scenery(world);
  for (const SceneryBox& box : layout.scenery) {
    if (box.solid) {
      scenery.box(box.name, box.size, box.center, box.texture, box.yaw);
    } else {
      scenery.finish(box.name, box.size, box.center, box.texture, box.yaw);
    }
  }

  for (const MapWindow& w : layout.windows) {
    // The gap stays open to bodies and shots but is a wall to the navigation mesh: zombies jump it.
    scenery.navBlocker({w.width, w.height, w.wallThickness}, w.center + glm::vec3(0.f, w.height * 0.5f, 0.f), w.yaw);
    // ...and a wall to the player, who defends the house from inside and would walk out of it.
    playerBarrier(world, w.name + "Barrera", {w.width, w.height, w.wallThickness},
                  w.center + glm::vec3(0.f, w.height * 0.5f, 0.f), w.yaw);
    SceneObject& volume = world.createObject(w.name);
    volume.tag = "Ventanas";
    volume.setLayer(layers::kTriggers);
    volume.transform().setPosition(w.center + glm::vec3(0.f, w.height * 0.5f, 0.f));
    volume.transform().setEulerAngles({0.f, w.yaw, 0.f});
    volume.addComponent<BoxCollider>(glm::vec3(w.width, w.height, w.depth)).setTrigger(true);
    built.windowVolumes.push_back(&volume);
  }

  for (std::size_t i = 0; i < layout.playerBarriers.size(); ++i) {
    const MapBox& b = layout.playerBarriers[i];
    playerBarrier(world, "BarreraJugador" + std::to_string(i), b.size, b.center, 0.f);
  }

  std::vector<glm::vec3> reachable{layout.playerStart.position};
  for (std::size_t i = 0; i < layout.routes.size(); ++i) {
    const MapRoute& r = layout.routes[i];
    std::string n = "Ruta" + std::to_string(i);
    BuiltRoute route;
    route.salida = &placePoint(world, n + "Salida", r.salida);
    route.intermedio = &placePoint(world, n + "Intermedio", r.intermedio);
    if (r.entrada) route.entrada = &placePoint(world, n + "Entrada", *r.entrada);
    built.routes.push_back(route);
    reachable.push_back(r.salida.position);
  }
  built.playerStart = &placePoint(world, "PlayerStart", layout.playerStart);
  // Drawn only: the navigation mesh below never hears of them.
  buildZoneMarkers(world, layout);

  std::string why;
  if (!scenery.buildNavigation(reachable, &why)) {
    // The navigation code names itself at the start of its reasons.
    const std::string prefix = "navigation mesh: ";
    if (why.rfind(prefix, 0) != 0) why = prefix + why;
    if (error) *error = (layout.source.empty() ? std::string("map") : layout.source) + ": " + why;
    return false;
  }
  return true;
}

}  // namespace asedio
