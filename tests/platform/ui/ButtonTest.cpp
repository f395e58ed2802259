// Buttons: state colours and tint on the target graphic, clicks, and the interactable flag.
#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

// Checks how a button turns pointer input and its interactable flag into a state, a tint on its
// target image and calls to its click listeners. The fixture lays one 100x100 button at the canvas
// corner, with a point over it and one well away from it. Tests feed the pointer through the UI
// system and then read the button's state and the image's display colour. The last test builds its
// own world to see what a copy of a template button refers to.
class UiButtonTest : public UiTest {
 protected:
  // Members are initialised in declaration order: the button needs the canvas, and the image is
  // looked up on the button.
  SceneObject& canvas = makeCanvas("canvas");
  Button& button = makeButton("button", canvas, {0.f, 0.f}, {100.f, 100.f});
  Image& image = *button.getComponent<Image>();
  const glm::vec2 over{50.f, 50.f};
  const glm::vec2 away{600.f, 600.f};

  void SetUp() override {
    // The four state colours all differ, so a wrong state cannot pass as the right one.
    button.colors.normalColor = {1.f, 1.f, 1.f, 1.f};
    button.colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.f};
    button.colors.pressedColor = {0.f, 1.f, 0.f, 1.f};
    button.colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    // Not white, so the product of image colour and tint differs from the tint alone: pressed
    // gives (0, 0.5, 0, 1).
    image.color = {1.f, 0.5f, 0.5f, 1.f};
  }
};

TEST_F(UiButtonTest, TargetGraphicDefaultsToTheImageOnTheSameObject) {
  EXPECT_EQ(button.targetGraphic.get(), &image);
}

TEST_F(UiButtonTest, StateColourFollowsThePointerAndTintsTheImage) {
  struct Step {
    const char* what;
    std::function<void()> act;
    Selectable::State state;
    glm::vec4 colour;
  };
  // The steps run on one button and build on each other: the release works because the button is
  // still held, and the last press finds it already disabled. Colours are copied here, after SetUp
  // has set them.
  const Step steps[] = {
      {"untouched", [] {}, Selectable::State::Normal, button.colors.normalColor},
      {"hovered", [&] { ui.pointerMove(over); }, Selectable::State::Highlighted, button.colors.highlightedColor},
      {"pressed over it", [&] { ui.pointerDown(over); }, Selectable::State::Pressed, button.colors.pressedColor},
      {"dragged off while held", [&] { ui.pointerMove(away); }, Selectable::State::Normal, button.colors.normalColor},
      {"back over it, still held", [&] { ui.pointerMove(over); }, Selectable::State::Pressed,
       button.colors.pressedColor},
      {"released over it", [&] { ui.pointerUp(over); }, Selectable::State::Highlighted,
       button.colors.highlightedColor},
      {"not interactable", [&] { button.setInteractable(false); }, Selectable::State::Disabled,
       button.colors.disabledColor},
      {"pressed while not interactable", [&] { ui.pointerDown(over); }, Selectable::State::Disabled,
       button.colors.disabledColor},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(button.currentState(), s.state);
    EXPECT_EQ(button.currentColor(), s.colour);
    // The image keeps its own colour; what is drawn is that colour times the state tint.
    EXPECT_EQ(image.color, glm::vec4(1.f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(image.displayColor(), image.color * s.colour);
  }
}

TEST_F(UiButtonTest, ColourMultiplierScalesEveryState) {
  button.colors.colorMultiplier = 2.f;
  // Alpha is multiplied too: 0.25 x 2 = 0.5, and 0.5 x 2 = 1 for green, blue and alpha.
  button.colors.normalColor = {0.25f, 0.5f, 0.5f, 0.5f};
  EXPECT_EQ(button.currentColor(), glm::vec4(0.5f, 1.f, 1.f, 1.f));
}

TEST_F(UiButtonTest, ClickCallsEveryListenerInOrderOnlyWhileInteractable) {
  std::vector<int> calls;
  button.onClick.addListener([&] { calls.push_back(1); });
  button.onClick.addListener([&] { calls.push_back(2); });
  ui.click(over);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  // The two ways to silence a button are tried one at a time; interactable is restored first so
  // that the second click tests the disabled component alone.
  button.interactable = false;
  ui.click(over);
  button.interactable = true;
  button.setEnabled(false);
  ui.click(over);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UiButtonTest, PlainWriteToInteractableShowsByTheNextFrame) {
  // Writing the field runs no code of the button, unlike setInteractable(), so the tint is checked
  // after a frame.
  button.interactable = false;
  world.step();
  EXPECT_EQ(image.displayColor(), image.color * button.colors.disabledColor);
}

TEST_F(UiButtonTest, DisabledButtonLeavesItsImageUntinted) {
  button.setInteractable(false);
  // Disabling the component takes the tint away, even though the button is still not interactable
  // and would otherwise show disabledColor.
  button.setEnabled(false);
  EXPECT_EQ(image.displayColor(), image.color);
}

TEST(UiButtonTemplateTest, ACopiedPanelsButtonTintsAndClicksItsOwnCopy) {
  World world;
  UiSystem& ui = world.system<UiSystem>();
  SceneObject& panel = world.createTemplate("panel");
  panel.addComponent<Canvas>();
  SceneObject& b = world.createObject("button", &panel);
  auto& rt = b.addComponent<RectTransform>();
  // No anchors or position are set, so the rect sits at the canvas centre, which is 640,360 on the
  // 1280x720 screen.
  rt.sizeDelta = {100.f, 100.f};
  b.addComponent<Image>();
  auto& button = b.addComponent<Button>();
  button.targetGraphic = b.getComponent<Image>();
  // The listener owns a share of the counter, so a copied listener still counts into this same
  // integer.
  auto clicks = std::make_shared<int>(0);
  button.onClick.addListener([clicks] { ++*clicks; });
  // The template is outside every scene: nothing to hit until it is copied in.
  EXPECT_EQ(ui.hitTest({640.f, 360.f}), nullptr);

  SceneObject& copy = world.instantiate(panel);
  Button* copied = copy.findChild("button")->getComponent<Button>();
  ASSERT_NE(copied, nullptr);
  // The reference must be redirected to the copy's image; if it still pointed at the template's,
  // the copy would tint the wrong object.
  EXPECT_EQ(copied->targetGraphic.get(), copy.findChild("button")->getComponent<Image>());
  copied->setInteractable(false);
  // The image colour is left white, so the display colour equals the bare tint, and the template's
  // image must stay at plain white.
  EXPECT_EQ(copied->targetGraphic->displayColor(), copied->colors.disabledColor);
  EXPECT_EQ(b.getComponent<Image>()->displayColor(), glm::vec4(1.f));
  copied->setInteractable(true);
  ui.click({640.f, 360.f});
  EXPECT_EQ(*clicks, 1);
}

}  // namespace
}  // namespace asedio::test
