// Test helpers for clip players: a component whose operations note the frame they were called on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/World.h"

namespace asedio::test {

// Eighth-second frames add up exactly in binary, so a mark's frame can be named without rounding doubt.
inline WorldConfig eighthSecondFrames() {
  WorldConfig config;
  config.frameStep = 0.125f;
  return config;
}

struct Call {
  std::string what;
  std::int64_t frame;
};

class ClipProbe : public Component {
 public:
  std::vector<Call> calls;

  void Salir() { note("Salir"); }
  void Andar() { note("Andar"); }
  void Golpe(int cost) { note("Golpe " + std::to_string(cost)); }
  void Dice(const std::string& text) { note("Dice " + text); }
  void Velocidad(float v) { note("Velocidad " + std::to_string(v)); }

  std::vector<std::int64_t> framesOf(const std::string& what) const {
    std::vector<std::int64_t> out;
    for (const Call& c : calls) {
      if (c.what == what) out.push_back(c.frame);
    }
    return out;
  }
  int count(const std::string& what) const { return static_cast<int>(framesOf(what).size()); }

 private:
  void note(std::string what) { calls.push_back({std::move(what), world().time().frameCount()}); }
};

// An object with a clip player and a probe, ready to play `clip`.
struct Player {
  SceneObject* object;
  Animation* animation;
  ClipProbe* probe;
};

inline Player makePlayer(World& world, const std::vector<std::shared_ptr<AnimationClip>>& clips,
                         const std::string& name = "Zombie") {
  SceneObject& o = world.createObject(name);
  auto& animation = o.addComponent<Animation>();
  animation.playAutomatically = false;
  for (const auto& c : clips) animation.addClip(c);
  auto& probe = o.addComponent<ClipProbe>();
  return {&o, &animation, &probe};
}

}  // namespace asedio::test
