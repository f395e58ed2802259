// The main menu as a player with a mouse meets it: a click that switches panels leaves nothing of
// the new panel under the pointer (so a hurried second click there does nothing), one press acts on
// one control, words never run into each other or into controls, knobs stay on their tracks, and
// the pointer over or down on a control shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/hud/MenuLayoutProbe.h"
#include "content/hud/MenuWidgets.h"
#include "frontend/MenuRig.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace asedio::test {
namespace {


// The controls a pointer would work anywhere over `area` (canvas units), by the UI's own hit test
// on a grid of points.
std::vector<std::string> controlsUnder(MenuRig& rig, const Rect& area) {
  // Returns the names of the controls in the order the grid meets them, each once; an empty result
  // means a click at the sampled points reaches no usable control.
  UiSystem& ui = rig.world.system<UiSystem>();
  const float scale = rig.named(menu_names::kCanvas).getComponent<RectTransform>()->scaleFactor();
  std::vector<std::string> found;
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 4; ++j) {
      // Nine columns by five rows, kept 2% inside the edges so that a neighbour that merely
      // touches the area is not counted. With x 100 and width 200 the columns run from 104 to 296
      // in steps of 24.
      const glm::vec2 p{area.x + area.width * (0.02f + 0.96f * static_cast<float>(i) / 8.f),
                        area.y + area.height * (0.02f + 0.96f * static_cast<float>(j) / 4.f)};
      // The points are in canvas units while the hit test takes screen positions, hence the scale.
      const Graphic* hit = ui.hitTest(p * scale);
      // The graphic hit may be a label or knob inside a control, so the control is looked for
      // upwards through its parents.
      const Selectable* s = hit ? hit->object().getComponentInParent<Selectable>() : nullptr;
      if (s && s->isInteractable() &&
          std::find(found.begin(), found.end(), s->object().name) == found.end()) {
        found.push_back(s->object().name);
      }
    }
  }
  return found;
}

// Takes the boxes as they are at the moment of the call. A panel whose controls change, like the
// start panel on signing in, has to be measured once in each state.
std::vector<Rect> controlRects(MenuRig& rig, const char* panel) {
  std::vector<Rect> rects;
  for (const SeenPart& p : seenParts(rig.named(panel))) {
    if (p.control) rects.push_back(p.box);
  }
  return rects;
}

// The rectangle is in canvas units; multiplied by the scale factor it gives the screen position
// that the input and the UI system take. The object must have a RectTransform, as it is not
// checked.
glm::vec2 centreOnScreen(const SceneObject& o) {
  const RectTransform* rt = o.getComponent<RectTransform>();
  return rt->worldRect().center() * rt->scaleFactor();
}

// A click as the window build delivers one: pressed and released between two frames.
void clickThroughInput(World& world, glm::vec2 at) {
  // The pointer first rests there for one frame with the button up. Press and release then arrive
  // with no step between them, so code that looked only at the button's state once a frame would
  // miss the click.
  world.input().setPointer(at, false);
  world.step();
  world.input().setPointer(at, true);
  world.input().setPointer(at, false);
  world.step();
}

TEST(MenuLayout, NoMapButtonLiesWhereAControlOfTheStartOrSettingsPanelStood) {
  MenuRig rig;
  std::vector<Rect> before = controlRects(rig, menu_names::kInicio);  // signed out: the sign-in button
  rig.press(menu_names::kSingIn);
  rig.world.runFrames(2);
  ASSERT_TRUE(rig.shown(menu_names::kLogros));
  for (const Rect& r : controlRects(rig, menu_names::kInicio)) before.push_back(r);  // signed in: three more
  rig.press(menu_names::kBotonAjustes);
  ASSERT_TRUE(rig.shown(menu_names::kSettings));
  for (const Rect& r : controlRects(rig, menu_names::kSettings)) before.push_back(r);
  // Guards the loop below, which would pass without comparing anything if no boxes had been
  // gathered.
  ASSERT_GE(before.size(), 16u);

  rig.press(menu_names::kBotonCerrarSettings);
  ASSERT_TRUE(rig.shown(menu_names::kEscenas));
  for (const char* map : {menu_names::kBotonPueblo, menu_names::kBotonCuartel, menu_names::kBotonCloacas}) {
    SCOPED_TRACE(map);
    const Rect mapRect = canvasRect(rig.named(map));
    for (const Rect& r : before) EXPECT_FALSE(overlaps(mapRect, r)) << r.x << "," << r.y;
  }
}

TEST(MenuLayout, AClickWhereJugarStoodAfterTheSettingsStartsNoMapAndADeliberateOneDoes) {
  MenuRig rig;
  // Noted while the start panel still shows, since this is the place a player's hurried second
  // click would land.
  const glm::vec2 jugar = centreOnScreen(rig.named(menu_names::kBotonJugar));
  clickThroughInput(rig.world, centreOnScreen(rig.named(menu_names::kBotonAjustes)));
  ASSERT_TRUE(rig.shown(menu_names::kSettings));
  clickThroughInput(rig.world, centreOnScreen(rig.named(menu_names::kBotonCerrarSettings)));
  ASSERT_TRUE(rig.shown(menu_names::kEscenas));

  clickThroughInput(rig.world, jugar);
  // A map scene arrives a step after its button is pressed, so three frames give a wrongly started
  // load time to show.
  rig.world.runFrames(3);
  EXPECT_EQ(rig.world.loadedSceneIndex(), 1) << "no map starts";
  EXPECT_TRUE(rig.shown(menu_names::kEscenas));
  EXPECT_FALSE(rig.shown(menu_names::kLoading));

  // The same kind of click on a map button does load its scene, which proves that the click before
  // it failed for its place and not for the way it was delivered.
  clickThroughInput(rig.world, centreOnScreen(rig.named(menu_names::kBotonCuartel)));
  rig.world.step();
  EXPECT_EQ(rig.world.loadedSceneIndex(), ControlMenusInicio::kEscenaCuartel);
}

TEST(MenuLayout, OnePressThatSwitchesPanelsActsOnlyOnTheControlItWentDownOn) {
  // The press lands on ACEPTAR; the map choice it opens is under the pointer when the button comes
  // up, in the same frame or in the next.
  for (bool sameFrame : {true, false}) {
    SCOPED_TRACE(sameFrame ? "pressed and released in one frame" : "released a frame later");
    MenuRig rig;
    rig.press(menu_names::kBotonAjustes);
    const glm::vec2 at = centreOnScreen(rig.named(menu_names::kBotonCerrarSettings));
    int escenasShown = 0;
    // Counts how often the button itself fires, so a press handled twice is caught even though the
    // panels would look the same.
    rig.named(menu_names::kBotonCerrarSettings).getComponent<Button>()->onClick.addListener([&] { ++escenasShown; });
    Input& input = rig.world.input();
    input.setPointer(at, false);
    rig.world.step();
    input.setPointer(at, true);
    // Without this step the UI gets the press and the release in one frame; with it, the panels
    // may already have switched when the release comes.
    if (!sameFrame) rig.world.step();
    input.setPointer(at, false);
    rig.world.runFrames(3);
    EXPECT_EQ(escenasShown, 1);
    EXPECT_TRUE(rig.shown(menu_names::kEscenas));
    // Scene 1 is the menu: the release over the map choice must not have started a map.
    EXPECT_EQ(rig.world.loadedSceneIndex(), 1);
  }
}

TEST(MenuLayout, EveryPanelSwitchLeavesNoControlUnderThePointer) {
  struct Case {
    std::vector<const char*> before;  // presses that reach the panel
    const char* press;
    const char* opens;
  };
  const Case cases[] = {
      {{}, menu_names::kBotonJugar, menu_names::kEscenas},
      {{}, menu_names::kBotonAjustes, menu_names::kSettings},
      {{menu_names::kBotonAjustes}, menu_names::kBotonCerrarSettings, menu_names::kEscenas},
      {{menu_names::kBotonJugar}, menu_names::kBotonAjustesEscenas, menu_names::kSettings},
      {{}, menu_names::kBotonInfo, menu_names::kHudMensaje},
      {{menu_names::kBotonInfo}, menu_names::kBotonCerrarMensaje, menu_names::kInicio},
      {{}, menu_names::kBotonSalir, menu_names::kHudSalir},
      {{menu_names::kBotonSalir}, menu_names::kBotonSalirNo, menu_names::kInicio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    MenuRig rig;
    for (const char* name : c.before) rig.press(name);
    // Measured before the press, while the button's panel is still the one shown; the pointer is
    // taken to be anywhere on it.
    const Rect where = canvasRect(rig.named(c.press));
    rig.press(c.press);
    ASSERT_TRUE(rig.shown(c.opens));
    // Compared with an empty list instead of asking for empty(), so a failure prints the names of
    // the controls found.
    EXPECT_EQ(controlsUnder(rig, where), std::vector<std::string>{}) << "under the pointer";
  }
}

TEST(MenuLayout, NoPanelHasWordsRunningIntoEachOtherOrIntoItsControls) {
  // Without a measured width for a letter the overlap of words can't be judged, so the test is
  // skipped rather than passed.
  if (!inkWidth("A", 20)) GTEST_SKIP() << "no DejaVu Sans to measure with";
  MenuRig rig;
  // A failed ASSERT inside the lambda leaves only the lambda, so the panels after it are still
  // checked.
  auto expectClean = [&](const char* what, const char* root) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(rig.shown(root));
    EXPECT_EQ(layoutFaults(rig.named(root)), std::vector<std::string>{});
  };
  expectClean("start, signed out", menu_names::kInicio);
  rig.press(menu_names::kBotonInfo);
  expectClean("help", menu_names::kHudMensaje);
  rig.press(menu_names::kBotonCerrarMensaje);
  rig.press(menu_names::kBotonSalir);
  expectClean("exit", menu_names::kHudSalir);
  rig.press(menu_names::kBotonSalirNo);
  rig.press(menu_names::kSingIn);
  // Signing in changes the start panel, so it gets two frames before it is measured a second time.
  rig.world.runFrames(2);
  expectClean("start, signed in", menu_names::kInicio);
  rig.press(menu_names::kBotonJugar);
  expectClean("map choice", menu_names::kEscenas);
  rig.press(menu_names::kBotonAjustesEscenas);
  // The arrow is pressed after each check, so the settings panel is measured with each of its
  // three layout captions.
  for (const char* layout : {"first layout", "second layout", "third layout"}) {
    expectClean(layout, menu_names::kSettings);
    rig.press(menu_names::kButtonControlMas);
  }
}

TEST(MenuLayout, SliderKnobsStayOnTheirTracksFromMinimumToMaximum) {
  MenuRig rig;
  rig.press(menu_names::kBotonAjustes);
  for (const char* name : {menu_names::kSliderSound, menu_names::kSliderMusic, menu_names::kSliderSensivility}) {
    Slider& slider = *rig.named(name).getComponent<Slider>();
    // The slider's own rectangle serves as the track that the knob and the fill are held against.
    const Rect track = canvasRect(slider.object());
    for (float at : {0.f, 0.5f, 1.f}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(at));
      // The position is given as a share of the range, so the same three stops fit sliders with
      // different limits. At 0 and 1 the whole knob must still lie on the track, not just its
      // centre.
      slider.setNormalizedValue(at);
      const Rect knob = slider.handleRect->worldRect();
      EXPECT_GE(knob.x, track.x - 0.01f);
      EXPECT_LE(knob.x + knob.width, track.x + track.width + 0.01f);
      const Rect fill = slider.fillRect->worldRect();
      EXPECT_NEAR(fill.x, track.x, 0.01f) << "the fill starts at the track's left end";
      EXPECT_NEAR(fill.x + fill.width, knob.center().x, 0.01f) << "and reaches the knob";
    }
  }
}

TEST(MenuLayout, DialogsStandOnAnOpaqueBoxWithTheirTitleCentred) {
  struct Case {
    const char* opener;
    const char* dialog;
  };
  for (Case c :
       {Case{menu_names::kBotonInfo, menu_names::kHudMensaje}, Case{menu_names::kBotonSalir, menu_names::kHudSalir}}) {
    SCOPED_TRACE(c.dialog);
    MenuRig rig;
    rig.press(c.opener);
    SceneObject& dialog = rig.named(c.dialog);
    ASSERT_TRUE(dialog.activeInHierarchy());
    // The box and the title are found by the dialog's name with "Caja" or "Titulo" added, so
    // renaming one part alone breaks the lookup.
    SceneObject* box = dialog.findDescendant(std::string(c.dialog) + "Caja");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getComponent<Image>()->color.a, 1.f) << "nothing behind shows through";
    const Rect boxRect = canvasRect(*box);
    // Each visible part must lie inside the box on all four sides, as anything sticking out would
    // stand on the menu behind it.
    for (const SeenPart& p : seenParts(dialog)) {
      EXPECT_GE(p.box.x, boxRect.x) << p.what;
      EXPECT_LE(p.box.x + p.box.width, boxRect.x + boxRect.width) << p.what;
      EXPECT_GE(p.box.y, boxRect.y) << p.what;
      EXPECT_LE(p.box.y + p.box.height, boxRect.y + boxRect.height) << p.what;
    }
    const SceneObject* title = dialog.findDescendant(std::string(c.dialog) + "Titulo");
    ASSERT_NE(title, nullptr);
    // The rectangle and the alignment are both needed: left-aligned words in a centred rectangle
    // would still look off centre.
    EXPECT_NEAR(canvasRect(*title).center().x, boxRect.center().x, 0.5f);
    EXPECT_EQ(title->getComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  }
}

TEST(MenuLayout, TheHelpNamesEveryKeyOfTheWindowBuildAndWhatTheShopSells) {
  MenuRig rig;
  rig.press(menu_names::kBotonInfo);
  std::vector<std::string> lines;
  std::string all;
  // The parts are kept as separate lines and also joined with spaces, because keys and goods are
  // looked for in different ways.
  for (const SeenPart& p : seenParts(rig.named(menu_names::kHudMensaje))) {
    lines.push_back(p.what);
    all += p.what + " ";
  }
  // A key must be the whole text of one part. A search within the joined text would find "E" or
  // "P" inside other words and prove nothing.
  for (const char* key : {"Ratón", "Clic izquierdo", "W A S D", "E", "Q", "M", "Escape", "P"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), key), lines.end()) << key;
  }
  // The goods are named within sentences, so here a match anywhere in the joined text will do.
  for (const char* sold : {"armas", "munición", "salud", "máscara"}) EXPECT_NE(all.find(sold), std::string::npos) << sold;
}

float brightness(glm::vec4 c) {
  // A tint may push a channel past 1, which the screen can't show: 1.3 counts as 1, so lightening
  // a control that is already white gains nothing.
  const glm::vec3 shown = glm::clamp(glm::vec3(c), glm::vec3(0.f), glm::vec3(1.f));  // as drawn
  // The weights add up to 1, so white gives 1 and black 0, with green counting most.
  return 0.2126f * shown.r + 0.7152f * shown.g + 0.0722f * shown.b;
}

TEST(MenuLayout, ThePointerOverAControlLightsItAndAPressDarkensIt) {
  MenuRig rig;
  UiSystem& ui = rig.world.system<UiSystem>();
  rig.press(menu_names::kBotonAjustes);
  rig.press(menu_names::kBotonCerrarSettings);
  rig.press(menu_names::kBotonAjustesEscenas);  // the settings, reached from the map choice
  for (const char* name : {menu_names::kBotonCerrarSettings, menu_names::kSliderMusic, menu_names::kToggleInvertAxis,
                           menu_names::kButtonMute, menu_names::kButtonControlMas}) {
    SCOPED_TRACE(name);
    const SceneObject& control = rig.named(name);
    const Image& image = *control.getComponent<Selectable>()->targetGraphic;
    const glm::vec2 at = centreOnScreen(control);
    // The pointer is parked in a corner first, so the normal colour is read without the hover left
    // from the control before.
    ui.pointerMove({1.f, 1.f});
    rig.world.step();
    const float normal = brightness(image.displayColor());
    ui.pointerMove(at);
    // Read straight after the pointer event with no frame between, so the tint has to change at
    // once.
    const float hovered = brightness(image.displayColor());
    ui.pointerDown(at);
    const float pressed = brightness(image.displayColor());
    // Released away from the control so that the press doesn't count as a click: the first control
    // here closes the settings, and the rest of the list lies on that panel.
    ui.pointerUp({1.f, 1.f});
    // The margin of 0.08 on the 0 to 1 scale asks for a change that can be seen, not just any
    // difference.
    EXPECT_GT(hovered, normal + 0.08f);
    EXPECT_LT(pressed, normal - 0.08f);
  }
}

}  // namespace
}  // namespace asedio::test
