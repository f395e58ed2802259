// Map scenery made of boxes: solid, drawn, tagged "Escenario", and remembered for the navigation mesh.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavBuildSettings.h"

namespace asedio {

class World;
class SceneObject;

// Collects what a map builder makes, so the navigation mesh can be built from it at the end.
class SceneryBuilder {
 public:
  explicit SceneryBuilder(World& world, SceneObject* parent = nullptr) : world_(world), parent_(parent) {}

  // A solid, drawn box of scenery; walkable on top when flat and low enough.
  SceneObject& box(const std::string& name, glm::vec3 size, glm::vec3 center, const std::string& texture = "wall",
                   float yawDegrees = 0.f);
  // A box that is only drawn, with a solid box's texturing: no collider, nothing for the navigation mesh.
  SceneObject& finish(const std::string& name, glm::vec3 size, glm::vec3 center, const std::string& texture,
                      float yawDegrees = 0.f);
  // A box that only the navigation mesh sees: keeps agents from walking through a window gap.
  void navBlocker(glm::vec3 size, glm::vec3 center, float yawDegrees = 0.f);

  // Builds the world's navigation mesh from every box so far; false with `error` set on failure.
  bool buildNavigation(const std::vector<glm::vec3>& reachableFrom, std::string* error = nullptr,
                       NavBuildSettings settings = {});

 private:
  World& world_;
  SceneObject* parent_;
  std::vector<NavSource> sources_;
};

}  // namespace asedio
