// The bot's frame: what it does first (the pause menu, the mask, the shops), then looking, moving and
// pulling the trigger.
#include "bot/Bot.h"

#include <algorithm>
#include <cmath>

#include "content/hud/PauseMenu.h"
#include "content/hud/RadiationHud.h"
#include "content/WeaponCatalogue.h"
#include "horde/EnemyHealth.h"
#include "horde/MovimientoZombi.h"
#include "match/ControlMonedas.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {

constexpr float kLeashMetres = 3.f;       // how far from the middle of the building a fight takes it
constexpr int kPauseAfterFrames = 90;     // it looks at the pause menu once, early in the match
constexpr int kPauseForFrames = 40;

glm::vec3 flatForward(const FirstPersonController& controller) {
  glm::vec3 forward = controller.transform().forward();
  forward.y = 0.f;
  return glm::length(forward) < 1e-4f ? glm::vec3(0.f) : glm::normalize(forward);
}

}  // namespace

Bot::Bot(World& world, BotSkill skill)
    : world_(world), skill_(skill), random_(world.config().seed ^ 0xb07b07b07ull) {}

bool Bot::visible(const char* objectName) const {
  SceneObject* o = world_.findObject(objectName, true);
  return o && o->activeInHierarchy();
}

bool Bot::pressButton(const char* objectName) {
  SceneObject* o = world_.findObject(objectName);
  if (!o || !o->activeInHierarchy()) return false;
  auto* rect = o->getComponent<RectTransform>();
  if (!rect) return false;
  world_.system<UiSystem>().click(rect->worldRect().center() * rect->scaleFactor());
  return true;
}

bool Bot::fightGoingOn() const {
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    if (z->stateZombi == StateZombi::Persiguiendo || z->stateZombi == StateZombi::saltando) return true;
  }
  return false;
}

void Bot::setMoveAxes(FirstPersonController& controller, glm::vec3 direction) {
  direction.y = 0.f;
  // Walking and getting nowhere (a wall, a counter, a corner): go sideways for a moment, as a person
  // feels along the wall, then try again.
  constexpr int kStuckFrames = 45;
  constexpr int kSidewaysFrames = 40;
  glm::vec3 at = controller.transform().position();
  bool walking = glm::length(direction) > 0.3f;
  if (!walking || glm::length(at - lastPosition_) > 0.01f) stuckFrames_ = 0;
  else if (++stuckFrames_ >= kStuckFrames) {
    stuckFrames_ = 0;
    sidewaysUntil_ = frame_ + kSidewaysFrames;
    sidewaysSide_ = random_.range(0, 2) == 0 ? -1.f : 1.f;
  }
  lastPosition_ = at;
  if (walking && frame_ < sidewaysUntil_) direction = glm::cross(glm::vec3(0, 1, 0), direction) * sidewaysSide_;
  glm::vec3 forward = flatForward(controller);
  if (glm::length(direction) < 1e-3f || glm::length(forward) < 0.5f) direction = glm::vec3(0.f);
  if (glm::length(direction) > 1.f) direction = glm::normalize(direction);
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  world_.virtualInput().setDeviceAxis(kHorizontal, glm::dot(direction, right));
  world_.virtualInput().setDeviceAxis(kVertical, glm::dot(direction, forward));
}

void Bot::walkTowards(FirstPersonController& controller, glm::vec3 to) {
  to -= controller.transform().position();
  to.y = 0.f;
  setMoveAxes(controller, glm::length(to) < 0.2f ? glm::vec3(0.f) : glm::normalize(to));
}

// In a fight: back off from the zombies inside that come closer than the skill keeps them, and
// sidestep across the line of fire for stretches, changing side now and then as a person dodging
// does, while never straying far from the middle of the building.
bool Bot::fightMoves(FirstPersonController& controller, const Target& target, glm::vec3& wish) {
  glm::vec3 me = controller.transform().position();
  me.y = 0.f;
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    if (z->stateZombi != StateZombi::Persiguiendo) continue;
    glm::vec3 d = me - z->transform().position();
    d.y = 0.f;
    float len = glm::length(d);
    if (len > 1e-3f && len < skill_.keepAwayMetres) wish += d / len * (skill_.keepAwayMetres - len);
  }
  // Close up it only backs away: a sidestep there swings the target across the view faster than any
  // hand follows.
  constexpr float kStrafeBeyond = 5.f;
  if (target.zombie && skill_.strafeShare > 0.f && target.distance > kStrafeBeyond) {
    if (frame_ >= nextStrafeChange_) {
      strafing_ = random_.range(0.f, 1.f) < skill_.strafeShare;
      strafeSide_ = random_.range(0, 2) == 0 ? -1.f : 1.f;
      nextStrafeChange_ = frame_ + random_.range(40, 120);
    }
    glm::vec3 toTarget = target.zombie->transform().position() - me;
    toTarget.y = 0.f;
    if (strafing_ && glm::length(toTarget) > 1e-3f) {
      // Not into a wall or a nook: the other side, or stand if both are shut.
      glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), toTarget)) * strafeSide_;
      if (!roomTowards(controller, side)) {
        strafeSide_ = -strafeSide_;
        side = -side;
        if (!roomTowards(controller, side)) strafing_ = false;
      }
      if (strafing_) wish += side * 0.7f;
    }
  }
  // The windows stand a few metres from the middle, and one stepped through leaves the bot outside
  // with the horde between it and the way back: past the leash nothing takes it further out.
  float out = glm::length(me);
  if (out > kLeashMetres && glm::length(wish) > 1e-3f) {
    glm::vec3 outward = me / out;
    float along = glm::dot(wish, outward);
    if (along > 0.f) wish -= outward * along;
    wish -= outward * std::min(1.f, out - kLeashMetres);
  }
  return glm::length(wish) > 1e-3f;
}

bool Bot::roomTowards(const FirstPersonController& controller, const glm::vec3& direction) const {
  constexpr float kRoom = 2.f;
  auto* physics = world_.findSystem<PhysicsWorld>();
  // It looks and leaves the physics as it found it, so its match re-plays the same without it.
  const PhysicsWorld::ObserverScope looking(physics);
  if (!physics) return true;
  RaycastHit hit;
  glm::vec3 waist = controller.transform().position() + glm::vec3(0, 1.f, 0);
  return !physics->raycast(waist, direction, hit, kRoom, world_.layers().mask({"Escenario"}));
}

// Nothing close: walk over the nearest coin in sight within the skill's reach. A coin not reached in
// a few seconds lies somewhere the bot cannot get to, and it stops trying for it.
bool Bot::goForCoin(FirstPersonController& controller, const glm::vec3& eye) {
  constexpr float kSafeMetres = 8.f;
  constexpr int kGiveUpFrames = 60 * 5;
  glm::vec3 me = controller.transform().position();
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    auto* health = z->getComponent<EnemyHealth>();
    if (health && health->IsLive() && glm::length(z->transform().position() - me) < kSafeMetres) return false;
  }
  auto pickable = [](SceneObject* o) {
    auto* c = o ? o->getComponent<ControlMonedas>() : nullptr;
    return c && c->myMesRenderer && c->myMesRenderer->enabled();
  };
  if (coin_ && (!pickable(coin_.get()) || frame_ - coinSince_ > kGiveUpFrames)) {
    if (pickable(coin_.get())) coinsGivenUp_.push_back(coin_);
    coin_ = nullptr;
  }
  if (!coin_) {
    std::erase_if(coinsGivenUp_, [](const Ref<SceneObject>& c) { return !c; });
    auto* physics = world_.findSystem<PhysicsWorld>();
  // It looks and leaves the physics as it found it, so its match re-plays the same without it.
  const PhysicsWorld::ObserverScope looking(physics);
    float best = skill_.coinReachMetres;
    for (ControlMonedas* c : world_.findAll<ControlMonedas>()) {
      SceneObject* o = &c->object();
      if (!pickable(o) || std::any_of(coinsGivenUp_.begin(), coinsGivenUp_.end(), [&](const Ref<SceneObject>& g) { return g.get() == o; })) continue;
      glm::vec3 at = o->transform().position();
      float distance = glm::length(at - me);
      // A coin by a window lies where the horde comes in, or outside: not worth the trip.
      glm::vec3 flat{at.x, 0.f, at.z};
      if (distance >= best || std::abs(at.y - me.y) > 1.5f || glm::length(flat) > kLeashMetres + 1.f) continue;
      RaycastHit hit;
      glm::vec3 d = at - eye;
      if (physics && physics->raycast(eye, glm::normalize(d), hit, glm::length(d), world_.layers().mask({"Escenario"}))) continue;
      best = distance;
      coin_ = o;
    }
    if (!coin_) return false;
    coinSince_ = frame_;
    ++coinsWalkedTo_;
  }
  walkTowards(controller, coin_->transform().position());
  return true;
}

void Bot::move(FirstPersonController& controller, const Target& target, const glm::vec3& eye) {
  glm::vec3 wish{0.f};
  if (fightMoves(controller, target, wish)) {
    setMoveAxes(controller, wish);
    return;
  }
  if (goForCoin(controller, eye)) return;
  // Nothing presses it: drift back to the middle of the building, where every window is in view.
  if (target.zombie == nullptr) walkTowards(controller, glm::vec3(0.f));
  else setMoveAxes(controller, glm::vec3(0.f));
}

void Bot::feedFire(bool wanted, bool automatic) {
  // A single-shot weapon fires once per press: let go every other frame.
  bool hold = wanted && (automatic || !fireHeld_);
  if (hold && !fireHeld_) ++shotsPressed_;
  fireHeld_ = hold;
  world_.virtualInput().setDeviceButton(kFire1, hold);
}

// The mask goes on while radiation lasts and comes off after, by its button.
void Bot::wearMaskInRadiation(GameManager& game) {
  SceneObject* mask = world_.findObject(radiation_names::kMascara, true);
  if (!mask || !game.IsMask() || frame_ < nextMaskFrame_) return;
  bool worn = mask->activeInHierarchy();
  if (game.IsRadiactividad() != worn && pressButton(radiation_names::kBoton)) nextMaskFrame_ = frame_ + 30;
}

// A dry gun in hand and ammunition in the other: switch, as a person would rather than reload by shop.
void Bot::switchWeaponWhenDry() {
  auto* weapons = world_.findFirst<ManagerWepaons>(true);
  if (!weapons || frame_ < nextSwitchFrame_ || !weapons->IsArmaSecundaria()) return;
  auto held = weapons->GetArmaJugador();
  auto other = weapons->IsWeaponPrimary ? weapons->GetArmaSecundaria() : weapons->GetArmaPrincipal();
  if (!held || !other || held->EsEspecial || held->municion > 0 || other->municion <= 0) return;
  if (pressButton(shooting_names::kBotonCambio)) {
    ++weaponSwitches_;
    nextSwitchFrame_ = frame_ + 60;
  }
}

// Once, early on, the bot opens the pause menu, looks at the settings and goes back to the match.
bool Bot::visitPauseMenu() {
  if (pauseFrames_ == -1) {
    if (frame_ < kPauseAfterFrames || !pressButton(pause_names::kButtonPausa)) return false;
    pauseFrames_ = 0;
    ++pauseVisits_;
    return true;
  }
  if (pauseFrames_ >= kPauseForFrames) return false;
  if (++pauseFrames_ == kPauseForFrames) pressButton(pause_names::kButtonContinuar);
  return true;
}

void Bot::inputStep() {
  ++frame_;
  countLastShot();
  auto* controller = world_.findFirst<FirstPersonController>();
  auto* health = world_.findFirst<PlayerHealth>();
  auto* game = world_.findFirst<GameManager>(true);
  if (!controller || !health || !game || !health->IsLive()) {
    feedFire(false, false);
    return;
  }
  VirtualInput& input = world_.virtualInput();
  auto idle = [&] {
    feedFire(false, false);
    holdLook();
  };
  if (visitPauseMenu()) {
    idle();
    input.setDeviceAxis(kHorizontal, 0.f);
    input.setDeviceAxis(kVertical, 0.f);
    return;
  }
  wearMaskInRadiation(*game);
  switchWeaponWhenDry();
  if (skill_.shops && (blackMarket(*game) || shop(*controller, *game))) {
    idle();
    return;
  }

  SceneObject* camera = controller->cameraObject.get();
  glm::vec3 eye = camera ? camera->transform().position() : controller->transform().position() + glm::vec3(0, 1.6f, 0);
  Target target = chooseTarget(eye);
  float error = 180.f;
  if (target.zombie) {
    followTarget(target);
    aimAt(*controller, eye, target.aimPoint, error);
  } else {
    holdLook();
  }
  move(*controller, target, eye);

  bool automatic = false;
  float range = 100.f;
  if (auto* weapons = world_.findFirst<ManagerWepaons>()) {
    if (auto held = weapons->GetArmaJugador()) {
      automatic = held->IsAutomatica;
      range = held->range;
    }
  }
  foreseeShot(eye, *controller, range);
  bool reacted = framesOnTarget_ >= static_cast<int>(skill_.reactionFrames * tiredness());
  // The trigger goes when the sights lie on the target (on its head, for a player who waits for
  // one), or when they are as near the aim as the skill settles for, on it or not.
  bool onTarget = foreseenOnTarget_ && (target.distance <= skill_.waitsForHeadBeyond || foreseen_ == ShotLanding::Head);
  bool steady = onTarget || error < skill_.fireWithinDegrees;
  feedFire(target.zombie && reacted && steady && target.distance <= range, automatic);
}

}  // namespace asedio
