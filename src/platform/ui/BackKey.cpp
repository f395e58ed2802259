// Choosing the one panel that answers a Back press, and what its BackAction does.
#include "platform/ui/BackKey.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

namespace {

// Where an object lies in the UI's drawing: its root canvas's place among the canvases drawn (-1
// for none), then the sibling index of each object on the way down from that canvas.
std::vector<int> drawPlace(const SceneObject& object, const std::vector<Canvas*>& canvases) {
  std::vector<int> path;
  const SceneObject* o = &object;
  for (; o->parent(); o = o->parent()) {
    const std::vector<SceneObject*> siblings = o->parent()->children();
    const auto at = std::find(siblings.begin(), siblings.end(), o);
    path.push_back(static_cast<int>(at - siblings.begin()));
  }
  int canvas = -1;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    if (&canvases[i]->object() == o) canvas = static_cast<int>(i);
  }
  path.push_back(canvas);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

void BackAction::onEnable() { world().system<BackKeyRouter>().add(*this); }

void BackAction::onDisable() { world().system<BackKeyRouter>().remove(*this); }

void BackAction::onFrame() {
  if (world().system<BackKeyRouter>().claimant() == this) act();
}

void BackAction::act() {
  if (button) {
    if (button->isInteractable()) button->onClick.invoke();
    return;
  }
  if (onBack) onBack();
}

void BackKeyRouter::inputStep() {
  claimant_ = nullptr;
  claimed_ = false;
  if (!world_.input().getKeyDown(Key::Back)) return;
  if (BackAction* top = topmost()) {
    claimant_ = top;
    claimed_ = true;
  }
}

void BackKeyRouter::add(BackAction& action) {
  remove(action);
  actions_.push_back(Ref<BackAction>(action));
}

void BackKeyRouter::remove(BackAction& action) {
  std::erase_if(actions_, [&](const Ref<BackAction>& a) { return !a || a.get() == &action; });
}

BackAction* BackKeyRouter::topmost() const {
  const std::vector<Canvas*> canvases = world_.system<UiSystem>().canvasesInDrawOrder();
  BackAction* top = nullptr;
  std::vector<int> topPlace;
  // Among equal places (several on one object, or none on a canvas) the one enabled last.
  for (const Ref<BackAction>& a : actions_) {
    BackAction* action = a.get();
    if (!action || !action->isActiveAndEnabled()) continue;
    std::vector<int> place = drawPlace(action->object(), canvases);
    if (!top || !(place < topPlace)) {
      top = action;
      topPlace = std::move(place);
    }
  }
  return top;
}

bool backKeyUnclaimed(World& world) {
  return world.input().getKeyDown(Key::Back) && !world.system<BackKeyRouter>().claimedThisFrame();
}

}  // namespace asedio
