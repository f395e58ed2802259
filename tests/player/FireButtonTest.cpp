// The on-screen fire control: "Fire1" is held while a finger is on it and let go when it is hidden.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/FireButton.h"

namespace asedio::test {
namespace {

// Feeds pointer events straight into the fire control and reads the result back as the virtual
// button "Fire1", the way game code would see it. The control has to remember which pointers are
// down, since the button is released only with the last of them. Deactivating the object drops
// both the hold and the registration.
class FireButtonTest : public ::testing::Test {
 protected:
  World world;
  SceneObject* object = nullptr;
  FireButton* button = nullptr;

  void SetUp() override {
    object = &world.createObject("BotonDisparo");
    object->addComponent<RectTransform>();
    object->addComponent<Image>();
    button = &object->addComponent<FireButton>();
  }
  bool fire1() { return world.virtualInput().getButton("Fire1"); }
};

TEST_F(FireButtonTest, HeldFromTheFirstFingerDownToTheLastFingerUp) {
  EXPECT_TRUE(world.virtualInput().buttonExists("Fire1"));
  EXPECT_FALSE(fire1());
  PointerEventData finger;
  button->OnPointerDown(finger);
  EXPECT_TRUE(fire1());
  PointerEventData second;
  // The id must differ from the default one in finger, or both presses would count as the same
  // pointer.
  second.pointerId = 3;
  button->OnPointerDown(second);
  button->OnPointerUp(finger);
  EXPECT_TRUE(fire1()) << "the second finger still holds it";
  button->OnPointerUp(second);
  EXPECT_FALSE(fire1());
  button->OnPointerUp(second);
  EXPECT_FALSE(fire1()) << "a stray release changes nothing";
}

TEST_F(FireButtonTest, HidingTheControlLetsGoAndUnregisters) {
  button->OnPointerDown(PointerEventData{});
  ASSERT_TRUE(fire1());
  // No OnPointerUp is sent, so the hold must end through the deactivation itself.
  object->setActive(false);
  EXPECT_FALSE(fire1());
  EXPECT_FALSE(world.virtualInput().buttonExists("Fire1"));
  object->setActive(true);
  EXPECT_FALSE(fire1()) << "shown again, it starts released";
  button->OnPointerDown(PointerEventData{});
  EXPECT_TRUE(fire1());
}

}  // namespace
}  // namespace asedio::test
