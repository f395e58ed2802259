// The pause menu as a player sees it over a match: clean rows whatever layout is named, knobs on
// their tracks, the bottom row's three buttons apart and centred, and the quit confirmation an
// opaque box that leaves nothing under its NO.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/hud/MenuLayoutProbe.h"
#include "content/hud/PauseMenu.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

namespace asedio::test {
namespace {


// Opens the pause menu over a real match and checks where its parts end up on the canvas. The
// fixture loads the match, pauses it and shows the panel; the tests then move through layouts,
// sliders and the quit box by calling the controls' handlers, and measure the result with the
// layout probe. The last step in the constructor matters, as it gives the opened panel a frame
// before anything is measured.
struct PausedMatch {
  World world;
  PausedMatch() {
    // The menu scene is only registered, with nothing in it, because these tests never go there.
    world.registerScene(kSceneMenu, "Menu", [](World&) {});
    world.registerScene(kScenePueblo, "Pueblo", [](World& w) {
      // Built on first use and shared by every match in the process; being static, the maps
      // outlive each world built from them.
      static const GameMaps maps = testGameMaps();
      buildMatchScene(w, *maps.of("Pueblo"));
    });
    world.loadSceneNow(kScenePueblo);
    world.step();
    hub().PauseGame();
    hub().hudPaused->setActive(true);
    world.step();
  }
  GameManager& hub() { return *world.findFirst<GameManager>(true); }
  SceneObject& part(const char* name) { return *world.findObject(name, true); }
  // Calls the handler directly, without a screen position, so it works even when another panel
  // covers the button.
  void click(const char* name) { part(name).getComponent<Button>()->onClick.invoke(); }
};

TEST(PauseMenuLayout, NoWordsRunIntoEachOtherOrIntoAControlWhicheverLayoutIsNamed) {
  // Without the font, caption widths cannot be measured, so the test is skipped rather than
  // reported as passed.
  if (!inkWidth("A", 20)) GTEST_SKIP() << "no DejaVu Sans to measure with";
  PausedMatch m;
  // The strings only label failures. The click at the end of each pass is what moves on, so the
  // starting layout is measured before any click.
  for (const char* layout : {"first layout", "second layout", "third layout"}) {
    SCOPED_TRACE(layout);
    // Comparing with an empty list, rather than asking whether it is empty, prints every fault in
    // the failure message.
    EXPECT_EQ(layoutFaults(*m.hub().hudPaused), std::vector<std::string>{});
    m.click(pause_names::kButtonControlMas);
  }
  m.click(pause_names::kButtonSalir);
  SCOPED_TRACE("quit confirmation");
  EXPECT_EQ(layoutFaults(*m.hub().hudMensajeQuit), std::vector<std::string>{});
}

TEST(PauseMenuLayout, SliderKnobsStayOnTheirTracksFromMinimumToMaximum) {
  PausedMatch m;
  for (Slider* slider : {m.hub().sliderSound.get(), m.hub().sliderMusic.get(), m.hub().sliderSensivility.get()}) {
    const Rect track = canvasRect(slider->object());
    // Normalized 0 and 1 are the two ends of any slider, whatever its own range of values.
    for (float at : {0.f, 1.f}) {
      SCOPED_TRACE(slider->object().name + " at " + std::to_string(at));
      slider->setNormalizedValue(at);
      const Rect knob = slider->handleRect->worldRect();
      // The small margin absorbs float rounding; the whole knob, not just its centre, must stay
      // within the track.
      EXPECT_GE(knob.x, track.x - 0.01f);
      EXPECT_LE(knob.x + knob.width, track.x + track.width + 0.01f);
    }
  }
}

TEST(PauseMenuLayout, TheBottomButtonsAreCentredInTheirThirdsWithRoomBetween) {
  PausedMatch m;
  const Rect continuar = canvasRect(m.part(pause_names::kButtonContinuar));
  const Rect menu = canvasRect(m.part(pause_names::kButtonMenu));
  const Rect salir = canvasRect(m.part(pause_names::kButtonSalir));
  EXPECT_NEAR(continuar.center().x, 320.f, 0.5f);
  EXPECT_NEAR(menu.center().x, 640.f, 0.5f);
  EXPECT_NEAR(salir.center().x, 960.f, 0.5f);
  // The centres are 320 apart, so a gap of 40 leaves at most 280 for the two half widths: buttons
  // of equal width may be up to 280 wide.
  EXPECT_GE(menu.x - (continuar.x + continuar.width), 40.f);
  EXPECT_GE(salir.x - (menu.x + menu.width), 40.f);
  EXPECT_EQ(continuar.y, menu.y);
  EXPECT_EQ(menu.y, salir.y);
}

TEST(PauseMenuLayout, TheQuitConfirmationIsAnOpaqueBoxAndNothingLiesUnderItsNo) {
  PausedMatch m;
  m.click(pause_names::kButtonSalir);
  SceneObject& quit = *m.hub().hudMensajeQuit;
  ASSERT_TRUE(quit.activeInHierarchy());
  const Image* box = quit.findDescendant(quit.name + "Caja")->getComponent<Image>();
  ASSERT_NE(box, nullptr);
  // Any alpha below 1 would let the menu underneath show through the question.
  EXPECT_EQ(box->color.a, 1.f);
  const Rect boxRect = canvasRect(box->object());
  EXPECT_NEAR(boxRect.center().x, 640.f, 0.5f);
  // Each caption and control has to lie inside the box on all four sides, or part of it would be
  // drawn over the menu.
  for (const SeenPart& p : seenParts(quit)) {
    EXPECT_GE(p.box.x, boxRect.x) << p.what;
    EXPECT_LE(p.box.x + p.box.width, boxRect.x + boxRect.width) << p.what;
    EXPECT_GE(p.box.y, boxRect.y) << p.what;
    EXPECT_LE(p.box.y + p.box.height, boxRect.y + boxRect.height) << p.what;
  }

  // NO closes the box; a second click on the same spot finds no control of the menu there.
  const glm::vec2 no = canvasRect(m.part(pause_names::kButtonSalirNo)).center();
  m.click(pause_names::kButtonSalirNo);
  ASSERT_FALSE(quit.activeInHierarchy());
  // The hit may be a plain picture, which is fine. What matters is whether it belongs to a
  // control, so the search goes up through its parents; no hit at all passes too.
  const Graphic* hit = m.world.system<UiSystem>().hitTest(no);
  const Selectable* under = hit ? hit->object().getComponentInParent<Selectable>() : nullptr;
  // The streamed name is evaluated only when the check fails, which is exactly when the pointer is
  // not null.
  EXPECT_EQ(under, nullptr) << under->object().name;
}

}  // namespace
}  // namespace asedio::test
