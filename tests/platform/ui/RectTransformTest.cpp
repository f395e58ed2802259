// Layout maths: scaler factors, anchors and pivots, rotation, scale and screen positions.
#include <cmath>

#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

// Checks where rects end up on the canvas and on the screen. Most cases use a 2560x1440 screen
// with a 1280x720 reference layout, so canvas units and pixels differ by a factor of 2 and a
// mixed-up unit shows. Expected values come from anchors, pivot, offset and size, then from
// rotation, scale and parent; some tests also ask the hit test, which must agree with the turned
// or scaled shape. Comparisons allow a small tolerance for float rounding.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

struct ScalerCase {
  glm::vec2 screen;
  float match;
  float expected;
};

TEST(UiCanvasScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
  World world;
  auto& scaler = world.createObject("canvas").addComponent<CanvasScaler>();
  scaler.referenceResolution = {1280.f, 720.f};
  // The factor is 2 to the power of the blended base-2 logs of both ratios. For 1280x1440 the
  // ratios are 1 and 2, the logs 0 and 1; match 0.5 gives 2^0.5, about 1.414, where a plain
  // average would give 1.5.
  const ScalerCase cases[] = {
      {{2560.f, 1440.f}, 0.f, 2.f},          {{2560.f, 1440.f}, 1.f, 2.f},
      {{1280.f, 1440.f}, 0.f, 1.f},          {{1280.f, 1440.f}, 1.f, 2.f},
      {{1280.f, 1440.f}, 0.5f, std::sqrt(2.f)},
      {{2560.f, 360.f}, 0.5f, 1.f},          // twice as wide, half as tall: the logs cancel
      {{640.f, 360.f}, 0.3f, 0.5f},          {{1280.f, 1440.f}, 7.f, 2.f},  // match clamped to 1
  };
  for (const ScalerCase& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    // The screen is passed in, so the world's own screen size plays no part in these cases.
    EXPECT_NEAR(scaler.scaleFactorFor(c.screen), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

class UiRectTransformTest : public UiTest {
 protected:
  // The game's reference layout on a screen twice its size: scale factor 2.
  SceneObject& scaledCanvas() {
    ui.setScreenSize(2560.f, 1440.f);
    SceneObject& c = makeCanvas("canvas");
    c.addComponent<CanvasScaler>().referenceResolution = {1280.f, 720.f};
    return c;
  }
};

TEST_F(UiRectTransformTest, CanvasCoversTheScreenInCanvasUnits) {
  // 2560 / 1280 and 1440 / 720 are both 2, so the factor is 2 for whatever match the scaler starts
  // with.
  SceneObject& c = scaledCanvas();
  EXPECT_FLOAT_EQ(c.getComponent<Canvas>()->scaleFactor(), 2.f);
  expectRect(c.getComponent<Canvas>()->rect(), 0.f, 0.f, 1280.f, 720.f);
  // The canvas object's own anchors do not matter: a root canvas always covers the screen.
  c.getComponent<RectTransform>()->sizeDelta = {5.f, 5.f};
  expectRect(c.getComponent<RectTransform>()->worldRect(), 0.f, 0.f, 1280.f, 720.f);
}

struct AnchorCase {
  const char* what;
  // sizeDelta is added to the span between the anchors: with both anchors at one point it is the
  // size itself, and with stretched anchors a negative value is a margin.
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // canvas units on a 1280x720 canvas
};

TEST_F(UiRectTransformTest, AnchorsPivotAndOffsetsPlaceTheRect) {
  SceneObject& c = scaledCanvas();
  // Top-right corner: the pivot lands at 1280 - 10, 720 - 20 = 1270,700, and subtracting the
  // 200x100 size gives 1070,600. Stretched: 1280 - 40 = 1240 and 720 - 40 = 680, centred, which
  // leaves 20 on each side.
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f}, {540.f, 310.f, 200.f, 100.f}},
      {"top-right corner inset", {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-10.f, -20.f}, {200.f, 100.f},
       {1070.f, 600.f, 200.f, 100.f}},
      {"bottom-left, pivot at its centre", {0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, {100.f, 50.f}, {200.f, 100.f},
       {0.f, 0.f, 200.f, 100.f}},
      {"stretched with a 20 margin", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-40.f, -40.f},
       {20.f, 20.f, 1240.f, 680.f}},
      {"bottom strip, full width", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 10.f}, {0.f, 80.f},
       {0.f, 10.f, 1280.f, 80.f}},
  };
  for (const AnchorCase& k : cases) {
    // Rects of earlier cases stay on the canvas; that does no harm, since a rect depends on its
    // parent and not on its siblings.
    auto& rt = world.createObject(k.what, &c).addComponent<RectTransform>();
    rt.anchorMin = k.anchorMin;
    rt.anchorMax = k.anchorMax;
    rt.pivot = k.pivot;
    rt.anchoredPosition = k.anchoredPosition;
    rt.sizeDelta = k.sizeDelta;
    SCOPED_TRACE(k.what);
    expectRect(rt.worldRect(), k.expected.x, k.expected.y, k.expected.width, k.expected.height);
    // Screen pixels are canvas units times the scale factor.
    const glm::vec2 inside = (k.expected.center()) * 2.f;
    EXPECT_TRUE(rt.containsScreenPoint(inside));
    // The step is one full width in pixels, so from the centre it lands half a width beyond the
    // right edge.
    EXPECT_FALSE(rt.containsScreenPoint(inside + glm::vec2(k.expected.width * 2.f, 0.f)));
  }
}

TEST_F(UiRectTransformTest, ChildIsLaidOutInItsParentsRect) {
  SceneObject& c = scaledCanvas();
  SceneObject& panel = world.createObject("panel", &c);
  auto& panelRt = panel.addComponent<RectTransform>();
  panelRt.stretchToParent();
  panelRt.sizeDelta = {-40.f, -40.f};  // 20,20 to 1260,700
  auto& child = world.createObject("child", &panel).addComponent<RectTransform>();
  child.anchorMin = child.anchorMax = {1.f, 0.f};  // the panel's bottom-right corner
  child.pivot = {1.f, 0.f};
  child.sizeDelta = {50.f, 30.f};
  // The panel's right edge is 1260 and the child's pivot is its own right edge: 1260 - 50 = 1210.
  expectRect(child.worldRect(), 1210.f, 20.f, 50.f, 30.f);
  // The screen position is that of the pivot, 1260,20 in canvas units, times 2.
  EXPECT_NEAR(child.screenPosition().x, 2520.f, 1e-3f);
  EXPECT_NEAR(child.screenPosition().y, 40.f, 1e-3f);

  // Moving the parent carries the child.
  panelRt.anchoredPosition = {100.f, 0.f};
  // 1210 + 100 = 1310, partly past the 1280 canvas edge: rects are not clamped to the canvas.
  expectRect(child.worldRect(), 1310.f, 20.f, 50.f, 30.f);
}

TEST_F(UiRectTransformTest, RotationTurnsTheRectAboutItsPivotAndHitsFollow) {
  SceneObject& c = makeCanvas("canvas");
  auto& rt = world.createObject("bar", &c).addComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.f, 0.f};
  rt.anchoredPosition = {400.f, 300.f};
  rt.sizeDelta = {200.f, 20.f};
  rt.rotation = 90.f;
  rt.object().addComponent<Image>();
  // The pivot is the centre, at 400,300. A quarter turn swaps the sides, so the 200x20 bar covers
  // 390 to 410 across and 200 to 400 upwards.
  expectRect(rt.worldRect(), 390.f, 200.f, 20.f, 200.f);
  const auto corners = rt.worldCorners();
  // Bottom-left corner of the unturned bar (-100, -10 from the pivot) turns to (+10, -100).
  EXPECT_NEAR(corners[0].x, 410.f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 200.f, 1e-3f);
  EXPECT_EQ(hitName({400.f, 380.f}), "bar");  // inside the turned bar only
  EXPECT_EQ(hitName({480.f, 300.f}), "");     // inside the unturned bar only
}

TEST_F(UiRectTransformTest, LocalScaleGrowsAboutThePivotAndZeroHidesFromHits) {
  SceneObject& c = makeCanvas("canvas");
  Image& img = makeImage("img", c, {100.f, 100.f}, {100.f, 50.f});  // pivot bottom-left
  img.object().transform().setLocalScale({2.f, 3.f, 1.f});
  // The pivot corner stays at 100,100 while the size becomes 100 x 2 = 200 by 50 x 3 = 150.
  expectRect(img.rectTransform()->worldRect(), 100.f, 100.f, 200.f, 150.f);
  // Outside the unscaled image, which ends at 200,150, and inside the scaled one, which ends at
  // 300,250.
  EXPECT_EQ(hitName({290.f, 240.f}), "img");

  // Zero on one axis is enough to leave no area, so the image drops out of the draw list as well
  // as the hit test.
  img.object().transform().setLocalScale({0.f, 1.f, 1.f});
  EXPECT_EQ(hitName({100.f, 120.f}), "");
  EXPECT_TRUE(ui.graphicsInDrawOrder().empty());
}

TEST_F(UiRectTransformTest, SetScreenPositionPutsThePivotOnThePixel) {
  SceneObject& c = scaledCanvas();
  SceneObject& panel = makeElement("panel", c, {300.f, 200.f}, {400.f, 300.f});
  auto& stick = world.createObject("stick", &panel).addComponent<RectTransform>();
  stick.sizeDelta = {60.f, 60.f};
  // The pixel is divided by the factor 2 to give canvas units, then expressed relative to the
  // anchor in the panel.
  stick.setScreenPosition({1000.f, 700.f});
  EXPECT_NEAR(stick.screenPosition().x, 1000.f, 1e-3f);
  EXPECT_NEAR(stick.screenPosition().y, 700.f, 1e-3f);
  // Canvas 500,350 in a panel whose centre (the anchor reference) is at 500,350: offset zero.
  EXPECT_NEAR(stick.anchoredPosition.x, 0.f, 1e-3f);
  EXPECT_NEAR(stick.anchoredPosition.y, 0.f, 1e-3f);
}

TEST_F(UiRectTransformTest, BadScreenSizeIsRefusedAndTheOldOneKept) {
  LogCapture capture(world.log());
  ui.setScreenSize(0.f, 720.f);
  // NaN makes every ordered comparison false, so a check written as "size <= 0" would let it
  // through.
  ui.setScreenSize(NAN, 720.f);
  EXPECT_EQ(ui.screenSize(), glm::vec2(1280.f, 720.f));
  // One error for each refused call.
  EXPECT_EQ(capture.errorCount(), 2);
}

}  // namespace
}  // namespace asedio::test
