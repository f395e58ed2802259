// NavMeshAgent: a walker on the navigation mesh, steered by the world's crowd.
//
// Who owns the transform: while the agent is enabled (component enabled, object active) and on the
// mesh, the agent does. Every frame, after the physics steps, the navigation system writes the
// agent's foot point on the mesh into the object's position (when updatePosition) and turns the
// object about Y to face its motion at angularSpeed (when updateRotation); anything else that
// writes the position in between is overwritten. Disabling the agent takes it out of the crowd
// and hands the object back to its rigid body or to game code; it is not moved again until the
// agent is enabled, which puts the agent back at the object's position snapped onto the mesh, with
// no path and not stopped.
//
// Paths are planned at once when a destination is set (pathPending() is always false), so
// remainingDistance() is right in the same tick. Planning costs a path search: callers re-plan at
// their own pace (zombies every 22 physics ticks), never every frame. Agents advance by the scaled
// frame delta, so they stand still while the game is paused.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace asedio {

class NavigationSystem;

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;             // metres per second at full stride [Limit: >= 0]
  float acceleration = 8.f;       // metres per second², for speeding up and braking [Limit: >= 0]
  float angularSpeed = 120.f;     // degrees per second the object turns towards its motion [Limit: >= 0]
  float radius = 0.4f;            // metres other agents keep clear of [Limit: > 0]
  float height = 1.8f;            // metres [Limit: > 0]
  float stoppingDistance = 0.f;   // metres short of the destination where the agent comes to rest
  bool updatePosition = true;     // write the agent's position into the object
  bool updateRotation = true;     // turn the object to face its motion

  // Plans a path from where the agent stands to the point nearest `target` on the mesh. False (and
  // nothing changes) when the agent is disabled or off the mesh, or `target` is not near the mesh.
  // An unreachable target is accepted: the path then ends at the nearest reachable point.
  bool setDestination(glm::vec3 target);
  // The accepted destination, snapped onto the mesh; the agent's own position without a path.
  glm::vec3 destination() const;
  // Metres left along the path to its end; 0 before a path exists or when off the mesh.
  float remainingDistance() const;
  bool hasPath() const { return nav_.hasPath; }
  // True when the last accepted destination cannot be reached.
  bool pathPartial() const { return nav_.hasPath && nav_.partial; }
  // Paths are planned when asked for, never in the background.
  bool pathPending() const { return false; }
  // Forgets the path; the agent brakes to a halt.
  void resetPath();

  // A stopped agent halts at once and keeps its path; resume() walks on along it.
  bool isStopped() const { return nav_.stopped; }
  void stop();
  void resume();

  // Metres per second, world space; zero when disabled or off the mesh.
  glm::vec3 velocity() const;
  // Moves the agent (and its object) to the point nearest `position` on the mesh, dropping the
  // path. False when no mesh is near, or the agent is disabled.
  bool warp(glm::vec3 position);
  // Enabled, in the crowd, and standing on a polygon.
  bool isOnNavMesh() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class NavigationSystem;

  NavigationSystem& system() const;

  // What the crowd knows of this agent. A copy (a template instantiated) starts with none of it.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }

    int slot = -1;             // index in the crowd; -1 while not on the mesh
    bool registered = false;   // the system knows it (it joins the crowd when a mesh exists)
    bool hasPath = false;
    bool partial = false;
    bool stopped = false;
    glm::vec3 destination{0.f};
  };
  Runtime nav_;
};

}  // namespace asedio
