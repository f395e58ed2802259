// What lies under a pointer: draw order across siblings, parents and canvases, and what is skipped.
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

// Checks which graphic lies on top at a screen point and which ones the pointer passes through.
// Overlapping elements are built so that creation order, sibling order, nesting and canvas sorting
// give different answers, and the name of the element hit tells which rule won. Draw order and hit
// order are two views of one ranking: what is drawn later is hit first. The last test carries this
// through to clicks, where the covered button must hear nothing.
class UiHitTestTest : public UiTest {};

TEST_F(UiHitTestTest, LaterSiblingIsOnTopWhicheverIsMadeFirst) {
  // With the names swapped between rounds, the winner must follow the position among siblings and
  // not the name.
  for (bool aFirst : {true, false}) {
    World w;
    // Each round gets its own world so creation order is the only difference.
    auto& sys = w.system<UiSystem>();
    SceneObject& c = w.createObject("canvas");
    c.addComponent<Canvas>();
    // Both elements get the same size and default placement, so they overlap completely at the
    // canvas centre.
    auto make = [&](const char* name) {
      auto& rt = w.createObject(name, &c).addComponent<RectTransform>();
      rt.sizeDelta = {200.f, 200.f};
      rt.object().addComponent<Image>();
    };
    make(aFirst ? "A" : "B");
    make(aFirst ? "B" : "A");
    Graphic* top = sys.hitTest({640.f, 360.f});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->object().name, aFirst ? "B" : "A");
  }
}

TEST_F(UiHitTestTest, ChildrenAreAboveTheirParentAndALaterSiblingsSubtreeAboveAll) {
  SceneObject& c = makeCanvas("canvas");
  // The parent covers 0 to 400 and its child 0 to 100, while the second covers 50 to 450. So 10,10
  // lies in the first two, 60,60 in all three, and 20,300 in the parent alone because x is below
  // 50.
  Image& first = makeImage("first", c, {0.f, 0.f}, {400.f, 400.f});
  makeImage("firstChild", first.object(), {0.f, 0.f}, {100.f, 100.f});
  makeImage("second", c, {50.f, 50.f}, {400.f, 400.f});
  EXPECT_EQ(hitName({10.f, 10.f}), "firstChild");
  EXPECT_EQ(hitName({60.f, 60.f}), "second");  // covers firstChild too: it comes later
  EXPECT_EQ(hitName({20.f, 300.f}), "first");
  EXPECT_EQ(hitName({900.f, 600.f}), "");
}

TEST_F(UiHitTestTest, HigherSortingOrderWinsThenTheCanvasEnabledLater) {
  // The higher canvas is made first, so enabling order alone would put "low" on top; sorting order
  // 5 has to beat it.
  SceneObject& high = makeCanvas("high", 5);
  makeImage("onHigh", high, {0.f, 0.f}, {100.f, 100.f});
  SceneObject& low = makeCanvas("low", 0);
  makeImage("onLow", low, {0.f, 0.f}, {100.f, 100.f});
  EXPECT_EQ(hitName({50.f, 50.f}), "onHigh");

  high.getComponent<Canvas>()->sortingOrder = 0;  // tie: the canvas enabled later wins
  EXPECT_EQ(hitName({50.f, 50.f}), "onLow");
  high.setActive(false);
  high.setActive(true);  // enabled again, now the later one
  EXPECT_EQ(hitName({50.f, 50.f}), "onHigh");

  // This disables the canvas component and leaves its object active, which must be enough to take
  // its elements out of the hit test.
  high.getComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(hitName({50.f, 50.f}), "onLow");
}

TEST_F(UiHitTestTest, HiddenOrNonTargetElementsLetThePointerThrough) {
  SceneObject& c = makeCanvas("canvas");
  makeImage("below", c, {0.f, 0.f}, {100.f, 100.f});
  Image& top = makeImage("top", c, {0.f, 0.f}, {100.f, 100.f});
  Image& grandchild = makeImage("grandchild", makeElement("holder", c, {0.f, 0.f}, {100.f, 100.f}), {0.f, 0.f},
                                {100.f, 100.f});
  Text& label = makeElement("label", c, {0.f, 0.f}, {100.f, 100.f}).addComponent<Text>();
  const glm::vec2 p{50.f, 50.f};

  EXPECT_EQ(hitName(p), "grandchild");  // the label is on top but is no raycast target by default
  // Deactivates the holder and not the image itself: an element is skipped when a parent is
  // inactive.
  grandchild.object().parent()->setActive(false);
  EXPECT_EQ(hitName(p), "top");
  top.object().setActive(false);
  EXPECT_EQ(hitName(p), "below");
  // Each way of hiding "top" is undone before the next is tried, so each is seen to work alone.
  top.object().setActive(true);
  top.setEnabled(false);
  EXPECT_EQ(hitName(p), "below");
  top.setEnabled(true);
  top.raycastTarget = false;
  EXPECT_EQ(hitName(p), "below");
  label.raycastTarget = true;
  EXPECT_EQ(hitName(p), "label");
}

TEST_F(UiHitTestTest, DisabledNestedCanvasHidesItsSubtree) {
  SceneObject& c = makeCanvas("canvas");
  makeImage("below", c, {0.f, 0.f}, {100.f, 100.f});
  SceneObject& nested = makeElement("nested", c, {0.f, 0.f}, {100.f, 100.f});
  Canvas& nestedCanvas = nested.addComponent<Canvas>();
  makeImage("inNested", nested, {0.f, 0.f}, {100.f, 100.f});
  EXPECT_FALSE(nestedCanvas.isRootCanvas());
  EXPECT_EQ(hitName({50.f, 50.f}), "inNested");
  nestedCanvas.setEnabled(false);
  // The disabled canvas takes its image out although the object and the image are still active.
  EXPECT_EQ(hitName({50.f, 50.f}), "below");
  // A nested canvas is not drawn a second time as a root.
  EXPECT_EQ(ui.canvasesInDrawOrder().size(), 1u);
}

TEST_F(UiHitTestTest, DrawOrderListsCanvasesBackToFrontAndParentsBeforeChildren) {
  // Made first but sorted higher, so its image must come last in the list.
  SceneObject& top = makeCanvas("top", 1);
  makeImage("t", top, {0.f, 0.f}, {10.f, 10.f});
  SceneObject& back = makeCanvas("back", 0);
  Image& parent = makeImage("p", back, {0.f, 0.f}, {10.f, 10.f});
  makeImage("pc", parent.object(), {0.f, 0.f}, {10.f, 10.f});
  makeImage("q", back, {0.f, 0.f}, {10.f, 10.f});
  std::vector<std::string> names;
  for (Graphic* g : ui.graphicsInDrawOrder()) names.push_back(g->object().name);
  // "pc" comes right after its parent and before the parent's next sibling "q": the walk finishes
  // a subtree before it moves on.
  EXPECT_EQ(names, (std::vector<std::string>{"p", "pc", "q", "t"}));
}

struct TopmostCase {
  const char* what;
  int firstOrder;    // sorting order of the canvas holding the first button
  int secondOrder;   // of the canvas holding the second; equal orders share one canvas
  const char* wins;
};

TEST_F(UiHitTestTest, AClickReachesOnlyTheTopmostButton) {
  const TopmostCase cases[] = {
      {"siblings: the later one", 0, 0, "second"},
      {"first button's canvas sorted higher", 3, 0, "first"},
      {"second button's canvas sorted higher", 0, 3, "second"},
  };
  for (const TopmostCase& k : cases) {
    SCOPED_TRACE(k.what);
    // A world per case keeps canvases and buttons of earlier cases from covering the new ones.
    World w;
    auto& sys = w.system<UiSystem>();
    auto canvas = [&](int order) -> SceneObject& {
      SceneObject& c = w.createObject("canvas");
      c.addComponent<Canvas>().sortingOrder = order;
      return c;
    };
    SceneObject& c1 = canvas(k.firstOrder);
    // Equal orders must share a canvas here: two canvases with the same order would be ranked by
    // which was enabled later, and the case is about siblings.
    SceneObject& c2 = k.firstOrder == k.secondOrder ? c1 : canvas(k.secondOrder);
    int firstClicks = 0;
    int secondClicks = 0;
    // Both buttons get the same rect at the canvas centre, so one click point lies on both. The
    // listener refers to the caller's counter, which lives until the end of the round.
    auto button = [&](SceneObject& parent, const char* name, int& clicks) {
      auto& rt = w.createObject(name, &parent).addComponent<RectTransform>();
      rt.sizeDelta = {300.f, 100.f};
      rt.object().addComponent<Image>();
      rt.object().addComponent<Button>().onClick.addListener([&clicks] { ++clicks; });
    };
    button(c1, "first", firstClicks);
    button(c2, "second", secondClicks);
    SceneObject* hit = sys.click({640.f, 360.f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, k.wins);
    // Both counters are checked, so a click that also went through to the covered button would
    // fail.
    EXPECT_EQ(firstClicks, std::string(k.wins) == "first" ? 1 : 0);
    EXPECT_EQ(secondClicks, std::string(k.wins) == "second" ? 1 : 0);
  }
}

}  // namespace
}  // namespace asedio::test
