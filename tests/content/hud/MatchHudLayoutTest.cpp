// The match HUD on the screens a phone, a tablet and a desktop have, in every touch layout: no two
// things a player sees or taps stand on each other, each stays on the screen and clear of a notch,
// and each control is a fingertip wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/hud/ControlScheme.h"
#include "content/hud/MenuLayoutProbe.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/TouchControlsHud.h"
#include "content/MatchScene.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/JoystickTouchZone.h"

namespace asedio::test {
namespace {

// Fainter than this, a picture is a touch area the eye does not see (the pad, the moving stick's half).
constexpr float kSeenAlpha = 0.1f;

struct HudItem {
  std::string what;
  Rect box;  // canvas units
  const SceneObject* object;
};

bool hudItemWithin(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// The visible pictures, the controls and the captions under `root`; a part inside another item (a
// stick on its base, an icon on its button, a caption on its control) is that item's.
void collectHudItems(const SceneObject& o, std::vector<HudItem>& out) {
  if (!o.activeInHierarchy()) return;
  if (const RectTransform* rect = o.getComponent<RectTransform>()) {
    const Image* image = o.getComponent<Image>();
    const Selectable* control = o.getComponent<Selectable>();
    const bool seen = image && image->enabled() && image->color.a >= kSeenAlpha &&
                      rect->anchorMin == rect->anchorMax;  // a stretched one is an overlay over the view
    if (seen || (control && control->enabled())) out.push_back({o.name, rect->worldRect(), &o});
  }
  for (const SceneObject* child : o.children()) collectHudItems(*child, out);
}

// The moving stick's knob and base are siblings (the knob follows the thumb on its own), drawn as one
// control.
bool restsOnItsBase(const HudItem& knob, const HudItem& base) {
  return knob.what == touch_names::kDynamicStick && base.what == touch_names::kDynamicBase;
}

struct HudScreenCase {
  const char* name;
  glm::vec2 size;   // device pixels
  float pixelRatio;  // device pixels to a CSS pixel
  float notch;       // device pixels a notch takes from the left and right edges (landscape either way)
  int layout;  // as stored: 0 touch pad, 1 static joystick, 2 dynamic joystick
};

void PrintTo(const HudScreenCase& c, std::ostream* os) { *os << c.name; }

class MatchHudLayoutTest : public ::testing::TestWithParam<HudScreenCase> {};

TEST_P(MatchHudLayoutTest, NothingShownStandsOnAnotherAndEverythingIsOnScreen) {
  const HudScreenCase& c = GetParam();
  World world;
  registerGameScenes(world, testGameMaps());
  setPlaysByTouch(world, true);
  world.prefs().setInt("TypeControl", c.layout);
  world.system<UiSystem>().setScreenSize(c.size.x, c.size.y);
  world.system<UiSystem>().setSafeInsets(c.notch, c.notch, 0.f, 0.f);
  world.loadSceneNow(kScenePueblo);
  world.runFrames(2);

  std::vector<HudItem> items;
  for (const char* canvas : {match_names::kHud, pause_names::kCanvasPausa, touch_names::kCanvas}) {
    const SceneObject* root = world.findObject(canvas, true);
    ASSERT_NE(root, nullptr) << canvas;
    for (const SceneObject* child : root->children()) collectHudItems(*child, items);
  }
  for (const SeenPart& words : seenParts(*world.findObject(match_names::kHud, true))) {
    if (!words.control) items.push_back({"\"" + words.what + "\"", words.box, words.object});
  }
  // What the notch leaves of the screen, in canvas units.
  Rect screen = canvasRect(*world.findObject(match_names::kHud, true));
  const float notch = c.notch / world.findObject(match_names::kHud, true)->getComponent<Canvas>()->scaleFactor();
  screen.x += notch;
  screen.width -= 2.f * notch;
  std::vector<std::string> faults;
  for (const HudItem& item : items) {
    const Rect& b = item.box;
    if (b.x < screen.x - 0.5f || b.y < screen.y - 0.5f || b.x + b.width > screen.x + screen.width + 0.5f ||
        b.y + b.height > screen.y + screen.height + 0.5f) {
      faults.push_back(item.what + " leaves the screen or goes under the notch");
    }
  }
  // A fingertip's width at the least: 9 mm at the browser's 96 CSS pixels to the inch.
  const float screenPerCanvas = world.findObject(match_names::kHud, true)->getComponent<Canvas>()->scaleFactor();
  constexpr float kCssPixelsPerMm = 96.f / 25.4f;
  for (const HudItem& item : items) {
    if (!item.object->getComponent<Selectable>() && !item.object->getComponent<JoystickTouchZone>()) continue;
    const float mm = std::min(item.box.width, item.box.height) * screenPerCanvas / c.pixelRatio / kCssPixelsPerMm;
    if (mm < 9.f) faults.push_back(item.what + " is " + std::to_string(mm) + " mm across");
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const HudItem& a = items[i];
      const HudItem& b = items[j];
      if (hudItemWithin(a.object, b.object) || hudItemWithin(b.object, a.object)) continue;
      if (restsOnItsBase(a, b) || restsOnItsBase(b, a)) continue;
      if (overlaps(a.box, b.box)) faults.push_back(a.what + " overlaps " + b.what);
    }
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

std::vector<HudScreenCase> hudScreenCases() {
  struct Screen {
    const char* name;
    glm::vec2 size;
    float pixelRatio;
    float notch = 0.f;
  };
  struct Layout {
    const char* name;
    int stored;
  };
  std::vector<HudScreenCase> cases;
  // The names outlive the cases: gtest keeps the parameters for the whole run.
  static std::vector<std::string> held;
  for (Screen s : {Screen{"Phone844x390", {844.f, 390.f}, 1.f}, Screen{"Phone932x430", {932.f, 430.f}, 1.f},
                   Screen{"Desktop1280x720", {1280.f, 720.f}, 1.f},
                   Screen{"Phone2400x1080", {2400.f, 1080.f}, 2.625f},
                   Screen{"NotchedPhone2400x1080", {2400.f, 1080.f}, 2.625f, 126.f}}) {
    for (Layout l : {Layout{"TouchPad", 0}, Layout{"StaticJoystick", 1}, Layout{"DynamicJoystick", 2}}) {
      held.push_back(std::string(s.name) + l.name);
      cases.push_back({nullptr, s.size, s.pixelRatio, s.notch, l.stored});
    }
  }
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].name = held[i].c_str();
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLayouts, MatchHudLayoutTest, ::testing::ValuesIn(hudScreenCases()),
                         [](const ::testing::TestParamInfo<HudScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asedio::test
