// The radiation alert's pulse: 15 s from white at 1.0 to red at 1.3, back again, resumed after a stop.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ColorScale.h"

namespace asedio::test {
namespace {

// Drives the alert's pulse through world time and compares the icon, its label and the component's
// own counters. SetUp builds both objects in one build scope and links the label before the scope
// closes, so the start-up code finds it. The tests then switch the alert on and off and let the
// world run between checks.
class AlertPulse : public ::testing::Test {
 protected:
  World world;
  SceneObject* icon = nullptr;
  SceneObject* label = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  ColorScale* alert = nullptr;

  void SetUp() override {
    World::BuildScope scope(world);
    icon = &world.createObject("animationAlert");
    image = &icon->addComponent<Image>();
    // A colour other than white, so the white seen in StartsWhiteWithItsTextOff must come from the
    // component.
    image->color = {0.2f, 0.4f, 0.6f, 1.f};
    label = &world.createObject("TextAlert");
    text = &label->addComponent<Text>();
    alert = &icon->addComponent<ColorScale>();
    alert->text = text;
    alert->transformText = label;
  }
};

TEST_F(AlertPulse, StartsWhiteWithItsTextOff) {
  EXPECT_EQ(image->color, glm::vec4(1.f));
  EXPECT_FALSE(text->enabled());
  EXPECT_FALSE(alert->GetIsActive());
}

TEST_F(AlertPulse, GrowsToFullRedInFifteenSecondsThenTurnsBack) {
  alert->activeAlert();
  EXPECT_TRUE(text->enabled());
  // The scale grows 0.3 in 15 s, or 0.02 per second: 7.5 s add 0.15, and green has dropped by the
  // same 0.15.
  world.runSeconds(7.5f);
  EXPECT_NEAR(icon->transform().localScale().x, 1.15f, 1e-3f);
  EXPECT_NEAR(image->color.g, 0.85f, 1e-3f);
  EXPECT_EQ(image->color.r, 1.f);
  world.runSeconds(7.6f);  // reached 1.3 (full red) at 15 s and has been shrinking for 0.1 s since
  EXPECT_LT(alert->velocidadScale, 0.f);
  EXPECT_NEAR(alert->countScale, 1.298f, 1e-3f);
  EXPECT_NEAR(image->color.g, 0.002f, 1e-3f);
  world.runSeconds(1.f);
  EXPECT_LT(alert->countScale, 1.3f);
  EXPECT_EQ(label->transform().localScale(), icon->transform().localScale());
  EXPECT_EQ(text->color, image->color);
}

TEST_F(AlertPulse, StopTurnsWhiteAndTheNextAlertResumesThePulse) {
  alert->activeAlert();
  world.runSeconds(5.f);
  alert->desactiveAlert();
  const float stoodAt = alert->countScale;
  EXPECT_EQ(image->color, glm::vec4(1.f));
  EXPECT_EQ(text->color, glm::vec4(1.f));
  EXPECT_FALSE(text->enabled());
  world.runSeconds(5.f);
  EXPECT_EQ(alert->countScale, stoodAt);
  alert->activeAlert();
  world.step();
  // The pulse stood near 1.1 after 5 s, so a restart from 1.0 would fail here; the upper bound
  // rules out a jump for the time spent stopped.
  EXPECT_GT(alert->countScale, stoodAt);
  EXPECT_LT(alert->countScale, stoodAt + 0.001f);
}

}  // namespace
}  // namespace asedio::test
