// The bot's eye and hand: which zombie to shoot, whether it can be seen, and turning the view onto it.
#include <algorithm>
#include <cmath>

#include "bot/Bot.h"
#include "horde/EnemyHealth.h"
#include "horde/MovimientoZombi.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace asedio {

namespace {

constexpr float kAimGain = 0.35f;        // share of the aim error corrected in one frame
constexpr int kHandSteadyFrames = 20;    // frames before the hand strays somewhere else

float wrapDegrees(float d) {
  while (d > 180.f) d -= 360.f;
  while (d < -180.f) d += 360.f;
  return d;
}

}  // namespace

Bot::Target Bot::chooseTarget(const glm::vec3& eye) const {
  Target best;
  float bestScore = 1e9f;
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    auto* health = z->getComponent<EnemyHealth>();
    if (!health || !health->IsLive() || health->IsDestroy()) continue;
    SceneObject& zombie = z->object();
    SceneObject* head = zombie.findChild("HeadZombi");
    glm::vec3 aim = head ? head->transform().position() : zombie.transform().position() + glm::vec3(0, 1.5f, 0);
    float distance = glm::length(aim - eye);
    if (distance > 60.f || !inLineOfSight(eye, aim, zombie)) continue;
    // The closest first; zombies already inside count as closer still, and the one in the sights
    // keeps them unless another is much nearer (a person does not flick between equals).
    float score = distance - (z->stateZombi == StateZombi::Persiguiendo ? 20.f : 0.f);
    if (sighted_.get() == &zombie) score -= 3.f;
    if (score < bestScore) {
      bestScore = score;
      best = {&zombie, aim, distance};
    }
  }
  return best;
}

bool Bot::inLineOfSight(const glm::vec3& eye, const glm::vec3& point, const SceneObject& zombie) const {
  auto* physics = world_.findSystem<PhysicsWorld>();
  if (!physics) return true;
  glm::vec3 d = point - eye;
  float length = glm::length(d);
  if (length < 1e-3f) return true;
  RaycastHit hit;
  std::uint32_t mask = world_.layers().mask({"Escenario", "HeadZombi", "BodyZombi"});
  if (!physics->raycast(eye, d / length, hit, length + 0.5f, mask)) return true;
  const SceneObject* hitObject = &hit.object();
  for (const SceneObject* o = hitObject; o; o = o->parent()) {
    if (o == &zombie) return true;
  }
  return hitObject->tag != "Escenario";
}

float Bot::tiredness() const {
  return 1.f + static_cast<float>(world_.time().timeAsDouble() / 60.0) / skill_.tiresAfterMinutes;
}

// A new target takes a moment to react to; the hand never holds perfectly still on it.
void Bot::followTarget(const Target& target) {
  if (sighted_.get() != target.zombie) {
    sighted_ = target.zombie;
    framesOnTarget_ = 0;
  }
  if (framesOnTarget_ % kHandSteadyFrames == 0) {
    float w = skill_.handWobble * tiredness();
    handOffset_ = {random_.range(-w, w), random_.range(-w, w), random_.range(-w, w)};
  }
  ++framesOnTarget_;
}

void Bot::aimAt(FirstPersonController& controller, const glm::vec3& eye, const glm::vec3& point, float& error) {
  glm::vec3 d = point + handOffset_ - eye;
  float wantYaw = glm::degrees(std::atan2(d.x, d.z));
  float wantPitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  float dYaw = wrapDegrees(wantYaw - controller.yaw());
  float dPitch = wantPitch - controller.pitch();
  error = std::sqrt(dYaw * dYaw + dPitch * dPitch);

  // How far one look unit turns the view depends on the player's sensitivity and inverted look; the
  // bot learns it from what its last input did, as a person gets used to a mouse.
  if (std::abs(lastUnits_.x) > 0.05f) {
    float seen = wrapDegrees(controller.yaw() - lastYaw_) / lastUnits_.x;
    if (std::abs(seen) > 1e-3f) yawPerUnit_ = std::clamp(seen, -50.f, 50.f);
  }
  if (std::abs(lastUnits_.y) > 0.05f) {
    float seen = (controller.pitch() - lastPitch_) / lastUnits_.y;
    if (std::abs(seen) > 1e-3f) pitchPerUnit_ = std::clamp(seen, -50.f, 50.f);
  }
  float turnYaw = std::clamp(dYaw * kAimGain, -skill_.maxTurnPerFrame, skill_.maxTurnPerFrame);
  float turnPitch = std::clamp(dPitch * kAimGain, -skill_.maxTurnPerFrame, skill_.maxTurnPerFrame);
  lastUnits_ = {turnYaw / yawPerUnit_, turnPitch / pitchPerUnit_};
  lastYaw_ = controller.yaw();
  lastPitch_ = controller.pitch();
  VirtualInput& input = world_.virtualInput();
  input.setDeviceAxis(kMouseX, lastUnits_.x);
  input.setDeviceAxis(kMouseY, lastUnits_.y);
}

void Bot::holdLook() {
  world_.virtualInput().setDeviceAxis(kMouseX, 0.f);
  world_.virtualInput().setDeviceAxis(kMouseY, 0.f);
  lastUnits_ = glm::vec2(0.f);
  sighted_ = nullptr;
}

}  // namespace asedio
