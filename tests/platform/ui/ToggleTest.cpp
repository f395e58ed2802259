// Toggles: click flips and notifies, code sets notify only on change, check mark follows.
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

class UiToggleTest : public UiTest {
 protected:
  SceneObject& canvas = makeCanvas("canvas");
  SceneObject& box = makeElement("box", canvas, {0.f, 0.f}, {40.f, 40.f});
  Image& checkmark = makeImage("check", box, {5.f, 5.f}, {30.f, 30.f});
  Toggle& toggle = addToggle();
  std::vector<bool> heard;

  Toggle& addToggle() {
    box.addComponent<Image>();
    auto& t = box.addComponent<Toggle>();
    t.graphic = &checkmark;
    t.onValueChanged.addListener([this](bool on) { heard.push_back(on); });
    return t;
  }
};

TEST_F(UiToggleTest, ClickFlipsAndNotifiesWithTheNewValue) {
  ASSERT_FALSE(toggle.isOn());
  // The check mark itself is a raycast target inside the box: the click bubbles to the toggle.
  ui.click({20.f, 20.f});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(checkmark.enabled());
  ui.click({2.f, 2.f});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(checkmark.enabled());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(UiToggleTest, SetFromCodeNotifiesOnlyWhenTheValueChanges) {
  toggle.setIsOn(true);
  toggle.setIsOn(true);
  toggle.setIsOn(false);
  toggle.setIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(checkmark.enabled());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(UiToggleTest, NotInteractableIgnoresClicks) {
  toggle.setInteractable(false);
  ui.click({20.f, 20.f});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace asedio::test
