// FirstPersonController: movement on the physics tick, look on the frame, activities and the death hook.
#include "platform/kit/FirstPersonController.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/TouchInput.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace asedio {

namespace {
const glm::vec3 kUp{0.f, 1.f, 0.f};
const glm::vec3 kRightAxis{1.f, 0.f, 0.f};
}  // namespace

FirstPersonController::FirstPersonController(const FirstPersonController& other) = default;

void FirstPersonController::onCreate() {
  // A copy made from a template keeps the original's look input; only an input aimed at us counts.
  if (lookInput && lookInput->controller.get() != this) lookInput.reset();
  if (!cameraObject) cameraObject = object().findChild("Camera");
  yaw_ = transform().eulerAngles().y;
  if (cameraObject) pitch_ = -cameraObject->transform().eulerAngles().x;
  // A capsule that physics may tip over is no player: only the controller turns it, about Y.
  if (auto* body = getComponent<Rigidbody>()) {
    body->setConstraints(body->constraints() | RigidbodyConstraints::FreezeRotation);
  }
}

void FirstPersonController::startActivity(Activity activity) {
  if (activity == Activity::Dead) {
    OnPlayerDeath();
    return;
  }
  if (isDead()) return;  // the dead do not walk, run, jump, crouch or zoom again
  activities_[index(activity)] = true;
}

void FirstPersonController::stopActivity(Activity activity) {
  if (activity == Activity::Dead) return;  // nobody comes back within a match
  activities_[index(activity)] = false;
}

void FirstPersonController::OnPlayerDeath() {
  if (isDead()) return;
  activities_.fill(false);
  activities_[index(Activity::Dead)] = true;
  gameplayInput_ = false;
}

void FirstPersonController::setLook(float yawDegrees, float pitchDegrees) {
  yaw_ = yawDegrees;
  pitch_ = std::clamp(pitchDegrees, minPitch, maxPitch);
  applyLook();
}

// Behind a pause (time scale 0) the view stays where the player left it.
bool FirstPersonController::acceptsLook() const { return gameplayInput_ && time().timeScale() > 0.f; }

bool FirstPersonController::turnView(const LookTurn& turn) {
  if (!acceptsLook()) return false;
  if (!turn.isZero()) setLook(yaw_ + turn.yawDegrees, pitch_ + turn.pitchDegrees);
  return true;
}

void FirstPersonController::onFrame() {
  if (lookInput) return;  // the attached look input turns us from its own tick
  turnView(lookTurnFor(lookAxes(world().virtualInput()), kDefaultLookSensitivity, 1.f));
}

void FirstPersonController::applyLook() {
  const glm::quat facing = glm::angleAxis(glm::radians(yaw_), kUp);
  if (auto* body = getComponent<Rigidbody>(); body && body->inPhysicsWorld()) {
    body->MoveRotation(facing);
  } else {
    transform().setRotation(facing);
  }
  // Positive pitch looks up, which is a turn the negative way about the camera's right axis.
  if (cameraObject) cameraObject->transform().setLocalRotation(glm::angleAxis(glm::radians(-pitch_), kRightAxis));
}

glm::vec3 FirstPersonController::wishVelocity() const {
  if (!gameplayInput_ || !isActivityOn(Activity::Walk)) return glm::vec3(0.f);
  VirtualInput& input = world().virtualInput();
  glm::vec3 forward = transform().forward();
  forward.y = 0.f;
  if (glm::dot(forward, forward) < 1e-8f) return glm::vec3(0.f);
  forward = glm::normalize(forward);
  const glm::vec3 right = glm::cross(kUp, forward);
  glm::vec3 move = right * input.getAxis(kHorizontal) + forward * input.getAxis(kVertical);
  // Diagonals are no faster than straight lines.
  const float length = glm::length(move);
  if (length > 1.f) move /= length;
  const float speed = isActivityOn(Activity::Run) ? runSpeed : walkSpeed;
  return move * speed;
}

bool FirstPersonController::probeGround() const {
  glm::vec3 origin = transform().position();
  float reach = groundProbe;
  if (auto* capsule = getComponent<CapsuleCollider>()) {
    // From the centre of the lower cap: the ground is one radius below it when standing.
    const glm::vec3 scale = transform().lossyScale();
    const float radius = capsule->radius() * std::max(scale.x, scale.z);
    const float half = std::max(capsule->height() * scale.y * 0.5f - radius, 0.f);
    origin = transform().transformPoint(capsule->center()) - kUp * half;
    reach += radius;
  }
  const Rigidbody* own = getComponent<Rigidbody>();
  for (const RaycastHit& hit : world().system<PhysicsWorld>().raycastAll(origin, -kUp, reach)) {
    if (own && hit.rigidbody == own) continue;
    return true;
  }
  return false;
}

void FirstPersonController::onPhysicsStep() {
  grounded_ = probeGround();
  const glm::vec3 wish = wishVelocity();
  const bool jump = isActivityOn(Activity::Jump) && gameplayInput_ && grounded_;
  // A jump request is taken by this tick or dropped: an airborne press does not fire on landing.
  activities_[index(Activity::Jump)] = false;

  Rigidbody* body = getComponent<Rigidbody>();
  if (body && body->inPhysicsWorld() && !body->isKinematic()) {
    const glm::vec3 current = body->velocity();
    body->setVelocity({wish.x, current.y, wish.z});
    if (jump) body->AddForce(kUp * jumpSpeed, ForceMode::VelocityChange);
    return;
  }
  transform().translate(wish * time().fixedDeltaTime());
}

}  // namespace asedio
