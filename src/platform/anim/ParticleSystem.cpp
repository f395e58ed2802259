// Particle systems: play and stop on game time, emission, and the simple motion the renderer draws.
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

namespace {

// Runs an emitter on the time handed to advance(): living particles are aged, moved and culled
// first, then emitBetween() turns the slice of play time just passed into bursts and a steady
// trickle, both created through Emit(). The state of a play sits in run_, which Play() rewinds and
// reseeds while leaving living particles alone. Enabling joins the animation system's roster and
// disabling leaves it, without clearing playing or the particles.
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
// Cycles shorter than this are taken as this long, so a zero duration cannot stall the frame.
constexpr double kShortestCycle = 1e-3;
constexpr int kMaxBurstsPerAdvance = 1000;

}  // namespace

void ParticleSystem::onEnable() {
  world().system<AnimationSystem>().particleSystems_.add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::onDisable() {
  if (auto* system = world().findSystem<AnimationSystem>()) system->particleSystems_.remove(*this);
}

void ParticleSystem::seed() {
  // The world's generator is drawn from only when randomSeed is 0, so a fixed seed leaves the
  // world's sequence untouched.
  run_.random.reseed(randomSeed != 0 ? randomSeed : world().random().nextU32());
  run_.seeded = true;
}

void ParticleSystem::Play() {
  if (run_.playing) return;
  run_.playing = true;
  run_.elapsed = 0.0;
  run_.owedParticles = 0.0;
  seed();
}

void ParticleSystem::Stop() { run_.playing = false; }

void ParticleSystem::Clear() { run_.particles.clear(); }

glm::vec3 ParticleSystem::randomDirection() {
  // Uniform on the sphere: height uniform in [-1, 1], angle uniform around the vertical.
  const float y = run_.random.range(-1.f, 1.f);
  const float angle = run_.random.range(0.f, kTwoPi);
  const float r = std::sqrt(std::max(0.f, 1.f - y * y));
  return {r * std::cos(angle), y, r * std::sin(angle)};
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // Emit() can be called before any Play(); a later Play() seeds again.
  if (!run_.seeded) seed();
  const int room = std::max(0, maxParticles - particleCount());
  count = std::min(count, room);
  const glm::vec3 origin = transform().position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    const glm::vec3 direction = randomDirection();
    glm::vec3 offset(0.f);
    // The cube root spreads points evenly through the ball's volume: a draw of 0.125 lands at half
    // the radius, which encloses an eighth of the volume.
    if (shapeRadius > 0.f) offset = randomDirection() * (shapeRadius * std::cbrt(run_.random.value()));
    p.position = origin + offset;
    p.velocity = direction * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    run_.particles.push_back(p);
  }
}

void ParticleSystem::emitBetween(double before, double after) {
  const double first = static_cast<double>(startDelay);
  const double cycle = std::max(static_cast<double>(duration), kShortestCycle);
  const double last = looping ? std::numeric_limits<double>::infinity() : first + static_cast<double>(duration);

  // Bursts at each cycle start in [before, after): the one at the very start lands on the first advance.
  if (burstCount > 0) {
    // First cycle start not earlier than before: with first 0, cycle 5 and before 5.2, n is 2 and
    // the next burst is due at 10.
    double n = std::max(0.0, std::ceil((before - first) / cycle));
    for (int bursts = 0; bursts < kMaxBurstsPerAdvance; ++bursts, n += 1.0) {
      const double at = first + n * cycle;
      if (at >= after || at >= last) break;
      // Guards against rounding in the division giving a start that the previous slice already
      // covered.
      if (at >= before) Emit(burstCount);
    }
  }
  const double lo = std::max(before, first);
  const double hi = std::min(after, last);
  if (hi > lo && rateOverTime > 0.f) {
    run_.owedParticles += static_cast<double>(rateOverTime) * (hi - lo);
    const double whole = std::floor(run_.owedParticles);
    // Carries the fraction over: at 10 a second and 0.016 s frames, 0.16 is owed each frame, so
    // the seventh reaches 1.12, emits one and keeps 0.12. Particles dropped at the maxParticles
    // cap are not owed again.
    run_.owedParticles -= whole;
    Emit(static_cast<int>(whole));
  }
}

void ParticleSystem::advance(float dt) {
  if (!(dt > 0.f)) return;
  const glm::vec3 pull(0.f, -kGravity * gravityModifier * dt, 0.f);
  for (Particle& p : run_.particles) {
    p.age += dt;
    p.velocity += pull;
    p.position += p.velocity * dt;
  }
  std::erase_if(run_.particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!run_.playing) return;
  const double before = run_.elapsed;
  run_.elapsed += static_cast<double>(dt);
  emitBetween(before, run_.elapsed);
  // Checked after emitting, so the final slice still gives its particles up to the end of the
  // duration.
  if (!looping && run_.elapsed >= static_cast<double>(startDelay) + static_cast<double>(duration)) run_.playing = false;
}

}  // namespace asedio
