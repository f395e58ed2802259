// The Back key goes to the one panel on top: by canvas order and hierarchy, once a press, and a
// bare press is left to whoever asks for an unclaimed one.
#include "platform/input/Input.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UiTestScene.h"

namespace asedio::test {
namespace {

class BackKeyTest : public UiTest {
 protected:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  // A panel whose Back writes its name into the journal.
  BackAction& answering(SceneObject& panel) {
    auto& back = panel.addComponent<BackAction>();
    std::shared_ptr<Journal> j = journal;
    std::string name = panel.name;
    back.onBack = [j, name] { j->push_back(name); };
    return back;
  }

  void pressBack() {
    world.input().pressKey(Key::Back);
    world.step();
    world.input().releaseKey(Key::Back);
    world.step();
  }
};

TEST_F(BackKeyTest, OnlyThePanelOnTopAnswersAcrossCanvasesAndSiblings) {
  SceneObject& high = makeCanvas("high", 10);
  SceneObject& low = makeCanvas("low", 0);
  SceneObject& shop = makeElement("shop", low, {0.f, 0.f}, {100.f, 100.f});
  SceneObject& dialog = makeElement("dialog", high, {0.f, 0.f}, {100.f, 100.f});
  SceneObject& first = makeElement("first", high, {0.f, 0.f}, {100.f, 100.f});
  SceneObject& inner = makeElement("inner", first, {0.f, 0.f}, {10.f, 10.f});
  for (SceneObject* panel : {&inner, &first, &dialog, &shop}) answering(*panel);
  world.createObject("nowhere");
  answering(*world.findObject("nowhere"));

  // Top first: a later sibling's subtree over an earlier one's, a child over its parent, a higher
  // canvas over a lower one, anything on a canvas over what lies on none.
  const char* expected[] = {"inner", "first", "dialog", "shop", "nowhere"};
  for (const char* top : expected) {
    journal->clear();
    pressBack();
    EXPECT_EQ(*journal, Journal{top});
    world.findObject(top)->setActive(false);
  }
  journal->clear();
  pressBack();
  EXPECT_TRUE(journal->empty());
}

TEST_F(BackKeyTest, APanelThePressOpensDoesNotAnswerTheSamePress) {
  SceneObject& canvas = makeCanvas("canvas");
  SceneObject& menu = makeElement("menu", canvas, {0.f, 0.f}, {100.f, 100.f});
  SceneObject& confirm = makeElement("confirm", canvas, {0.f, 0.f}, {100.f, 100.f});
  answering(confirm);
  confirm.setActive(false);
  BackAction& opener = menu.addComponent<BackAction>();
  Ref<SceneObject> shown = &confirm;
  opener.onBack = [shown] { shown->setActive(true); };

  pressBack();
  EXPECT_TRUE(confirm.activeSelf());
  EXPECT_TRUE(journal->empty()) << "the confirmation opened by this press answered it as well";
  pressBack();
  EXPECT_EQ(*journal, Journal{"confirm"});
}

TEST_F(BackKeyTest, AButtonIsPressedOnlyWhileItCouldBeTappedAndThePressIsTakenEitherWay) {
  SceneObject& canvas = makeCanvas("canvas");
  SceneObject& panel = makeElement("panel", canvas, {0.f, 0.f}, {100.f, 100.f});
  Button& close = makeButton("close", panel, {0.f, 0.f}, {20.f, 20.f});
  int closes = 0;
  close.onClick.addListener([&closes] { ++closes; });
  panel.addComponent<BackAction>().button = &close;

  bool unclaimed = false;
  for (bool interactable : {false, true}) {
    close.setInteractable(interactable);
    world.input().pressKey(Key::Back);
    world.step();
    unclaimed = unclaimed || backKeyUnclaimed(world);
    world.input().releaseKey(Key::Back);
    world.step();
  }
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(unclaimed) << "a greyed-out close control still keeps the press from what lies below";

  panel.setActive(false);
  world.input().pressKey(Key::Back);
  world.step();
  EXPECT_TRUE(backKeyUnclaimed(world));
}

}  // namespace
}  // namespace asedio::test
