// Where pointer events go: bubbling, drag and up to the pressed element, click rules, touches, Input.
#include "platform/input/Input.h"
#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

// Enter and exit are heard by each object the pointer comes onto or leaves, parents included.
class HoverProbe : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  std::shared_ptr<Journal> journal;
  std::string label;
  // The label goes in front of the event name, so one shared journal shows the order across
  // objects.
  void OnPointerEnter(const PointerEventData&) override { journal->push_back(label + ":enter"); }
  void OnPointerExit(const PointerEventData&) override { journal->push_back(label + ":exit"); }
};

class UiPointerRoutingTest : public UiTest {
 protected:
  // Shared by the probes of a test, so events of different elements are recorded in a single
  // sequence.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  SceneObject& canvas = makeCanvas("canvas");
};

TEST_F(UiPointerRoutingTest, EventsBubbleFromTheElementHitToTheNearestHandler) {
  Image& panel = makeImage("panel", canvas, {0.f, 0.f}, {400.f, 400.f});
  probe(panel.object(), "panel", journal);
  // The icon has no handler of its own; its panel hears the press.
  makeImage("icon", makeElement("row", panel.object(), {0.f, 0.f}, {400.f, 100.f}), {0.f, 0.f}, {100.f, 100.f});
  // The point lies on the icon, two levels below the panel: the search for a handler goes from
  // icon to row to panel.
  ui.click({50.f, 50.f});
  EXPECT_EQ(*journal, (Journal{"panel:down", "panel:up", "panel:click"}));
}

TEST_F(UiPointerRoutingTest, ABlockingPanelWithoutHandlersSwallowsThePointer) {
  Image& button = makeImage("button", canvas, {0.f, 0.f}, {100.f, 100.f});
  probe(button.object(), "button", journal);
  // Covers the whole 1280x720 screen and comes after the button, so it is hit first everywhere.
  makeImage("modal", canvas, {0.f, 0.f}, {1280.f, 720.f});
  // click() returns the object hit even when nothing on it handles the press. The press climbs to
  // parents and never passes to a sibling underneath.
  EXPECT_EQ(ui.click({50.f, 50.f})->name, "modal");
  EXPECT_TRUE(journal->empty());
}

TEST_F(UiPointerRoutingTest, DragAndUpGoToThePressedElementAfterThePointerLeavesIt) {
  Image& stick = makeImage("stick", canvas, {0.f, 0.f}, {100.f, 100.f});
  Image& other = makeImage("other", canvas, {300.f, 0.f}, {100.f, 100.f});
  PointerProbe& s = probe(stick.object(), "stick", journal);
  probe(other.object(), "other", journal);

  // The press fixes "stick" as receiver of the drags and the up until release, wherever the
  // pointer goes.
  ui.pointerDown({50.f, 50.f});
  ui.pointerMove({80.f, 50.f});
  ui.pointerMove({350.f, 50.f});  // now over "other"
  ui.pointerUp({360.f, 60.f});
  // Released over another element: no click for anybody.
  EXPECT_EQ(*journal, (Journal{"stick:down", "stick:drag", "stick:drag", "stick:drag", "stick:up"}));
  // Index 0 is the down, 1 to 3 are the drags and 4 is the up.
  ASSERT_EQ(s.events.size(), 5u);
  EXPECT_EQ(s.events[2].position, glm::vec2(350.f, 50.f));
  // The delta counts from the previous event, 350 - 80 = 270, while pressPosition stays at the
  // point of the press.
  EXPECT_EQ(s.events[2].delta, glm::vec2(270.f, 0.f));
  EXPECT_EQ(s.events[2].pressPosition, glm::vec2(50.f, 50.f));
  EXPECT_EQ(s.events[3].delta, glm::vec2(10.f, 10.f));  // the up's own move to its release point
}

TEST_F(UiPointerRoutingTest, ClickNeedsTheReleaseOverTheSameClickHandler) {
  Image& button = makeImage("button", canvas, {0.f, 0.f}, {100.f, 100.f});
  probe(button.object(), "button", journal);
  // Leaving and coming back before the release still clicks, as players expect.
  ui.pointerDown({50.f, 50.f});
  // Far outside the button, which ends at 100,100. The click depends on where the release falls,
  // not on the path in between.
  ui.pointerMove({500.f, 500.f});
  ui.pointerMove({60.f, 60.f});
  ui.pointerUp({60.f, 60.f});
  EXPECT_EQ(journal->back(), "button:click");

  // Pressed on empty space and released on the button: it hears nothing.
  journal->clear();
  // With no element under the press there is no receiver for the up, and a click needs press and
  // release on the same handler.
  ui.pointerDown({500.f, 500.f});
  ui.pointerUp({50.f, 50.f});
  EXPECT_TRUE(journal->empty());
}

TEST_F(UiPointerRoutingTest, EachTouchIsItsOwnPointer) {
  Image& left = makeImage("left", canvas, {0.f, 0.f}, {200.f, 200.f});
  Image& right = makeImage("right", canvas, {1000.f, 0.f}, {200.f, 200.f});
  PointerProbe& l = probe(left.object(), "left", journal);
  PointerProbe& r = probe(right.object(), "right", journal);
  // Touches go in through Input and not straight to the UI, so they are handled when the world
  // steps.
  Input& input = world.input();

  // The ids are neither zero-based nor consecutive, so they must be carried through as given and
  // not used as positions.
  input.touchBegin(3, {100.f, 100.f});
  input.touchBegin(7, {1100.f, 100.f});
  world.step();
  input.touchMove(3, {150.f, 100.f});
  world.step();
  // Ends where it began, so finger 7 gets an up and a click without a drag, while finger 3 remains
  // pressed.
  input.touchEnd(7, {1100.f, 100.f});
  world.step();
  // The release point differs from the last position, 150,100 to 150,120, so a drag is sent before
  // the up.
  input.touchEnd(3, {150.f, 120.f});
  world.step();

  EXPECT_EQ(*journal, (Journal{"left:down", "right:down", "left:drag", "right:up", "right:click", "left:drag",
                               "left:up", "left:click"}));
  EXPECT_EQ(l.events.front().pointerId, 3);
  EXPECT_EQ(r.events.front().pointerId, 7);
  EXPECT_FALSE(ui.isPointerDown(3));
  EXPECT_FALSE(ui.isHovered(left.object()));  // a lifted finger is over nothing
}

TEST_F(UiPointerRoutingTest, MouseFromInputIsRoutedInTheInputStage) {
  Image& button = makeImage("button", canvas, {0.f, 0.f}, {100.f, 100.f});
  probe(button.object(), "button", journal);
  Input& input = world.input();

  input.setPointer({50.f, 50.f}, false);
  world.step();
  EXPECT_TRUE(ui.isHovered(button.object()));
  // Both calls come before the step, so the press must be remembered as an event: looking only at
  // the button state at frame time would miss it.
  input.setPointer({50.f, 50.f}, true);
  input.setPointer({50.f, 50.f}, false);  // pressed and released between two frames
  world.step();
  EXPECT_EQ(*journal, (Journal{"button:down", "button:up", "button:click"}));

  journal->clear();
  input.setPointer({50.f, 50.f}, true);
  world.step();
  input.setPointer({70.f, 40.f}, true);
  world.step();
  // Released at the point already reached, so there is no second drag.
  input.setPointer({70.f, 40.f}, false);
  world.step();
  EXPECT_EQ(*journal, (Journal{"button:down", "button:drag", "button:up", "button:click"}));
}

TEST_F(UiPointerRoutingTest, AHandlerMayDestroyItsOwnElementMidClick) {
  Button& b = makeButton("closer", canvas, {0.f, 0.f}, {100.f, 100.f});
  int clicks = 0;
  // A Ref turns false once its object is destroyed, which lets the listener and the test ask
  // whether the element still exists.
  Ref<SceneObject> self(b.object());
  b.onClick.addListener([this, self, &clicks] {
    ++clicks;
    // The destruction happens at once, while the click is still being delivered, and is the
    // listener's last statement: nothing captured is read after it.
    if (self) world.destroyImmediate(*self.get());
  });
  ui.click({50.f, 50.f});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(self);
  // A further frame must run without the destroyed button, and the hit test must no longer find
  // it.
  world.step();
  EXPECT_EQ(ui.hitTest({50.f, 50.f}), nullptr);
}

TEST_F(UiPointerRoutingTest, HoverEntersAndExitsDownTheChain) {
  Image& panel = makeImage("panel", canvas, {0.f, 0.f}, {400.f, 400.f});
  Image& item = makeImage("item", panel.object(), {0.f, 0.f}, {100.f, 100.f});
  // The label is attached after addComponent, before the pointer moves, so no event is recorded
  // with an empty name.
  for (auto [img, label] : {std::pair{&panel, "panel"}, std::pair{&item, "item"}}) {
    auto& h = img->object().addComponent<HoverProbe>();
    h.journal = journal;
    h.label = label;
  }
  // 50,50 is over both, 300,300 over the panel alone, 900,600 over neither. Going from item to
  // panel gives the panel no new enter, because it counted as hovered through its child.
  ui.pointerMove({50.f, 50.f});
  ui.pointerMove({300.f, 300.f});
  ui.pointerMove({900.f, 600.f});
  EXPECT_EQ(*journal, (Journal{"item:enter", "panel:enter", "item:exit", "panel:exit"}));
}

TEST_F(UiPointerRoutingTest, ATouchIsOverThingsOnlyWhileDown) {
  Image& pad = makeImage("pad", canvas, {0.f, 0.f}, {100.f, 100.f});
  auto& h = pad.object().addComponent<HoverProbe>();
  h.journal = journal;
  h.label = "pad";
  ui.pointerMove({50.f, 50.f}, 4);  // a finger that is not touching goes nowhere
  EXPECT_TRUE(journal->empty());
  ui.pointerDown({50.f, 50.f}, 4);
  EXPECT_TRUE(ui.isHovered(pad.object()));
  // The finger lifts without moving, so the exit comes from the release and not from leaving the
  // rect.
  ui.pointerUp({50.f, 50.f}, 4);
  EXPECT_EQ(*journal, (Journal{"pad:enter", "pad:exit"}));
}

}  // namespace
}  // namespace asedio::test
