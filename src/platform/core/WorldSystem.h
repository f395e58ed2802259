// WorldSystem: an engine service (physics, navigation, clips, audio, UI events, rendering) that the
// world calls at its stage of every frame.
//
// Stages of a frame, in order: inputStep → for each physics step: components' onPhysicsStep, then
// physicsStep → navigationStep → components' onFrame → sequences → clipsStep → removals → render.
#pragma once

namespace asedio {

class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void inputStep() {}
  // After every component's onPhysicsStep. [dt: the fixed step, seconds]
  virtual void physicsStep(float /*dt*/) {}
  // [dt: the scaled frame delta, seconds; 0 while paused]
  virtual void navigationStep(float /*dt*/) {}
  virtual void clipsStep(float /*dt*/) {}
  // After removals, before the frame is drawn.
  virtual void endOfFrame() {}
};

}  // namespace asedio
