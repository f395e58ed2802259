// AnimationSystem: advances every enabled clip player and particle system once a frame, after the
// timed sequences (the world's clipsStep), by the scaled frame delta.
//
// Members join and leave by themselves (onEnable / onDisable). A clip event may create or remove
// objects while the step runs: removed members are skipped at once, new ones start next frame.
#pragma once

#include "platform/anim/Roster.h"
#include "platform/core/WorldSystem.h"

namespace asedio {

class World;
class Animation;
class ParticleSystem;

class AnimationSystem : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // [dt: the scaled frame delta in seconds; 0 while paused, which holds everything]
  void clipsStep(float dt) override;

  int animationCount() const { return animations_.size(); }
  int particleSystemCount() const { return particleSystems_.size(); }
  World& world() const { return world_; }

 private:
  friend class Animation;
  friend class ParticleSystem;

  World& world_;
  Roster<Animation> animations_;
  Roster<ParticleSystem> particleSystems_;
};

}  // namespace asedio
