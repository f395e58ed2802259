// DeviceInput: what the player's devices hold right now (mouse button, gamepad sticks and trigger)
// written into the virtual input each frame, and the action keys that press on-screen controls.
//
// The window glue writes device state whenever events arrive; the world calls inputStep at the
// start of each frame, after Input's own beginFrame, and the state becomes this frame's
// "Horizontal"/"Vertical"/"Fire1"/"Mouse X"/"Mouse Y" through the desktop bindings. A gamepad stick
// steers only while no movement key is held, as the on-screen stick does under the keyboard. The
// right stick turns the view by look units a second, so the game's sensitivity rule (LookTurn)
// applies to it as to the mouse.
//
// Action keys (E, Q, M and their gamepad buttons) do what a tap on the HUD would: they deliver a
// click (down, up, click) to the control itself, so the game hears the same events a touch
// player's finger makes, and nothing happens while the control is hidden or not interactable. The
// click goes to the control even where another HUD element overlaps it on screen: the key names
// the control, not a point.
//   Access       — the nearest shown access control of the weapon shop or the black market.
//   SwitchWeapon — the weapon-switch button.
//   Mask         — the gas-mask button.
// Pointing: outside panels the mouse turns the view (relative mode); a paused game, a dead or
// missing player means a panel wants pointing, so the glue releases the mouse (needsPointer).
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;
class SceneObject;

// The finger id of action-key clicks; no real touch or the mouse uses it.
inline constexpr int kActionPointerId = 9000;
// Look units a second at a full right-stick push (at the default sensitivity, 120 degrees a second).
inline constexpr float kStickLookUnitsPerSecond = 60.f;
// Stick travel ignored around the centre, 0-1.
inline constexpr float kStickDeadZone = 0.2f;

enum class DeviceAction { Access, SwitchWeapon, Mask };

class DeviceInput : public WorldSystem {
 public:
  explicit DeviceInput(World& world) : world_(world) {}

  // ---- written by the glue ----
  void setMouseButton(bool held);
  // Sticks: -1..1 on each axis, right and forward / up positive.
  void setGamepadMove(glm::vec2 stick) { move_ = stick; }
  void setGamepadLook(glm::vec2 stick) { look_ = stick; }
  void setGamepadFire(bool held) { trigger_ = held; }
  void queue(DeviceAction action) { actions_.push_back(action); }

  void inputStep() override;

 private:
  void perform(DeviceAction action);

  World& world_;
  bool mouseHeld_ = false;
  bool mouseClicked_ = false;  // pressed since the last frame, even if already let go
  bool trigger_ = false;
  glm::vec2 move_{0.f};
  glm::vec2 look_{0.f};
  std::vector<DeviceAction> actions_;
};

// The control an action presses, when shown: the object the click aims at, or null.
SceneObject* actionTarget(World& world, DeviceAction action);
// True while a panel wants the mouse as a pointer: no live player to steer, or the game paused.
bool needsPointer(World& world);
// Delivers a click at the centre of the object's rect, with the action finger, to its own handlers;
// false when it has no rect on a canvas.
bool clickControl(World& world, SceneObject& control);

}  // namespace asedio
