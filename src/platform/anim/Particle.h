// Particle: one simulated point of a particle system, in world space, as the renderer draws it.
#pragma once

#include <glm/glm.hpp>

namespace asedio {

struct Particle {
  glm::vec3 position{0.f};   // world units
  glm::vec3 velocity{0.f};   // world units a second
  glm::vec4 color{1.f};      // linear RGBA, 0-1
  float size = 1.f;          // world units across
  float age = 0.f;           // seconds since emitted
  float lifetime = 1.f;      // seconds it lives

  // 0 when emitted, 1 when it dies; the renderer fades with it.
  float normalizedAge() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

}  // namespace asedio
