// ParticleSystem: an effect's emitter (blood splash, burst, smoke) — when it plays and the particles it
// has emitted, simulated simply so headless runs and the renderer see the same thing.
//
// Timing is on game time: the system advances in AnimationSystem::clipsStep by the scaled frame delta,
// so it stands still while paused and while disabled or hidden. After Play, isPlaying() stays true for
// startDelay + duration seconds (for ever when looping) and then turns false on its own; Stop() ends it
// at once. Particles emitted keep living out their lifetime after the system stops (isAlive() tells);
// Clear() removes them.
//
// Emission: `burstCount` particles at the start of each cycle (every `duration` seconds from
// startDelay) plus `rateOverTime` a second, never more than `maxParticles` alive. Each starts within
// `shapeRadius` of the object's position, moving in a uniformly random direction at `startSpeed`,
// and falls with gravity × gravityModifier. Draws come from the system's own generator, seeded at each
// Play from `randomSeed`, or from one draw of the world's generator when randomSeed is 0 — runs with
// the same world seed give the same particles.
//
// A copy (template instantiated) starts stopped with no particles; playOnAwake plays it when enabled.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Particle.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace asedio {

class ParticleSystem : public Component {
 public:
  float duration = 5.f;         // seconds of one emission cycle [Limit: > 0]
  bool looping = true;          // cycles again after each duration, playing until stopped
  float startDelay = 0.f;       // seconds between Play and the first emission [Limit: >= 0]
  bool playOnAwake = true;      // plays each time the component becomes enabled
  float startLifetime = 5.f;    // seconds each particle lives [Limit: > 0]
  float startSpeed = 5.f;       // world units a second
  float startSize = 1.f;        // world units across
  glm::vec4 startColor{1.f};    // linear RGBA
  float gravityModifier = 0.f;  // multiple of 9.81 m/s² pulling down
  float rateOverTime = 10.f;    // particles a second while emitting [Limit: >= 0]
  int burstCount = 0;           // particles at the start of each cycle [Limit: >= 0]
  int maxParticles = 1000;      // alive at once; emission beyond is dropped [Limit: >= 0]
  float shapeRadius = 0.f;      // particles start within this distance of the object [Limit: >= 0]
  std::uint32_t randomSeed = 0; // 0: seeded from the world's generator at each Play

  // Starts emitting from the beginning of a cycle; does nothing when already playing.
  void Play();
  // Stops emitting; living particles go on until their lifetime ends.
  void Stop();
  // Removes every living particle; playing goes on.
  void Clear();
  // Emits `count` particles now, playing or not. [Limit: count >= 0]
  void Emit(int count);

  bool isPlaying() const { return run_.playing; }
  // Playing, or particles still alive.
  bool isAlive() const { return run_.playing || !run_.particles.empty(); }
  // Seconds since Play, startDelay included; 0 before the first Play.
  float playbackTime() const { return static_cast<float>(run_.elapsed); }
  int particleCount() const { return static_cast<int>(run_.particles.size()); }
  const std::vector<Particle>& particles() const { return run_.particles; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;

  // [dt: scaled seconds, >= 0]
  void advance(float dt);
  void emitBetween(double before, double after);
  void seed();
  glm::vec3 randomDirection();

  // What a play has done so far; a copy does not inherit it.
  struct Run {
    bool playing = false;
    bool seeded = false;
    double elapsed = 0.0;
    double owedParticles = 0.0;  // fractional particles carried to the next frame by rateOverTime
    Random random;
    std::vector<Particle> particles;
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) { return *this; }
  };
  Run run_;
};

}  // namespace asedio
