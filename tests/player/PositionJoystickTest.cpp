// The thumb stick: its deflection arithmetic, release, the axes it owns while enabled, reposition,
// and the refusals (a movement range below 1, an axis name another control holds).
#include "player/PositionJoystick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace asedio::test {
namespace {

using AxisOption = PositionJoystick::AxisOption;

constexpr glm::vec2 kRest{300.f, 200.f};

// Lines that mention `part` anywhere (LogCapture matches whole lines only).
int linesMentioning(const LogCapture& logged, std::string_view part) {
  int n = 0;
  for (const LogLine& line : logged.lines()) n += line.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// A stick on a canvas without a scaler (one canvas unit is one pixel), built in a scope as a scene
// builder would, so it is enabled once its fields are set.
class PositionJoystickTest : public ::testing::Test {
 protected:
  World world;
  UiSystem& ui = world.system<UiSystem>();
  VirtualInput& axes = world.virtualInput();
  LogCapture logged{world.log()};
  SceneObject* canvas = nullptr;

  void SetUp() override {
    canvas = &world.createObject("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
  }

  PositionJoystick& makeStick(AxisOption option = AxisOption::Both, int range = 100) {
    World::BuildScope scope(world);
    SceneObject& o = world.createObject("Stick", canvas);
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.f);
    rect.anchoredPosition = kRest;
    rect.sizeDelta = {80.f, 80.f};
    o.addComponent<Image>();
    auto& stick = o.addComponent<PositionJoystick>();
    stick.axesToUse = option;
    stick.MovementRange = range;
    return stick;
  }

  // A finger goes down on the stick and slides by `offset`; the UI routes it like any touch.
  void drag(glm::vec2 offset, int finger = 3) {
    ui.pointerDown(kRest, finger);
    ui.pointerMove(kRest + offset, finger);
  }
};

struct DragCase {
  const char* name;
  AxisOption option;
  glm::vec2 offset;       // finger from the rest point, pixels
  glm::vec2 stickMoved;   // where the stick ends up, from the rest point
  float horizontal;
  float vertical;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class PositionJoystickDragTest : public PositionJoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PositionJoystickDragTest, StickFollowsTheFingerInWholePixelsWithinItsSquare) {
  const DragCase& c = GetParam();
  PositionJoystick& stick = makeStick(c.option);
  drag(c.offset);
  EXPECT_EQ(stick.stickPosition(), kRest + c.stickMoved);
  EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), c.horizontal);
  EXPECT_FLOAT_EQ(axes.getAxis("Vertical"), c.vertical);
  EXPECT_EQ(axes.axisExists("Horizontal"), c.option != AxisOption::OnlyVertical);
  EXPECT_EQ(axes.axisExists("Vertical"), c.option != AxisOption::OnlyHorizontal);
  EXPECT_EQ(logged.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Deflections, PositionJoystickDragTest,
    ::testing::Values(
        // Each axis is held apart: the stick stops at the square's edge on x and goes on to 40 on y.
        DragCase{"FarRightAndUp", AxisOption::Both, {250.f, 40.f}, {100.f, 40.f}, 1.f, 0.4f},
        // Cut toward zero before dividing, so 30.7 pixels left is 30 of them.
        DragCase{"ALittleLeft", AxisOption::Both, {-30.7f, 0.f}, {-30.f, 0.f}, -0.3f, 0.f},
        DragCase{"DownLeftPastTheCorner", AxisOption::Both, {-180.2f, -99.9f}, {-100.f, -99.f}, -1.f, -0.99f},
        // The stick stays on its rest line and no vertical axis is registered at all.
        DragCase{"OnlyHorizontalIgnoresUp", AxisOption::OnlyHorizontal, {20.f, 75.f}, {20.f, 0.f}, 0.2f, 0.f},
        DragCase{"OnlyVerticalIgnoresRight", AxisOption::OnlyVertical, {55.f, -12.5f}, {0.f, -12.f}, 0.f, -0.12f}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(PositionJoystickTest, LiftingTheFingerSpringsBackAndWritesZero) {
  PositionJoystick& stick = makeStick();
  drag({60.f, -70.f});
  ASSERT_FLOAT_EQ(axes.getAxis("Horizontal"), 0.6f);
  ASSERT_FLOAT_EQ(axes.getAxis("Vertical"), -0.7f);
  // Lifted far from the stick: the up still belongs to it.
  ui.pointerUp({900.f, 600.f}, 3);
  EXPECT_EQ(stick.stickPosition(), kRest);
  EXPECT_EQ(axes.getAxis("Horizontal"), 0.f);
  EXPECT_EQ(axes.getAxis("Vertical"), 0.f);
}

TEST_F(PositionJoystickTest, DisablingRemovesTheAxesAndEnablingRegistersThemAgainUnderTheSameNames) {
  PositionJoystick& stick = makeStick();
  stick.horizontalAxisName = "MoverX";
  stick.verticalAxisName = "MoverY";
  stick.setEnabled(false);
  EXPECT_FALSE(axes.axisExists("Horizontal") || axes.axisExists("Vertical"));
  stick.setEnabled(true);
  EXPECT_TRUE(axes.axisExists("MoverX") && axes.axisExists("MoverY"));
  drag({-40.f, 10.f});
  EXPECT_FLOAT_EQ(axes.getAxis("MoverX"), -0.4f);

  // Disabled while held: the names are free for another control, and the stick is back at rest,
  // so the next enabling takes the true rest point and not where the finger left it.
  stick.setEnabled(false);
  EXPECT_FALSE(axes.axisExists("MoverX") || axes.axisExists("MoverY"));
  EXPECT_EQ(stick.stickPosition(), kRest);
  stick.setEnabled(true);
  EXPECT_EQ(glm::vec2(stick.m_StartPos), kRest);
  EXPECT_EQ(axes.getAxis("MoverX"), 0.f) << "a fresh axis starts at 0";
  ui.pointerMove(kRest + glm::vec2(10.f, 0.f), 3);
  EXPECT_FLOAT_EQ(axes.getAxis("MoverX"), 0.1f);
  EXPECT_EQ(logged.errorCount(), 0);
}

TEST_F(PositionJoystickTest, RepositionMovesTheRestPointAndLeavesTheAxesAsTheyWere) {
  PositionJoystick& stick = makeStick();
  drag({40.f, 0.f});
  stick.reposition({500.f, 320.f});
  EXPECT_EQ(stick.stickPosition(), glm::vec2(500.f, 320.f));
  EXPECT_EQ(stick.m_StartPos, glm::vec3(500.f, 320.f, 0.f));
  EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), 0.4f);
  ui.pointerMove({510.f, 300.f}, 3);  // the drag goes on, now measured from the new rest point
  EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), 0.1f);
  EXPECT_FLOAT_EQ(axes.getAxis("Vertical"), -0.2f);
}

TEST_F(PositionJoystickTest, AnAxisAnotherControlHoldsIsNeitherWrittenNorRemoved) {
  ASSERT_TRUE(axes.registerAxis("Horizontal"));
  axes.setAxis("Horizontal", 0.7f);
  PositionJoystick& stick = makeStick();
  EXPECT_EQ(linesMentioning(logged, "\"Horizontal\" is already registered"), 1);
  drag({-50.f, 30.f});
  EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), 0.7f);
  EXPECT_FLOAT_EQ(axes.getAxis("Vertical"), 0.3f) << "the axis it did get is still driven";
  stick.setEnabled(false);
  EXPECT_TRUE(axes.axisExists("Horizontal")) << "the other control keeps its axis";
  EXPECT_FALSE(axes.axisExists("Vertical"));
}

class PositionJoystickRangeTest : public PositionJoystickTest, public ::testing::WithParamInterface<int> {};

TEST_P(PositionJoystickRangeTest, ARangeBelowOneIsRefusedAtBuildAndTheDefaultUsed) {
  PositionJoystick& stick = makeStick(AxisOption::Both, GetParam());
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_EQ(linesMentioning(logged, "PositionJoystick on \"Stick\": MovementRange " + std::to_string(GetParam()) + " refused"), 1);
  EXPECT_EQ(stick.MovementRange, 100);
  drag({250.f, -40.f});
  EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), 1.f);
  EXPECT_FLOAT_EQ(axes.getAxis("Vertical"), -0.4f);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PositionJoystickRangeTest, ::testing::Values(0, -5));

TEST_F(PositionJoystickTest, ARangeZeroedWhileEnabledNeverReachesTheDivision) {
  PositionJoystick& stick = makeStick(AxisOption::Both, 50);
  drag({20.f, 0.f});
  ASSERT_FLOAT_EQ(axes.getAxis("Horizontal"), 0.4f);
  stick.MovementRange = 0;
  ui.pointerMove(kRest + glm::vec2(250.f, 0.f), 3);
  EXPECT_EQ(logged.errorCount(), 1);
  EXPECT_EQ(stick.MovementRange, 100);
  EXPECT_FLOAT_EQ(axes.getAxis("Horizontal"), 1.f);
}

}  // namespace
}  // namespace asedio::test
