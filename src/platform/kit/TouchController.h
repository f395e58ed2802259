// TouchController: the kit's on-screen movement control, in one of three layouts, feeding the
// virtual axes "Horizontal" and "Vertical".
//
// The left half of the screen is the movement area; a finger that goes down there on no UI element
// (ScreenTouch.h) takes the control until it lifts, and other fingers are ignored meanwhile.
//  - 0 dynamic joystick: the stick's centre jumps to where the finger first touched; the axes are
//    the finger's offset from that centre over movementRange, cut to length 1 (a round stick).
//  - 1 static joystick: the stick stands at staticCenter; only a finger that touches within
//    grabRadius of it takes it, and the axes are the offset from that fixed centre.
//  - 2 touch pad: relative: the axes follow how far the finger moved this frame (padUnitsPerPixel
//    per pixel, each axis cut to -1…1) and fall to 0 as soon as it stands still.
// Lifting the finger puts both axes back to 0. Right and up are positive, as the axes expect.
//
// While enabled it registers the two axes with the virtual input layer and writes them once per
// frame; disabling removes them. A name another control already registered is not taken over (the
// layer logs the refusal) and this control writes only the names it owns. setType switches layout
// at run time: the finger in use is let go and the axes go to 0, so the new layout starts clean.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace asedio {

class TouchController : public Component {
 public:
  static constexpr int DynamicJoystick = 0;
  static constexpr int StaticJoystick = 1;
  static constexpr int TouchPad = 2;

  // 0 dynamic joystick, 1 static joystick, 2 touch pad. A scene that writes anything else gets an
  // error line and a control that feeds nothing until a valid type is set.
  int type = DynamicJoystick;
  // Pixels of thumb travel that give a full axis. [Limit: > 0]
  float movementRange = 100.f;
  // Where the static stick stands, and where the dynamic one rests between touches; screen pixels.
  glm::vec2 staticCenter{180.f, 180.f};
  // How near the static stick a finger must land to take it, in pixels. [Limit: >= 0]
  float grabRadius = 160.f;
  // Touch pad: axis value per pixel moved in one frame (20 pixels a frame is a full axis). [> 0]
  float padUnitsPerPixel = 0.05f;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";

  // Refuses a value other than 0, 1 or 2 with an error line; the old type stays.
  bool setType(int newType);

  // ---- for the renderer and tests ----
  bool isTouching() const { return finger_ >= 0; }
  // The stick's base and thumb, in screen pixels (for the touch pad both are the finger).
  glm::vec2 stickCenter() const { return center_; }
  glm::vec2 stickThumb() const { return thumb_; }
  // The values written this frame.
  glm::vec2 axes() const { return axes_; }

  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

 private:
  static bool isKnownType(int t) { return t == DynamicJoystick || t == StaticJoystick || t == TouchPad; }
  // Whether a finger that begins at `point` takes the control under the current type.
  bool takes(glm::vec2 point) const;
  glm::vec2 stickAxes(glm::vec2 finger) const;
  void letGo();
  void publish();

  int finger_ = -1;
  glm::vec2 center_{180.f, 180.f};
  glm::vec2 thumb_{180.f, 180.f};
  glm::vec2 axes_{0.f};
  bool ownsHorizontal_ = false;
  bool ownsVertical_ = false;
  int reportedType_ = -1;  // the unknown type last reported, so the log gets one line, not one a frame
};

}  // namespace asedio
