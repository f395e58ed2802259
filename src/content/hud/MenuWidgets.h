// Buttons, captions, sliders, toggles and dialogs for the menu screens (consent notice, main menu,
// pause menu), each bound to a handler the way a scene editor stores it, and the rows of settings
// that the main menu and the pause menu share.
//
// Handlers are plain callables; a builder wraps the component it calls in a Ref and tests it, so a
// control that outlives its component does nothing.
//
// Every widget is centred on its anchor (pivot 0.5, 0.5), so a row of them lays out by centres
// and the same numbers mean the same place in every menu.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace asedio {

class World;
class SceneObject;
class Button;
class Slider;
class Text;
class Toggle;

namespace menu_style {
inline constexpr glm::vec4 kSheet{0.05f, 0.05f, 0.07f, 1.f};
// Behind a dialog: dims the panel below and takes every pointer meant for it.
inline constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.78f};
// A dialog's own box: opaque, so nothing behind its text and buttons shows through.
inline constexpr glm::vec4 kBox{0.13f, 0.13f, 0.17f, 1.f};
inline constexpr glm::vec4 kBoxEdge{0.55f, 0.12f, 0.08f, 1.f};
inline constexpr glm::vec4 kCaption{0.92f, 0.92f, 0.92f, 1.f};
inline constexpr glm::vec4 kMuted{0.7f, 0.7f, 0.72f, 1.f};
inline constexpr glm::vec4 kTitle{0.85f, 0.15f, 0.1f, 1.f};
inline constexpr glm::vec4 kControl{0.28f, 0.28f, 0.34f, 1.f};
inline constexpr glm::vec4 kFill{0.85f, 0.6f, 0.15f, 1.f};
inline constexpr glm::vec4 kKnob{0.95f, 0.95f, 0.95f, 1.f};
// Picture buttons (the mute icon): light enough for the icon to read, dark enough to brighten on hover.
inline constexpr glm::vec4 kIcon{0.72f, 0.72f, 0.72f, 1.f};
inline constexpr int kCaptionSize = 28;
inline constexpr int kButtonTextSize = 26;
}  // namespace menu_style

// Slider ranges: mixer decibels for the volumes (-80 is silence), the kit's look sensitivity scale.
inline constexpr float kVolumenMin = -80.f;
inline constexpr float kVolumenMax = 0.f;
inline constexpr float kSensivilityMin = 1.f;
inline constexpr float kSensivilityMax = 30.f;

// A caption centred on `anchor` of its parent, in a box wide enough for the words on one line.
Text& menuCaption(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                  glm::vec2 anchor, int fontSize = menu_style::kCaptionSize, glm::vec4 color = menu_style::kCaption);
// A button centred on `anchor`, with its caption ("" for none), that calls `press` when clicked
// (an empty `press` leaves the button for the caller to bind).
Button& menuButton(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   glm::vec2 anchor, glm::vec2 size, std::function<void()> press,
                   int fontSize = menu_style::kButtonTextSize);
// A horizontal slider over [min, max] in the settings' control column, its caption in the caption
// column, calling `changed` on a change. The knob travels inside the track, end to end.
Slider& menuSlider(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, float min, float max, std::function<void(float)> changed);
// A check box in the settings' control column with its caption, calling `changed` on a change.
Toggle& menuToggle(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, std::function<void(bool)> changed);

// A dialog over everything else in `parent`: a dimming backdrop named `name` (the object to show
// and hide) that blocks the controls below, holding an opaque box of `size` centred across the
// screen, its centre `centreFromTop` units under the top of a 720-unit screen, with `title` centred
// along its top. Build the dialog's words and buttons into the box.
struct MenuDialog {
  SceneObject& root;
  SceneObject& box;
};
MenuDialog menuDialog(World& world, SceneObject& parent, const std::string& name, glm::vec2 size,
                      const std::string& title, float centreFromTop = 360.f);
// The quit confirmation of the main menu and of the pause menu: `title` over SÍ and NO. NO lies
// where neither menu has a control, so a hurried second click after it does nothing.
struct QuitDialog {
  SceneObject& root;
  Button& si;
  Button& no;
};
QuitDialog menuQuitDialog(World& world, SceneObject& parent, const std::string& name, const std::string& siName,
                          const std::string& noName, std::function<void()> si, std::function<void()> no);

// The seven rows of settings, top to bottom: effects, music, sensitivity, inverted look, assisted
// aiming, mute and the touch layout (a caption between two arrows). Names are those the menu's
// owner looks its parts up by; handlers are what each control calls.
struct SettingsRowsSpec {
  const char* sliderSound;
  const char* sliderMusic;
  const char* sliderSensivility;
  const char* toggleInvertAxis;
  const char* toggleAutoApuntado;
  const char* buttonMute;
  const char* buttonControlMen;
  const char* buttonControlMas;
  const char* textDual;
  const char* textStaticJoystick;
  const char* textDynamicJoystick;
  std::function<void(float)> changeVolumeSound;
  std::function<void(float)> changeVolumeMusic;
  std::function<void(float)> changeSensivility;
  std::function<void(bool)> changeInvert;
  std::function<void(bool)> changeAutoApuntado;
  std::function<void()> mute;
  std::function<void()> controlMen;
  std::function<void()> controlMas;
};
struct SettingsRows {
  Slider* sound = nullptr;
  Slider* music = nullptr;
  Slider* sensivility = nullptr;
  Toggle* invertAxis = nullptr;
  Toggle* autoApuntado = nullptr;
  Button* mute = nullptr;
  // The three layout captions, all enabled; the owner shows only the layout in force.
  Text* dual = nullptr;
  Text* staticJoystick = nullptr;
  Text* dynamicJoystick = nullptr;
};
// The rows fill the band from just under a panel title (top 88%) down to 30% of the height, leaving
// the lower part of the screen to the panel's own buttons.
SettingsRows buildSettingsRows(World& world, SceneObject& panel, const SettingsRowsSpec& spec);

}  // namespace asedio
