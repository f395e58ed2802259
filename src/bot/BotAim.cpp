// The bot's eye and hand: which zombie to shoot, whether it can be seen, turning the view onto it, and
// seeing where its shots land.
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
#include "player/ManagerWepaons.h"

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
    aim.y -= skill_.aimsBelowHeadMetres;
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
  // It looks and leaves the physics as it found it, so its match re-plays the same without it.
  const PhysicsWorld::ObserverScope looking(physics);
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
    // The sum of three even draws is near enough a bell curve with the skill's spread.
    float sd = skill_.aimErrorDegrees * tiredness();
    auto bell = [&] { return sd * (random_.range(-1.f, 1.f) + random_.range(-1.f, 1.f) + random_.range(-1.f, 1.f)); };
    float yaw = bell();
    aimOffset_ = {yaw, bell()};
  }
  ++framesOnTarget_;
}

void Bot::aimAt(FirstPersonController& controller, const glm::vec3& eye, const glm::vec3& point, float& error) {
  glm::vec3 d = point - eye;
  glm::vec2 towards{glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)))};
  // How fast the target slides across the view (its walk and the bot's own steps): a practised hand
  // follows that sweep, a new one only chases where the target was.
  glm::vec2 sweep{0.f};
  if (framesOnTarget_ > 1) sweep = glm::vec2(wrapDegrees(towards.x - lastTowards_.x), towards.y - lastTowards_.y) * skill_.tracking;
  lastTowards_ = towards;
  float wantYaw = towards.x + aimOffset_.x;
  float wantPitch = towards.y + aimOffset_.y;
  float dYaw = wrapDegrees(wantYaw - controller.yaw());
  float dPitch = wantPitch - controller.pitch();
  error = std::sqrt(dYaw * dYaw + dPitch * dPitch);

  // How far one look unit turns the view depends on the player's sensitivity and inverted look; the
  // bot learns it from what its last input did, as a person gets used to a mouse.
  // A turn too small to measure teaches nothing either; no sensitivity is below a fifth of a degree.
  auto learn = [](float turned, float units, float& perUnit) {
    if (std::abs(units) <= 0.05f || std::abs(turned) < 0.05f) return;
    float seen = std::clamp(turned / units, -50.f, 50.f);
    perUnit = seen < 0.f ? std::min(seen, -0.2f) : std::max(seen, 0.2f);
  };
  learn(wrapDegrees(controller.yaw() - lastYaw_), lastUnits_.x, yawPerUnit_);
  // A view stopped at the top or bottom of its travel turned less than the input asked: nothing to
  // learn from that frame, or the next input would be huge.
  bool pitchStopped = controller.pitch() <= controller.minPitch + 0.5f || controller.pitch() >= controller.maxPitch - 0.5f;
  if (!pitchStopped) learn(controller.pitch() - lastPitch_, lastUnits_.y, pitchPerUnit_);
  // Stopped there while wanting to look back: the way up and down was learnt the wrong way round.
  bool wantsBack = controller.pitch() <= controller.minPitch + 0.5f ? dPitch > 1.f : dPitch < -1.f;
  if (pitchStopped && wantsBack && std::abs(lastUnits_.y) > 0.05f && std::abs(controller.pitch() - lastPitch_) < 0.05f) {
    pitchPerUnit_ = -pitchPerUnit_;
  }
  float turnYaw = std::clamp(dYaw * kAimGain + sweep.x, -skill_.maxTurnPerFrame, skill_.maxTurnPerFrame);
  float turnPitch = std::clamp(dPitch * kAimGain + sweep.y, -skill_.maxTurnPerFrame, skill_.maxTurnPerFrame);
  lastUnits_ = {turnYaw / yawPerUnit_, turnPitch / pitchPerUnit_};
  lastYaw_ = controller.yaw();
  lastPitch_ = controller.pitch();
  VirtualInput& input = world_.virtualInput();
  input.setDeviceAxis(kMouseX, lastUnits_.x);
  input.setDeviceAxis(kMouseY, lastUnits_.y);
}

// Where a shot this frame would go: along the view as this frame's turn leaves it (the turn comes
// before the trigger is read). Kept until the next frame shows whether a round left: a killing shot
// takes the zombie's hit boxes away at once, so looking afterwards would see nothing there.
void Bot::foreseeShot(const glm::vec3& eye, const FirstPersonController& controller, float range) {
  float yaw = glm::radians(controller.yaw() + lastUnits_.x * yawPerUnit_);
  float pitch = glm::radians(controller.pitch() + lastUnits_.y * pitchPerUnit_);
  glm::vec3 forward{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  foreseen_ = ShotLanding::Miss;
  foreseenOnTarget_ = false;
  auto* physics = world_.findSystem<PhysicsWorld>();
  // It looks and leaves the physics as it found it, so its match re-plays the same without it.
  const PhysicsWorld::ObserverScope looking(physics);
  RaycastHit hit;
  std::uint32_t mask = world_.layers().mask({"Escenario", "HeadZombi", "BodyZombi"});
  if (!physics || !physics->raycast(eye, forward, hit, range, mask)) return;
  if (hit.object().compareTag("HeadZombi")) foreseen_ = ShotLanding::Head;
  else if (!hit.object().compareTag("Escenario")) foreseen_ = ShotLanding::Body;
  foreseenOnTarget_ = false;
  for (const SceneObject* o = &hit.object(); o; o = o->parent()) {
    if (o == sighted_.get()) foreseenOnTarget_ = true;
  }
}

// A round fewer in the same gun is the foreseen shot leaving.
void Bot::countLastShot() {
  auto* weapons = world_.findFirst<ManagerWepaons>(true);
  auto held = weapons ? weapons->GetArmaJugador() : nullptr;
  std::string name = held ? held->name : "";
  int rounds = held ? held->municion : -1;
  bool shot = name == lastWeapon_ && rounds < lastRounds_;
  lastWeapon_ = name;
  lastRounds_ = rounds;
  if (!shot) return;
  if (foreseen_ == ShotLanding::Head) ++headShots_;
  else if (foreseen_ == ShotLanding::Body) ++bodyShots_;
  else ++misses_;
}

void Bot::holdLook() {
  world_.virtualInput().setDeviceAxis(kMouseX, 0.f);
  world_.virtualInput().setDeviceAxis(kMouseY, 0.f);
  lastUnits_ = glm::vec2(0.f);
  sighted_ = nullptr;
}

}  // namespace asedio
