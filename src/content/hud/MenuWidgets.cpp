// Menu controls: captions, buttons, sliders, toggles, dialogs and the shared settings rows.
#include "content/hud/MenuWidgets.h"

#include <algorithm>
#include <cassert>

#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace style = menu_style;

namespace {

// The settings' two columns: captions centred on one line, controls centred on another, with room
// between them for the longest caption ("SENSIBILIDAD", "AUTOAPUNTADO").
constexpr float kCaptionColumn = 400.f / 1280.f;
constexpr float kControlColumn = 780.f / 1280.f;
constexpr glm::vec2 kTrack{360.f, 24.f};
constexpr glm::vec2 kKnob{20.f, 36.f};
constexpr glm::vec2 kBox{40.f, 40.f};
constexpr glm::vec2 kArrow{56.f, 56.f};
// Switches (check boxes, the mute icon) stand at the right end of the column, in line with the
// tracks' ends: the middle of the screen is where the start panel's AJUSTES stood, and a hurried
// second click there must not toggle anything.
constexpr float kSwitchColumn = kControlColumn + (kTrack.x * 0.5f - 20.f) / 1280.f;
// The layout arrows stand this far either side of the column's centre; the layout's name (at most
// "JOYSTICK MÓVIL", 210 units at 26) has the 280 units between them.
constexpr float kArrowOffset = 168.f / 1280.f;
constexpr int kLayoutNameSize = 26;

// Rows of the settings, top to bottom, as heights of the panel (0 bottom, 1 top): 54 units apart, so
// eight fit above where the map choice's buttons stand once the panel closes.
constexpr float kRows[] = {600.f / 720.f, 546.f / 720.f, 492.f / 720.f, 438.f / 720.f,
                           384.f / 720.f, 330.f / 720.f, 276.f / 720.f, 222.f / 720.f};

void centre(SceneObject& o) { o.getComponent<RectTransform>()->pivot = {0.5f, 0.5f}; }

// Code points, not bytes: "MÚSICA" is six letters wide.
std::size_t letters(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

Text& menuCaption(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                  glm::vec2 anchor, int fontSize, glm::vec4 color) {
  Text& text = makeLabel(world, parent, name, words, anchor, {0.f, 0.f}, fontSize, color);
  text.alignment = TextAnchor::MiddleCenter;
  RectTransform& rect = *text.getComponent<RectTransform>();
  rect.pivot = {0.5f, 0.5f};
  // Capitals run up to 0.8 of the size wide; a box too narrow would wrap the words onto two lines.
  rect.sizeDelta.x = static_cast<float>(fontSize) * 0.8f * static_cast<float>(letters(words) + 2);
  return text;
}

Button& menuButton(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   glm::vec2 anchor, glm::vec2 size, std::function<void()> press, int fontSize) {
  Image& image = makeImage(world, parent, name, anchor, {0.f, 0.f}, size, style::kControl);
  centre(image.object());
  auto& button = image.object().addComponent<Button>();
  button.targetGraphic = &image;
  if (!words.empty()) {
    SceneObject& label = makeElement(world, image.object(), name + "Text", {0.5f, 0.5f}, {0.f, 0.f}, size);
    auto& text = label.addComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.color = style::kCaption;
    text.alignment = TextAnchor::MiddleCenter;
  }
  if (press) button.onClick.addListener(std::move(press));
  return button;
}

Slider& menuSlider(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, float min, float max, std::function<void(float)> changed) {
  menuCaption(world, parent, name + "Caption", words, {kCaptionColumn, height});
  Image& track = makeImage(world, parent, name, {kControlColumn, height}, {0.f, 0.f}, kTrack, style::kControl);
  centre(track.object());
  auto& slider = track.object().addComponent<Slider>();
  slider.targetGraphic = &track;
  // The knob's centre travels over the track less half a knob at each end, so at the minimum and
  // at the maximum the knob still sits wholly on the track.
  SceneObject& travel = makeElement(world, track.object(), name + "Travel", {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
  RectTransform& travelRect = *travel.getComponent<RectTransform>();
  travelRect.stretchToParent();
  travelRect.pivot = {0.5f, 0.5f};
  travelRect.sizeDelta = {-kKnob.x, 0.f};
  // The fill runs from the track's left end to the knob's centre.
  Image& fill = makeImage(world, travel, name + "Fill", {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, style::kFill);
  fill.raycastTarget = false;
  RectTransform& fillRect = *fill.getComponent<RectTransform>();
  fillRect.stretchToParent();
  fillRect.pivot = {1.f, 0.5f};
  fillRect.sizeDelta = {kKnob.x * 0.5f, 0.f};
  Image& knob = makeImage(world, travel, name + "Handle", {0.f, 0.5f}, {0.f, 0.f}, kKnob, style::kKnob);
  knob.raycastTarget = false;
  centre(knob.object());
  slider.fillRect = &fillRect;
  slider.handleRect = knob.getComponent<RectTransform>();
  // The range before any value: a value is clamped against the range in force when it is set.
  slider.minValue = min;
  slider.maxValue = max;
  slider.onValueChanged.addListener(std::move(changed));
  return slider;
}

Toggle& menuToggle(World& world, SceneObject& parent, const std::string& name, const std::string& words,
                   float height, std::function<void(bool)> changed) {
  menuCaption(world, parent, name + "Caption", words, {kCaptionColumn, height});
  Image& box = makeImage(world, parent, name, {kSwitchColumn, height}, {0.f, 0.f}, kBox, style::kControl);
  centre(box.object());
  auto& toggle = box.object().addComponent<Toggle>();
  toggle.targetGraphic = &box;
  Image& check = makeImage(world, box.object(), name + "Check", {0.5f, 0.5f}, {0.f, 0.f}, {26.f, 26.f}, style::kFill);
  check.raycastTarget = false;
  centre(check.object());
  toggle.graphic = &check;
  toggle.onValueChanged.addListener(std::move(changed));
  return toggle;
}

MenuDialog menuDialog(World& world, SceneObject& parent, const std::string& name, glm::vec2 size,
                      const std::string& title, float centreFromTop) {
  SceneObject& root = makePanel(world, parent, name, style::kDim);
  // A thin coloured edge round the box, then the box itself.
  Image& edge = makeImage(world, root, name + "Borde", {0.5f, 1.f - centreFromTop / 720.f}, {0.f, 0.f},
                          size + glm::vec2(6.f), style::kBoxEdge);
  centre(edge.object());
  Image& box = makeImage(world, edge.object(), name + "Caja", {0.5f, 0.5f}, {0.f, 0.f}, size, style::kBox);
  centre(box.object());
  const float titleFromTop = 52.f / size.y;
  menuCaption(world, box.object(), name + "Titulo", title, {0.5f, 1.f - titleFromTop}, 40, style::kTitle);
  return {root, box.object()};
}

QuitDialog menuQuitDialog(World& world, SceneObject& parent, const std::string& name, const std::string& siName,
                          const std::string& noName, std::function<void()> si, std::function<void()> no) {
  // The box spans 350-610 from the top, its buttons 534-598: under the start panel's SALIR (which
  // ends at 533) and between the settings rows and the pause menu's bottom row.
  constexpr glm::vec2 kSize{600.f, 260.f};
  constexpr glm::vec2 kChoice{180.f, 64.f};
  MenuDialog dialog = menuDialog(world, parent, name, kSize, "¿SALIR DEL JUEGO?", 480.f);
  const float buttons = 1.f - 216.f / kSize.y;
  Button& siButton = menuButton(world, dialog.box, siName, "SÍ", {0.3f, buttons}, kChoice, std::move(si));
  Button& noButton = menuButton(world, dialog.box, noName, "NO", {0.7f, buttons}, kChoice, std::move(no));
  return {dialog.root, siButton, noButton};
}

namespace {

std::string captionNameOf(const SettingRow& row) {
  return row.captionName ? row.captionName : std::string(row.name) + "Caption";
}

void buildSwitchRow(World& world, SceneObject& panel, const SettingRow& row, float height, SettingsRows& rows,
                    const SettingsRowHandlers& handlers) {
  menuCaption(world, panel, captionNameOf(row), row.caption, {kCaptionColumn, height});
  Button& button = menuButton(world, panel, row.name, "", {kSwitchColumn, height}, {52.f, 52.f}, handlers.press);
  button.targetGraphic->color = style::kIcon;
  rows.soundSi = namedSprite("icon_sound_on");
  rows.soundNo = namedSprite("icon_sound_off");
  button.targetGraphic->sprite = rows.soundSi;
  rows.built.push_back({row.id, &button.object()});
}

// The layout's name between its two arrows; the owner shows only the one in force.
void buildSelectorRow(World& world, SceneObject& panel, const SettingRow& row, float height,
                      const LayoutCaptionNames& names, SettingsRows& rows, const SettingsRowHandlers& handlers) {
  menuCaption(world, panel, captionNameOf(row), row.caption, {kCaptionColumn, height});
  const std::string name = row.name;
  menuButton(world, panel, name + "Men", "<", {kControlColumn - kArrowOffset, height}, kArrow, handlers.back);
  Button& forward =
      menuButton(world, panel, name + "Mas", ">", {kControlColumn + kArrowOffset, height}, kArrow, handlers.forward);
  const glm::vec2 between{kControlColumn, height};
  rows.dual = &menuCaption(world, panel, names.dual, "CONTROL DUAL", between, kLayoutNameSize);
  rows.staticJoystick = &menuCaption(world, panel, names.staticJoystick, "JOYSTICK FIJO", between, kLayoutNameSize);
  rows.dynamicJoystick = &menuCaption(world, panel, names.dynamicJoystick, "JOYSTICK MÓVIL", between, kLayoutNameSize);
  rows.built.push_back({row.id, &forward.object()});
}

}  // namespace

SettingsRows buildSettingsRows(World& world, SceneObject& panel, const LayoutCaptionNames& layoutNames,
                               const SettingsRowHandlers& handlers) {
  std::vector<const SettingRow*> shown;
  for (const SettingRow& row : settingsTable()) {
    if (row.control != SettingControl::None) shown.push_back(&row);
  }
  std::sort(shown.begin(), shown.end(), [](const SettingRow* a, const SettingRow* b) { return a->place < b->place; });
  assert(shown.size() <= std::size(kRows) && "the settings band has room for this many rows");

  SettingsRows rows;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const SettingRow& row = *shown[i];
    const float height = kRows[i];
    const Setting id = row.id;
    switch (row.control) {
      case SettingControl::Slider: {
        auto change = handlers.change;
        Slider& slider = menuSlider(world, panel, row.name, row.caption, height, static_cast<float>(row.min),
                                    static_cast<float>(row.max), [change, id](float value) {
                                      if (change) change(id, value);
                                    });
        rows.built.push_back({id, &slider.object()});
        break;
      }
      case SettingControl::Toggle: {
        auto change = handlers.change;
        Toggle& toggle = menuToggle(world, panel, row.name, row.caption, height, [change, id](bool on) {
          if (change) change(id, on ? 1. : 0.);
        });
        rows.built.push_back({id, &toggle.object()});
        break;
      }
      case SettingControl::Switch: buildSwitchRow(world, panel, row, height, rows, handlers); break;
      case SettingControl::Selector: buildSelectorRow(world, panel, row, height, layoutNames, rows, handlers); break;
      case SettingControl::None: break;
    }
  }
  return rows;
}

SceneObject* SettingsRows::control(Setting id) const {
  for (const Row& row : built) {
    if (row.id == id) return row.control;
  }
  return nullptr;
}

Slider* SettingsRows::slider(Setting id) const {
  SceneObject* o = control(id);
  return o ? o->getComponent<Slider>() : nullptr;
}

Toggle* SettingsRows::toggle(Setting id) const {
  SceneObject* o = control(id);
  return o ? o->getComponent<Toggle>() : nullptr;
}

SettingControls SettingsRows::controls() const {
  SettingControls controls;
  for (const Row& row : built) {
    if (auto* slider = row.control->getComponent<Slider>()) controls.sliders.emplace_back(row.id, slider);
    if (auto* toggle = row.control->getComponent<Toggle>()) controls.toggles.emplace_back(row.id, toggle);
  }
  return controls;
}

Button* SettingsRows::button(Setting id) const {
  SceneObject* o = control(id);
  return o ? o->getComponent<Button>() : nullptr;
}

}  // namespace asedio
