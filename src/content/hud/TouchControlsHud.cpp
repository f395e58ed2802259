// Building the touch movement controls of the match HUD.
#include "content/hud/TouchControlsHud.h"

#include <string>

#include "content/hud/CanvasOrder.h"
#include "content/hud/ControlScheme.h"
#include "player/JoystickTouchZone.h"
#include "player/TouchLayoutSwitch.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

namespace {

// Under the pause control's canvas (-1): the controls take only touches nothing else wants.
constexpr int kSortingOrder = canvas_order::kTouchControls;
// Where both sticks rest, canvas units from the bottom-left corner: clear of the health bar below
// and of the weapon picture to the right.
constexpr glm::vec2 kRestPoint{200.f, 220.f};
constexpr glm::vec2 kStaticZoneSize{300.f, 300.f};
constexpr glm::vec2 kBaseSize{220.f, 220.f};
constexpr glm::vec2 kStickSize{110.f, 110.f};
// The pictures are painted light: these say how strongly each shows over the view.
constexpr glm::vec4 kBaseColor{1.f, 1.f, 1.f, 0.45f};
constexpr glm::vec4 kStickColor{1.f, 1.f, 1.f, 0.75f};
constexpr glm::vec4 kPadColor{1.f, 1.f, 1.f, 0.06f};
constexpr glm::vec4 kUnseen{1.f, 1.f, 1.f, 0.f};

// An image whose pivot is its centre, standing at `position` from the `anchor` of its parent.
Image& centred(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, glm::vec4 color, bool catchesTouches) {
  Image& image = makeImage(world, parent, name, anchor, position, size, color);
  auto* rect = image.getComponent<RectTransform>();
  rect->pivot = glm::vec2(0.5f);
  image.raycastTarget = catchesTouches;
  return image;
}

// The left half of the screen, where the thumb that moves the player rests.
Image& leftHalf(World& world, SceneObject& parent, const std::string& name, glm::vec4 color, bool catchesTouches) {
  Image& image = makeImage(world, parent, name, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, color);
  auto* rect = image.getComponent<RectTransform>();
  rect->setAnchors({0.f, 0.f}, {0.5f, 1.f});
  rect->pivot = glm::vec2(0.5f);
  image.raycastTarget = catchesTouches;
  return image;
}

PositionJoystick& stick(World& world, SceneObject& zone, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        const TouchControlsTuning& tuning) {
  // The thumb lets touches through to its zone, which hands them on.
  Image& thumb = centred(world, zone, name, anchor, position, kStickSize, kStickColor, false);
  thumb.sprite = namedSprite("mando_palanca");
  auto& joystick = thumb.object().addComponent<PositionJoystick>();
  joystick.MovementRange = tuning.movementRange;
  joystick.validateMovementRange();
  return joystick;
}

}  // namespace

SceneObject& buildTouchControlsHud(World& world, TouchController* controller, const TouchControlsTuning& tuning) {
  World::BuildScope scope(world);
  SceneObject& canvas = makeCanvas(world, touch_names::kCanvas, kSortingOrder);
  // Clear of a phone's notch: the sticks rest at the screen's left edge.
  SceneObject& area = makeSafeArea(world, canvas);

  // Static joystick: a fixed ring; a finger anywhere on it pulls the stick from the ring's centre.
  Image& fixedZone =
      centred(world, area, touch_names::kStaticJoystick, {0.f, 0.f}, kRestPoint, kStaticZoneSize, kBaseColor, true);
  fixedZone.sprite = namedSprite("mando_base");
  auto& fixedGrip = fixedZone.object().addComponent<JoystickTouchZone>();
  fixedGrip.joystick = &stick(world, fixedZone.object(), touch_names::kStaticStick, {0.5f, 0.5f}, {0.f, 0.f}, tuning);

  // Dynamic joystick: the whole left half listens, and the stick starts wherever the thumb lands.
  Image& movingZone = leftHalf(world, area, touch_names::kDynamicJoystick, kUnseen, true);
  Image& base = centred(world, movingZone.object(), touch_names::kDynamicBase, {0.f, 0.f}, kRestPoint, kBaseSize,
                        kBaseColor, false);
  base.sprite = namedSprite("mando_base");
  auto& movingGrip = movingZone.object().addComponent<JoystickTouchZone>();
  movingGrip.followFinger = true;
  movingGrip.base = base.getComponent<RectTransform>();
  movingGrip.joystick = &stick(world, movingZone.object(), touch_names::kDynamicStick, {0.f, 0.f}, kRestPoint, tuning);

  // Dual control: the kit controller reads the pad itself, so the picture must let touches through.
  Image& pad = leftHalf(world, area, touch_names::kTouchPad, kPadColor, false);

  // Nothing is shown until the switch has seen the layout the hub applies before the first tick.
  fixedZone.object().setActive(false);
  movingZone.object().setActive(false);
  pad.object().setActive(false);

  auto& layouts = canvas.addComponent<TouchLayoutSwitch>();
  layouts.controller = controller;
  layouts.staticJoystick = &fixedZone.object();
  layouts.dynamicJoystick = &movingZone.object();
  layouts.touchPad = &pad.object();
  // Keys and the mouse move the player on a desktop; sticks nobody can touch would only hide the view.
  if (!playsByTouch(world)) canvas.setActive(false);
  return canvas;
}

}  // namespace asedio
