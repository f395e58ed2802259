// Sliders: notification once per change, clamping and rounding, pointer mapping, fill and handle.
#include <cmath>

#include "platform/ui/Slider.h"
#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

// Checks how a slider turns a number or a pointer position into its value, and when it tells its
// listeners. Values from code are clamped and rounded first and then compared with the current
// one, so a call that ends on the same value stays silent. The fixture's listener stores the
// values it hears, which lets tests count and order the notifications. Pointer tests map a point
// on the track to a share of the range, and the last test reads the value back from the fill and
// handle anchors.
class UiSliderTest : public UiTest {
 protected:
  SceneObject& canvas = makeCanvas("canvas");
  // 400 wide from x 100 to 500, 20 high from y 100.
  SceneObject& track = makeElement("track", canvas, {100.f, 100.f}, {400.f, 20.f});
  Slider& slider = addSlider();
  // Declared after the slider, so it does not exist yet while addSlider() runs: the listener may
  // be registered there but must not be called before construction ends.
  std::vector<float> heard;

  Slider& addSlider() {
    // Gives the track a graphic for the pointer to hit; the slider component draws nothing that
    // the hit test could find.
    track.addComponent<Image>();
    auto& s = track.addComponent<Slider>();
    s.onValueChanged.addListener([this](float v) { heard.push_back(v); });
    return s;
  }
};

TEST_F(UiSliderTest, SetFromCodeCallsTheHandlerOncePerChangeAndNeverForTheSameValue) {
  // The limits come first because setValue() clamps to those in force at the time of the call.
  slider.minValue = -80.f;
  slider.maxValue = 0.f;
  // Five calls but three changes; the last -20 counts again because -35.5 came between.
  for (float v : {-20.f, -20.f, -35.5f, -35.5f, -20.f}) slider.setValue(v);
  EXPECT_EQ(heard, (std::vector<float>{-20.f, -35.5f, -20.f}));
  slider.setValueWithoutNotify(-60.f);
  EXPECT_EQ(slider.value(), -60.f);
  EXPECT_EQ(heard.size(), 3u);
}

struct ClampCase {
  float min, max;
  bool whole;
  // The value before the call, the value asked for and the value that must result.
  float from, set, expected;
  bool notified;
};

TEST_F(UiSliderTest, ValuesAreClampedAndRoundedBeforeTheChangeTest) {
  // Rounding comes before the comparison: from 6, asking for 6.4 rounds back to 6 and is silent,
  // while 6.6 rounds to 7 and notifies.
  const ClampCase cases[] = {
      {0.f, 1.f, false, 0.5f, 3.f, 1.f, true},     {0.f, 1.f, false, 0.5f, -3.f, 0.f, true},
      {0.f, 1.f, false, 1.f, 3.f, 1.f, false},     // already at the top: clamps to itself, silent
      {0.f, 10.f, true, 2.f, 6.4f, 6.f, true},     {0.f, 10.f, true, 6.f, 6.4f, 6.f, false},
      {0.f, 10.f, true, 6.f, 6.6f, 7.f, true},     {-80.f, 0.f, false, 0.f, 20.f, 0.f, false},
  };
  for (const ClampCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.min << ".." << k.max << " whole " << k.whole << " set " << k.set);
    slider.minValue = k.min;
    slider.maxValue = k.max;
    slider.wholeNumbers = k.whole;
    // Sets the starting point after the limits, which would otherwise clamp it to the range of the
    // previous case.
    slider.setValueWithoutNotify(k.from);
    heard.clear();
    slider.setValue(k.set);
    EXPECT_EQ(slider.value(), k.expected);
    EXPECT_EQ(heard.size(), k.notified ? 1u : 0u);
  }
}

TEST_F(UiSliderTest, NaNIsRefusedAndTheValueKept) {
  LogCapture capture(world.log());
  slider.setValue(0.3f);
  // NaN compares unequal to everything, itself included, so a plain change test would take it for
  // a new value.
  slider.setValue(NAN);
  EXPECT_EQ(slider.value(), 0.3f);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(capture.errorCount(), 1);
}

struct PointerCase {
  Slider::Direction direction;
  glm::vec2 press;  // screen point on the 400x20 track at 100,100
  float expected;
};

TEST_F(UiSliderTest, PressSetsTheValueFromThePointerAlongItsDirection) {
  track.getComponent<RectTransform>()->sizeDelta = {400.f, 400.f};  // square, so both axes count
  // The track covers 100 to 500 on both axes. x = 200 gives (200 - 100) / 400 = 0.25 and y = 400
  // gives 0.75; the reversed directions take 1 minus that share.
  const PointerCase cases[] = {
      {Slider::Direction::LeftToRight, {200.f, 150.f}, 0.25f},
      {Slider::Direction::RightToLeft, {200.f, 150.f}, 0.75f},
      {Slider::Direction::BottomToTop, {200.f, 400.f}, 0.75f},
      {Slider::Direction::TopToBottom, {200.f, 400.f}, 0.25f},
  };
  for (const PointerCase& k : cases) {
    slider.direction = k.direction;
    // 0.5 is none of the expected values, so each press is a change and must notify once.
    slider.setValueWithoutNotify(0.5f);
    heard.clear();
    ui.click(k.press);
    EXPECT_NEAR(slider.value(), k.expected, 1e-5f) << static_cast<int>(k.direction);
    EXPECT_EQ(heard.size(), 1u);
  }
}

TEST_F(UiSliderTest, DragKeepsControlOffTheTrackAndClampsToItsEnds) {
  slider.maxValue = 10.f;
  slider.wholeNumbers = true;
  // (300 - 100) / 400 = 0.5 of the range 0 to 10 gives 5; x = 340 gives 0.6 and so 6.
  ui.pointerDown({300.f, 110.f});
  EXPECT_EQ(slider.value(), 5.f);
  ui.pointerMove({340.f, 400.f});  // well off the track, still dragging the slider
  EXPECT_EQ(slider.value(), 6.f);
  // x = 900 would be twice the track length, a share of 2, and is held at the maximum of 10.
  ui.pointerMove({900.f, 400.f});
  EXPECT_EQ(slider.value(), 10.f);
  ui.pointerMove({950.f, 400.f});  // no change past the end: no further call
  ui.pointerUp({950.f, 400.f});
  EXPECT_EQ(heard, (std::vector<float>{5.f, 6.f, 10.f}));
}

TEST_F(UiSliderTest, NotInteractableIgnoresThePointer) {
  slider.interactable = false;
  // The same point would set the middle of the range on a working slider, so a value of 0 shows
  // the press was ignored.
  ui.click({300.f, 110.f});
  EXPECT_EQ(slider.value(), 0.f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(UiSliderTest, FillAndHandleAnchorsShowTheValue) {
  auto& fill = *makeElement("fill", track, {0.f, 0.f}, {0.f, 0.f}).getComponent<RectTransform>();
  auto& handle = *makeElement("handle", track, {0.f, 0.f}, {10.f, 20.f}).getComponent<RectTransform>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.setValue(0.25f);
  // The fill stretches from the starting end to the value, while both handle anchors sit on the
  // value itself.
  EXPECT_FLOAT_EQ(fill.anchorMin.x, 0.f);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.25f);
  slider.direction = Slider::Direction::RightToLeft;
  // The value is the same as before, yet the anchors must be laid out again for the new direction,
  // and without a frame in between.
  slider.setValueWithoutNotify(0.25f);
  // From the right, 0.25 lies at 1 - 0.25 = 0.75, so the fill runs from 0.75 to 1.
  EXPECT_FLOAT_EQ(fill.anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 1.f);
  EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.75f);
}

}  // namespace
}  // namespace asedio::test
