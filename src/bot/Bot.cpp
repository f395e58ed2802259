// The bot's frame: what it does first (the pause menu, the mask, the shops), then looking, moving and
// pulling the trigger.
#include "bot/Bot.h"

#include <cmath>

#include "content/hud/PauseMenu.h"
#include "content/hud/RadiationHud.h"
#include "content/WeaponCatalogue.h"
#include "horde/MovimientoZombi.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {

constexpr float kFireErrorDegrees = 2.f;  // sights close enough to pull the trigger
constexpr float kKeepAway = 3.5f;         // metres the bot backs off from a zombie inside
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

void Bot::walkTowards(FirstPersonController& controller, glm::vec3 to) {
  to -= controller.transform().position();
  to.y = 0.f;
  glm::vec3 forward = flatForward(controller);
  if (glm::length(to) < 0.2f || glm::length(forward) < 0.5f) {
    world_.virtualInput().setDeviceAxis(kHorizontal, 0.f);
    world_.virtualInput().setDeviceAxis(kVertical, 0.f);
    return;
  }
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  glm::vec3 dir = glm::normalize(to);
  world_.virtualInput().setDeviceAxis(kHorizontal, glm::dot(dir, right));
  world_.virtualInput().setDeviceAxis(kVertical, glm::dot(dir, forward));
}

void Bot::move(FirstPersonController& controller, const Target& target) {
  glm::vec3 away{0.f};
  glm::vec3 me = controller.transform().position();
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    if (z->stateZombi != StateZombi::Persiguiendo) continue;
    glm::vec3 d = me - z->transform().position();
    d.y = 0.f;
    float len = glm::length(d);
    if (skill_.keepsAway && len > 1e-3f && len < kKeepAway) away += d / len * (kKeepAway - len);
  }
  if (glm::length(away) < 1e-3f) {
    // Nothing presses it: drift back to the middle of the building, where every window is in view.
    if (target.zombie == nullptr) walkTowards(controller, glm::vec3(0.f));
    else walkTowards(controller, me);
    return;
  }
  away.y = 0.f;
  if (glm::length(away) > 1.f) away = glm::normalize(away);
  glm::vec3 forward = flatForward(controller);
  if (glm::length(forward) < 0.5f) return;
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  world_.virtualInput().setDeviceAxis(kHorizontal, glm::dot(away, right));
  world_.virtualInput().setDeviceAxis(kVertical, glm::dot(away, forward));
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
  if (skill_.shops && (blackMarket(*controller, *game) || shop(*controller, *game))) {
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
  move(*controller, target);

  bool automatic = false;
  float range = 100.f;
  if (auto* weapons = world_.findFirst<ManagerWepaons>()) {
    if (auto held = weapons->GetArmaJugador()) {
      automatic = held->IsAutomatica;
      range = held->range;
    }
  }
  bool reacted = framesOnTarget_ >= static_cast<int>(skill_.reactionFrames * tiredness());
  feedFire(target.zombie && reacted && error < kFireErrorDegrees && target.distance <= range, automatic);
}

}  // namespace asedio
