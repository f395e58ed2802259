// Boxes of scenery: a static collider, a renderer and a navigation source each.
#include "maps/Scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "match/GameLayers.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/visual/Material.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio {

namespace {
// The rotation applies first and the translation second, so a box turns about its own centre. This
// has to agree with the position and angles given to the scene object, or the navigation mesh
// would not line up with the collider.
glm::mat4 placement(glm::vec3 center, float yawDegrees) {
  return glm::rotate(glm::translate(glm::mat4(1.f), center), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}
}  // namespace

// The same size, centre and yaw feed the collider, the drawn mesh and the navigation source;
// change them together.
SceneObject& SceneryBuilder::box(const std::string& name, glm::vec3 size, glm::vec3 center, const std::string& texture,
                                 float yawDegrees) {
  SceneObject& o = world_.createObject(name, parent_);
  o.tag = "Escenario";
  o.setLayer(layers::kEscenario);
  o.transform().setPosition(center);
  o.transform().setEulerAngles({0.f, yawDegrees, 0.f});
  o.addComponent<BoxCollider>(size);
  auto& renderer = o.addComponent<MeshRenderer>();
  renderer.mesh = Mesh::box(size);
  renderer.sharedMaterial = Material::create(name, texture);
  renderer.sharedMaterial->worldUv = true;
  // Only collected here. Navigation learns of the box when buildNavigation runs, so every box and
  // blocker must be added before that call.
  sources_.push_back({Mesh::box(size), placement(center, yawDegrees)});
  return o;
}

// Adds nothing to the navigation sources, so the mesh is the same with or without it.
SceneObject& SceneryBuilder::finish(const std::string& name, glm::vec3 size, glm::vec3 center,
                                    const std::string& texture, float yawDegrees) {
  SceneObject& o = world_.createObject(name, parent_);
  // The scenery layer only for the renderer's world-mapped texturing; untagged and without a
  // collider, it is nothing to shots, bodies or the crosshair.
  o.setLayer(layers::kEscenario);
  o.transform().setPosition(center);
  o.transform().setEulerAngles({0.f, yawDegrees, 0.f});
  auto& renderer = o.addComponent<MeshRenderer>();
  renderer.mesh = Mesh::box(size);
  renderer.sharedMaterial = Material::create(name, texture);
  renderer.sharedMaterial->worldUv = true;
  return o;
}

// Creates no scene object, so nothing is drawn and nothing collides; only the navigation build
// sees this box.
void SceneryBuilder::navBlocker(glm::vec3 size, glm::vec3 center, float yawDegrees) {
  sources_.push_back({Mesh::box(size), placement(center, yawDegrees)});
}

bool SceneryBuilder::buildNavigation(const std::vector<glm::vec3>& reachableFrom, std::string* error,
                                     NavBuildSettings settings) {
  // Replaces any list the settings already carried. They were passed by value, so the caller's own
  // copy does not change.
  settings.reachableFrom = reachableFrom;
  return world_.system<NavigationSystem>().build(sources_, settings, error);
}

}  // namespace asedio
