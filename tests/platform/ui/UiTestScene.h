// A small UI scene for tests: a world, its UI system, canvases and elements placed by hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace asedio::test {

using Journal = std::vector<std::string>;

// Hears every pointer event and writes "label:event" lines into a shared journal.
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public DragHandler,
                     public PointerClickHandler {
 public:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::string label = "probe";
  std::vector<PointerEventData> events;

  void OnPointerDown(const PointerEventData& d) override { note("down", d); }
  void OnPointerUp(const PointerEventData& d) override { note("up", d); }
  void OnDrag(const PointerEventData& d) override { note("drag", d); }
  void OnPointerClick(const PointerEventData& d) override { note("click", d); }

 private:
  void note(const char* what, const PointerEventData& d) {
    journal->push_back(label + ":" + what);
    events.push_back(d);
  }
};

class UiTest : public ::testing::Test {
 protected:
  World world;
  UiSystem& ui = world.system<UiSystem>();

  // A canvas with no scaler: one canvas unit is one pixel.
  SceneObject& makeCanvas(const std::string& name, int sortingOrder = 0) {
    SceneObject& o = world.createObject(name);
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
  }

  // An element whose bottom-left corner sits at `at` (canvas units) in its parent, `size` big.
  SceneObject& makeElement(const std::string& name, SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    SceneObject& o = world.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.f);
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
  }

  Image& makeImage(const std::string& name, SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    return makeElement(name, parent, at, size).addComponent<Image>();
  }

  Button& makeButton(const std::string& name, SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    SceneObject& o = makeElement(name, parent, at, size);
    o.addComponent<Image>();
    return o.addComponent<Button>();
  }

  PointerProbe& probe(SceneObject& o, const std::string& label, std::shared_ptr<Journal> journal) {
    auto& p = o.addComponent<PointerProbe>();
    p.label = label;
    p.journal = std::move(journal);
    return p;
  }

  std::string hitName(glm::vec2 screenPoint) const {
    Graphic* g = ui.hitTest(screenPoint);
    return g ? g->object().name : "";
  }
};

}  // namespace asedio::test
