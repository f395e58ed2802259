// The bot's decisions: which zombie to shoot, where to look, where to stand, when to pull the trigger.
#include "app/Bot.h"

#include <algorithm>
#include <cmath>

#include "horde/EnemyHealth.h"
#include "horde/MovimientoZombi.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {

constexpr float kFireErrorDegrees = 2.f;   // sights close enough to pull the trigger
constexpr float kMaxTurnPerFrame = 9.f;    // degrees; a fast but human flick
constexpr float kKeepAway = 3.5f;          // metres the bot backs off from a zombie inside
constexpr float kAimGain = 0.45f;          // share of the aim error corrected in one frame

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
    // The closest first; zombies already inside count as closer still.
    float score = distance - (z->stateZombi == StateZombi::Persiguiendo ? 20.f : 0.f);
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

void Bot::aimAt(FirstPersonController& controller, const glm::vec3& eye, const glm::vec3& point, float& error) {
  glm::vec3 d = point - eye;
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
  float turnYaw = std::clamp(dYaw * kAimGain, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  float turnPitch = std::clamp(dPitch * kAimGain, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  lastUnits_ = {turnYaw / yawPerUnit_, turnPitch / pitchPerUnit_};
  lastYaw_ = controller.yaw();
  lastPitch_ = controller.pitch();
  VirtualInput& input = world_.virtualInput();
  input.setDeviceAxis(kMouseX, lastUnits_.x);
  input.setDeviceAxis(kMouseY, lastUnits_.y);
}

void Bot::move(FirstPersonController& controller, const Target& target) {
  VirtualInput& input = world_.virtualInput();
  glm::vec3 away{0.f};
  glm::vec3 me = controller.transform().position();
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    if (z->stateZombi != StateZombi::Persiguiendo) continue;
    glm::vec3 d = me - z->transform().position();
    d.y = 0.f;
    float len = glm::length(d);
    if (len > 1e-3f && len < kKeepAway) away += d / len * (kKeepAway - len);
  }
  // Drift back towards where the bot started when nothing presses it.
  if (glm::length(away) < 1e-3f && target.zombie == nullptr) away = -me * 0.2f;
  away.y = 0.f;
  if (glm::length(away) > 1.f) away = glm::normalize(away);
  glm::vec3 forward = controller.transform().forward();
  forward.y = 0.f;
  if (glm::length(forward) < 1e-4f) return;
  forward = glm::normalize(forward);
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  input.setDeviceAxis(kHorizontal, glm::dot(away, right));
  input.setDeviceAxis(kVertical, glm::dot(away, forward));
}

void Bot::feedFire(bool wanted, bool automatic) {
  VirtualInput& input = world_.virtualInput();
  // A single-shot weapon fires once per press: let go every other frame.
  bool hold = wanted && (automatic || !fireHeld_);
  if (hold && !fireHeld_) ++shotsPressed_;
  fireHeld_ = hold;
  input.setDeviceButton(kFire1, hold);
}

void Bot::inputStep() {
  ++frame_;
  auto* controller = world_.findFirst<FirstPersonController>();
  auto* health = world_.findFirst<PlayerHealth>();
  if (!controller || !health || !health->IsLive()) {
    feedFire(false, false);
    return;
  }
  SceneObject* camera = controller->cameraObject.get();
  glm::vec3 eye = camera ? camera->transform().position() : controller->transform().position() + glm::vec3(0, 1.6f, 0);
  Target target = chooseTarget(eye);
  float error = 180.f;
  if (target.zombie) {
    aimAt(*controller, eye, target.aimPoint, error);
  } else {
    world_.virtualInput().setDeviceAxis(kMouseX, 0.f);
    world_.virtualInput().setDeviceAxis(kMouseY, 0.f);
    lastUnits_ = glm::vec2(0.f);
  }
  move(*controller, target);

  bool automatic = false;
  float range = 100.f;
  if (auto* weapons = world_.findFirst<ManagerWepaons>()) {
    if (auto held = weapons->GetArmaJugador()) {
      automatic = held->IsAutomatica;
      range = held->range;
    }
  }
  feedFire(target.zombie && error < kFireErrorDegrees && target.distance <= range, automatic);
}

}  // namespace asedio
