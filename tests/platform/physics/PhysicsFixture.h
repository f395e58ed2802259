// A small walled floor for physics tests, and a component that writes down every report it hears.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace asedio::test {

// Writes "enter:<other>", "stay:<other>", "exit:<other>" and "hit:<other>" lines, with the
// physics step each came in.
struct Ear : Component {
  struct Heard {
    std::string what;
    double at;
  };
  std::vector<Heard> heard;
  Collision lastCollision;

  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onCollisionEnter(const Collision& c) override {
    note("hit", *c.collider);
    lastCollision = c;
  }

  void note(const char* kind, Collider& other) {
    heard.push_back({std::string(kind) + ":" + other.object().name, time().timeAsDouble()});
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what;
    return n;
  }
  std::vector<double> times(const std::string& what) const {
    std::vector<double> out;
    for (const Heard& h : heard) {
      if (h.what == what) out.push_back(h.at);
    }
    return out;
  }
};

// Moves its object by a fixed offset every physics step (a kinematic mover, as a nav agent would).
struct Slide : Component {
  glm::vec3 perStep{0.f};
  void onPhysicsStep() override { transform().translate(perStep); }
};

// True when some logged line holds `part`.
inline bool loggedPart(const LogCapture& capture, const std::string& part) {
  for (const LogLine& line : capture.lines()) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr int kEscenario = 8;
  static constexpr int kHeadZombi = 9;
  static constexpr int kBodyZombi = 10;

  World world;
  PhysicsWorld& physics = world.system<PhysicsWorld>();
  SceneObject* floor = nullptr;
  SceneObject* wall = nullptr;

  PhysicsTest() {
    world.layers().setName(kEscenario, "Escenario");
    world.layers().setName(kHeadZombi, "HeadZombi");
    world.layers().setName(kBodyZombi, "BodyZombi");
    // A 40 m square floor whose top is y = 0, and a wall across +z at z = 5 (its near face at 4.75).
    floor = &scenery("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
    wall = &scenery("Wall", {0.f, 1.5f, 5.f}, {10.f, 3.f, 0.5f});
  }

  SceneObject& scenery(const std::string& name, glm::vec3 at, glm::vec3 size) {
    SceneObject& o = world.createObject(name);
    o.tag = "Escenario";
    o.setLayer(kEscenario);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>(size);
    return o;
  }

  // A body with a box collider on its own object.
  Rigidbody& boxBody(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1.f), float mass = 1.f) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    auto& body = o.addComponent<Rigidbody>();
    body.setMass(mass);
    o.addComponent<BoxCollider>(size);
    return body;
  }

  SceneObject& triggerVolume(const std::string& name, glm::vec3 at, glm::vec3 size) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>(size).setTrigger(true);
    return o;
  }

  // Runs whole physics steps (frames of exactly one fixed step).
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(0.02f);
  }
};

}  // namespace asedio::test
