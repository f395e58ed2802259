// Reading and pressing the offline providers' panels as a player would: by their labels and buttons.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace asedio::test {

// The label of that name in the panel, or "" when there is none.
inline std::string panelText(const SceneObject& panel, const std::string& name) {
  SceneObject* o = panel.findDescendant(name);
  Text* text = o ? o->getComponent<Text>() : nullptr;
  return text ? text->text : std::string();
}

// Clicks the button through the UI system, at its centre on the screen, as a pointer would.
inline void pressPanelButton(World& world, const SceneObject& panel, const std::string& name) {
  SceneObject* o = panel.findDescendant(name);
  ASSERT_NE(o, nullptr) << "no " << name;
  RectTransform* rect = o->getComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  const Rect box = rect->worldRect();
  const glm::vec2 centreOnScreen = (box.min() + box.max()) * 0.5f * rect->scaleFactor();
  SceneObject* hit = world.system<UiSystem>().click(centreOnScreen);
  ASSERT_NE(hit, nullptr) << name << " was not under the pointer";
  EXPECT_EQ(hit->getComponentInParent<Button>(), o->getComponent<Button>()) << name << " is covered";
}

}  // namespace asedio::test
