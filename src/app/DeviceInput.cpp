// Devices into the virtual input, and the action keys that tap on-screen controls.
#include "app/DeviceInput.h"

#include <cmath>
#include <limits>

#include "content/hud/BlackMarketHud.h"
#include "content/hud/RadiationHud.h"
#include "content/hud/ShopHud.h"
#include "content/WeaponCatalogue.h"
#include "platform/core/World.h"
#include "platform/input/DesktopBindings.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

namespace {

// Merges keyboard, mouse and gamepad state into the virtual axes once a frame, then performs the
// queued action keys as clicks on HUD controls. The desktop bindings must run first, because the
// movement stick yields to the axes they set and the look stick adds to them. actionTarget picks
// the control for an action, and clickControl sends the click through the UI system. Sticks and
// held buttons keep their last state until the glue changes it, while clicks and actions are used
// up by the frame that reads them.
float deadZone(float v) {
  const float a = std::fabs(v);
  if (a < kStickDeadZone) return 0.f;
  // Rescales the travel left outside the dead zone, so output starts from 0 at its edge instead of
  // jumping to 0.2: 0.6 gives 0.4 / 0.8 = 0.5, and a full push still gives 1.
  return std::copysign((a - kStickDeadZone) / (1.f - kStickDeadZone), v);
}

SceneObject* shown(World& world, const char* name) {
  SceneObject* o = world.findObject(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

}  // namespace

void DeviceInput::setMouseButton(bool held) {
  // Only the change from up to down counts. Release leaves the flag set, and inputStep clears it
  // once used.
  if (held && !mouseHeld_) mouseClicked_ = true;
  mouseHeld_ = held;
}

void DeviceInput::inputStep() {
  Input& input = world_.input();
  VirtualInput& virtualInput = world_.virtualInput();
  // A click shorter than a frame still fires for the frame it falls in.
  applyDesktopBindings(input, mouseHeld_ || mouseClicked_ || trigger_, virtualInput);
  mouseClicked_ = false;
  const glm::vec2 move(deadZone(move_.x), deadZone(move_.y));
  // Both axes must be still: a key held on one axis silences the stick on the other too.
  if (virtualInput.getAxis(kHorizontal) == 0.f && virtualInput.getAxis(kVertical) == 0.f && move != glm::vec2(0.f)) {
    virtualInput.setDeviceAxis(kHorizontal, move.x);
    virtualInput.setDeviceAxis(kVertical, move.y);
  }
  const glm::vec2 look(deadZone(look_.x), deadZone(look_.y));
  if (look != glm::vec2(0.f)) {
    const float dt = world_.time().unscaledDeltaTime();
    // Scaled by real time, so the turn does not depend on the frame rate: a full push adds 1 unit
    // in a frame of 1/60 s, on top of the mouse's own movement.
    virtualInput.setDeviceAxis(kMouseX, virtualInput.getAxis(kMouseX) + look.x * kStickLookUnitsPerSecond * dt);
    virtualInput.setDeviceAxis(kMouseY, virtualInput.getAxis(kMouseY) + look.y * kStickLookUnitsPerSecond * dt);
  }
  std::vector<DeviceAction> actions;
  // Swapped out first, so an action queued by a click's handler waits for the next frame instead
  // of growing the list being walked.
  actions.swap(actions_);
  for (DeviceAction action : actions) perform(action);
}

void DeviceInput::perform(DeviceAction action) {
  if (SceneObject* target = actionTarget(world_, action)) clickControl(world_, *target);
}

SceneObject* actionTarget(World& world, DeviceAction action) {
  switch (action) {
    case DeviceAction::SwitchWeapon:
      return shown(world, shooting_names::kBotonCambio);
    case DeviceAction::Mask:
      return shown(world, radiation_names::kBoton);
    case DeviceAction::Access:
      break;
  }
  struct Candidate {
    const char* control;
    const char* zone;
  };
  const Candidate candidates[] = {{shop_names::kAcceso, shop_names::kZona},
                                  {black_market_names::kAcceso, black_market_names::kZona}};
  SceneObject* player = world.findFirst<FirstPersonController>() ? &world.findFirst<FirstPersonController>()->object()
                                                                  : nullptr;
  SceneObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates) {
    SceneObject* control = shown(world, c.control);
    if (!control) continue;
    // Stays 0 when the player or the zone is missing, so a shown control can still be chosen. On
    // equal distances the earlier candidate wins, the shop before the black market.
    float distance = 0.f;
    SceneObject* zone = world.findObject(c.zone, true);
    if (player && zone) distance = glm::length(zone->transform().position() - player->transform().position());
    if (distance < bestDistance) {
      best = control;
      bestDistance = distance;
    }
  }
  return best;
}

bool needsPointer(World& world) {
  if (world.time().timeScale() <= 0.f) return true;
  FirstPersonController* player = world.findFirst<FirstPersonController>();
  // The null test must come first, as the other two use the player.
  return !player || player->isDead() || !player->gameplayInputEnabled();
}

bool clickControl(World& world, SceneObject& control) {
  return world.system<UiSystem>().clickObject(control, kActionPointerId);
}

}  // namespace asedio
