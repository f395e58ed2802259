// The screenshot notice: the picture's file name (or the failure) on screen for two seconds of real
// time, paused or not, above every panel of every scene, never in the way of a click.
#include "content/hud/CaptureNotice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Screenshot.h"
#include "content/GameScenes.h"
#include "content/hud/TimedNotice.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

// Drives the screenshot path in a headless world and reads the notice back from the scene's own
// objects. A request only queues a path; writePending hands it to the writer set by
// giveFramebuffer, and the wrapped outcome puts the notice up. So a writer has to be given before
// a picture is taken, or there is nothing to read. Time moves only through step and runSeconds,
// which lets the tests place themselves exactly within the notice's life.
class CaptureNoticeTest : public ::testing::Test {
 protected:
  // One test also calls this by hand to start each of its cases in a new world.
  void SetUp() override {
    WorldConfig config;
    config.dataDir = dir;
    config.seed = 1;
    world = std::make_unique<World>(config);
    registerGameScenes(*world, testGameMaps());
  }
  void TearDown() override { world.reset(); }
  // The window build's writer, wrapped as the window loop wraps it; `works` says whether it writes.
  void giveFramebuffer(bool works) {
    // Captured by value because the writer is kept after this method returns. It ignores the path,
    // so no picture file is written.
    world->system<ScreenCapture>().setWriter(
        reportingCaptureOutcome(*world, [works](const std::filesystem::path&) { return works; }));
  }
  // A picture of this frame, as P asks for it in a match, written after drawing.
  void takePicture() {
    world->system<ScreenCapture>().request(defaultScreenshotPath(dir, world->time().frameCount()));
    world->system<ScreenCapture>().writePending();
  }
  // An empty result covers a notice never built, one whose time is over and a hidden text object.
  std::string shownText() {
    TimedNotice* notice = findCaptureNotice(*world);
    if (!notice || !notice->isShowing()) return "";
    SceneObject* text = world->findObject(capture_notice_names::kText);
    return text && text->activeInHierarchy() ? text->getComponent<Text>()->text : "";
  }
  // Dereferences whatever it finds, so a notice must already have been built.
  float textAlpha() { return world->findObject(capture_notice_names::kText, true)->getComponent<Text>()->color.a; }

  // The order of these members matters: dir is built from scratch, and world, declared last, is
  // destroyed first.
  TempDataFolder scratch{"capture-notice"};
  std::filesystem::path dir = scratch / "data";
  std::unique_ptr<World> world;
};

TEST_F(CaptureNoticeTest, ASavedPictureShowsItsNameAndAFailedOneSaysSo) {
  struct Case {
    bool written;
    std::string expected;
  };
  for (const Case& c : {Case{true, "Captura guardada: asedio-000123.png"}, Case{false, "No se pudo guardar la captura"}}) {
    SCOPED_TRACE(c.expected);
    SetUp();
    world->loadSceneNow(kScenePueblo);
    giveFramebuffer(c.written);
    // A fixed name instead of the frame's, so the expected text can be written out; the folder
    // must not appear in it.
    world->system<ScreenCapture>().request(dir / "screenshots" / "asedio-000123.png");
    EXPECT_EQ(shownText(), "") << "nothing before the picture is written";
    world->system<ScreenCapture>().writePending();
    EXPECT_EQ(shownText(), c.expected);
    world->step();
    EXPECT_EQ(shownText(), c.expected);
  }
}

TEST_F(CaptureNoticeTest, TheNoticeGoesAfterItsRealTimeEvenWhileTheMatchIsPaused) {
  world->loadSceneNow(kScenePueblo);
  giveFramebuffer(true);
  world->step();
  ASSERT_TRUE(world->time().setTimeScale(0.f));
  // Read once time is stopped, so the comparison at the end can be exact.
  const float gameTime = world->time().time();
  takePicture();
  ASSERT_NE(shownText(), "");

  world->runSeconds(1.9f);
  EXPECT_NE(shownText(), "") << "still up just before two seconds";
  EXPECT_FLOAT_EQ(textAlpha(), 1.f);
  // 1.9 + 0.35 = 2.25 s, between the two full seconds and the end at 2.5, so alpha is strictly
  // between 0 and 1.
  world->runSeconds(0.35f);
  EXPECT_NE(shownText(), "") << "fading";
  EXPECT_GT(textAlpha(), 0.f);
  EXPECT_LT(textAlpha(), 1.f);
  world->runSeconds(0.4f);
  EXPECT_EQ(shownText(), "") << "gone after two and a half seconds";
  EXPECT_FALSE(world->findObject(capture_notice_names::kPanel, true)->activeSelf());
  EXPECT_EQ(world->time().time(), gameTime) << "the match stayed paused throughout";

  // A second picture puts it up again, for its full time.
  takePicture();
  // The alpha check would catch a notice shown again with the faded colour left from its first
  // showing.
  world->runSeconds(1.5f);
  EXPECT_NE(shownText(), "");
  EXPECT_FLOAT_EQ(textAlpha(), 1.f);
}

TEST_F(CaptureNoticeTest, AnotherPictureRestartsTheTimeOfTheOneShowing) {
  world->loadSceneNow(kSceneCuartel);
  giveFramebuffer(true);
  takePicture();
  world->runSeconds(1.5f);
  takePicture();
  const std::string second = shownText();
  // The first picture is now 3 s old, past its end, but the second only 1.5 s.
  world->runSeconds(1.5f);
  EXPECT_EQ(shownText(), second) << "three seconds after the first, the second is still up";
}

TEST_F(CaptureNoticeTest, ShowsOverEveryPanelOfEverySceneAndLetsClicksThrough) {
  world->prefs().setInt("Privacidad", 0);
  // Given once, before the first load, so the writer has to outlast every scene change below.
  giveFramebuffer(true);
  auto& ui = world->system<UiSystem>();
  ui.setScreenSize(1280.f, 720.f);
  for (int scene : {kSceneConsent, kSceneMenu, kScenePueblo, kSceneCuartel, kSceneCloacas}) {
    SCOPED_TRACE(scene);
    world->loadSceneNow(scene);
    world->step();
    takePicture();
    world->step();
    EXPECT_NE(shownText(), "");
    EXPECT_EQ(world->findAll<TimedNotice>(true).size(), 1u) << "one notice, kept from scene to scene";
    const auto canvases = ui.canvasesInDrawOrder();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->object().name, capture_notice_names::kCanvas) << "drawn last, over every panel";

    // Whatever lies under the notice still gets the pointer.
    auto* rect = world->findObject(capture_notice_names::kPanel)->getComponent<RectTransform>();
    const Rect r = rect->worldRect();
    const float s = rect->scaleFactor();
    // worldRect is in canvas units and the hit test takes screen pixels: x 100, width 200 at scale
    // 2 gives a centre of 400.
    const glm::vec2 centre{(r.x + r.width * 0.5f) * s, (r.y + r.height * 0.5f) * s};
    // Hitting nothing at all is fine too.
    if (Graphic* hit = ui.hitTest(centre)) {
      EXPECT_NE(hit->object().name, capture_notice_names::kPanel);
      EXPECT_NE(hit->object().name, capture_notice_names::kText);
    }
  }
}

TEST_F(CaptureNoticeTest, TheMenusOwnPictureShowsItsName) {
  world->prefs().setInt("Privacidad", 1);
  world->loadSceneNow(kSceneMenu);
  giveFramebuffer(true);
  world->step();
  world->input().pressKey(Key::P);
  // The key is read during a step, so the request exists only after this one.
  world->step();
  world->system<ScreenCapture>().writePending();
  EXPECT_EQ(shownText(), "Captura guardada: Screen.png");
}

TEST_F(CaptureNoticeTest, WithoutAFramebufferThereIsNoNotice) {
  // Headless runs: the request is logged and nothing is built, so a run's objects stay as they were.
  world->loadSceneNow(kScenePueblo);
  world->step();
  // Counted after a step, so objects made in the scene's first frame are not blamed on the
  // picture.
  const int objects = world->liveObjectCount();
  takePicture();
  world->step();
  EXPECT_EQ(findCaptureNotice(*world), nullptr);
  EXPECT_EQ(world->liveObjectCount(), objects);
}

}  // namespace
}  // namespace asedio::test
