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
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/SettingsTable.h"

namespace asedio {

class World;
class SceneObject;
class Button;
class Slider;
class Text;
class Toggle;
struct Sprite;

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

// The settings rows, one for every setting of the settings table that has a control, top to bottom
// by its place: a slider, a toggle, a switch (the mute icon) or a selector (a caption between two
// arrows), each with its caption. Both the settings panel and the pause menu build them here.
//
// What the rows call: a slider or a toggle hands `change` its setting and the value the player
// chose; the switch calls `press`; the selector's arrows call `back` and `forward`.
struct SettingsRowHandlers {
  std::function<void(Setting, SettingValue)> change;
  std::function<void()> press;
  std::function<void()> back;
  std::function<void()> forward;
};
// The layout selector's three captions, by the names their panel's owner looks them up by.
struct LayoutCaptionNames {
  const char* dual;
  const char* staticJoystick;
  const char* dynamicJoystick;
};
struct SettingsRows {
  struct Row {
    Setting id;
    SceneObject* control;  // the slider's, toggle's or switch's object; a selector's forward arrow
  };
  std::vector<Row> built;  // top to bottom
  // The three layout captions, all enabled; the owner shows only the layout in force.
  Text* dual = nullptr;
  Text* staticJoystick = nullptr;
  Text* dynamicJoystick = nullptr;
  // The switch's pictures: sound on and muted. The switch starts on soundSi.
  std::shared_ptr<const Sprite> soundSi;
  std::shared_ptr<const Sprite> soundNo;

  SceneObject* control(Setting id) const;
  Slider* slider(Setting id) const;
  Toggle* toggle(Setting id) const;
  Button* button(Setting id) const;
  // The sliders and toggles, for showing the recorded values on them.
  SettingControls controls() const;
};
// The rows fill the band from just under a panel title (top 88%) down to 30% of the height, leaving
// the lower part of the screen to the panel's own buttons.
SettingsRows buildSettingsRows(World& world, SceneObject& panel, const LayoutCaptionNames& layoutNames,
                               const SettingsRowHandlers& handlers);

// Hands the rows' controls to the panel's owner: the main menu and the match hub hold them under the
// same names (the layout captions apart, which each owner shows its own way), and every slider and
// toggle by its setting as well.
template <class Owner>
void holdSettingsRows(Owner& owner, const SettingsRows& rows) {
  owner.sliderSound = rows.slider(Setting::VolumenSound);
  owner.sliderMusic = rows.slider(Setting::VolumenMusic);
  owner.sliderSensivility = rows.slider(Setting::Sensivility);
  owner.invertAxis = rows.toggle(Setting::AxesInvert);
  owner.autoApuntado = rows.toggle(Setting::AutoApuntado);
  owner.buttonMute = rows.button(Setting::MuteAll);
  owner.soundSi = rows.soundSi;
  owner.soundNo = rows.soundNo;
  owner.controlesAjustes = rows.controls();
}

}  // namespace asedio
