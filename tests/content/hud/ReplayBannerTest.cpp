// The watched replay's banner: what it says in each state, and that it stands clear of the match's
// HUD and catches none of its pointers.
#include <gtest/gtest.h>

#include "content/hud/ReplayBanner.h"
#include "content/hud/CaptureNotice.h"
#include "platform/providers/ProviderPanel.h"
#include "platform/ui/Canvas.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace asedio {
namespace {

TEST(ReplayBanner, SaysWhatIsOnScreen) {
  struct Case {
    ReplayWatchState state;
    const char* line;
    const char* keys;
  };
  const Case cases[] = {
      {{"Pueblo", 1, false, false, {}}, "REPETICIÓN · Pueblo · 1×", "Espacio: pausa · 1, 2, 4: velocidad · Esc: salir"},
      {{"Cloacas", 4, false, false, {}}, "REPETICIÓN · Cloacas · 4×", "Espacio: pausa · 1, 2, 4: velocidad · Esc: salir"},
      {{"Pueblo", 2, true, false, {}}, "REPETICIÓN · EN PAUSA",
       "Espacio: seguir · Flecha derecha: un fotograma · Esc: salir"},
      // The end and a parting outrank the pause: nothing more will play.
      {{"Pueblo", 2, true, true, {}}, "FIN DE LA REPETICIÓN · Esc para salir", ""},
      {{"Pueblo", 1, true, true, 12}, "LA REPETICIÓN SE HA DESVIADO EN EL SEGUNDO 12", "Esc: salir"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replayBannerText(c.state), c.line);
    EXPECT_EQ(replayKeysText(c.state), c.keys) << c.line;
  }
}

TEST(ReplayBanner, DrawsOverEveryCanvasAtTheBottomAndCatchesNoPointer) {
  World world;
  world.system<UiSystem>().setScreenSize(1280.f, 720.f);
  ReplayBanner banner(world);
  ReplayBanner again(world);  // finds the first
  banner.show({"Pueblo", 2, false, false, {}});
  world.step();
  int texts = 0;
  for (Graphic* g : world.system<UiSystem>().graphicsInDrawOrder()) {
    EXPECT_FALSE(g->raycastTarget) << g->object().name;
    if (dynamic_cast<Text*>(g)) ++texts;
  }
  EXPECT_EQ(texts, 2) << "one banner, its line and its keys";
  SceneObject* panel = world.findObject(replay_banner_names::kPanel, true);
  ASSERT_NE(panel, nullptr);
  const int order = world.findObject(replay_banner_names::kCanvas, true)->getComponent<Canvas>()->sortingOrder;
  EXPECT_GT(order, kCaptureNoticeSortingOrder);
  EXPECT_GT(order, kProviderPanelSortingOrder);
  const Rect r = panel->getComponent<RectTransform>()->worldRect();
  // Under the health bar's top (bottom left, 36 to 64 up) and clear of the middle of the view.
  EXPECT_LT(r.y + r.height, 100.f);
  EXPECT_NEAR(r.x + r.width / 2.f, 640.f, 1.f);
  // Wide enough for the keys line.
  EXPECT_GT(r.width, 420.f);
  // Whatever it says, it stays clear of the health bar (bottom left, to x 284) and the ammunition.
  for (const ReplayWatchState& state : {ReplayWatchState{"Pueblo", 1, true, false, {}},
                                        ReplayWatchState{"Pueblo", 1, false, false, 1234567}}) {
    banner.show(state);
    const Rect wide = panel->getComponent<RectTransform>()->worldRect();
    EXPECT_GE(wide.x, 290.f) << replayBannerText(state);
    EXPECT_LE(wide.x + wide.width, 990.f) << replayBannerText(state);
  }
}

}  // namespace
}  // namespace asedio
