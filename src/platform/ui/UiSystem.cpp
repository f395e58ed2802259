// UiSystem: the screen, the registered canvases, draw order and the hit test.
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"

namespace asedio {
namespace {

// The frame an object's own rect has, if it has one; what its children are laid out in.
struct Placed {
  bool hasRect = false;
  UiFrame own;
  UiFrame forChildren;
};

// A disabled canvas below the root hides its whole subtree.
bool hiddenByNestedCanvas(const SceneObject& o) {
  // Looks at the canvas's own flag only. The root canvas is exempt, since canvasesInDrawOrder has
  // already filtered it.
  const Canvas* c = o.getComponent<Canvas>();
  return c && !c->enabled();
}

// The canvas object takes the root frame in place of its rect's own layout. Below an object
// without a rect, children are laid out in the root frame, not in the nearest ancestor's rect.
Placed place(const SceneObject& o, const UiFrame& parent, const UiFrame& root, bool isRoot) {
  Placed p;
  p.forChildren = root;
  if (const RectTransform* rt = o.getComponent<RectTransform>()) {
    p.hasRect = true;
    p.own = isRoot ? root : rt->frameIn(parent);
    p.forChildren = p.own;
  }
  return p;
}

// Children are visited last-first so the first graphic found is the one drawn on top.
Graphic* topmostIn(const SceneObject& o, const UiFrame& parent, const UiFrame& root, bool isRoot,
                   glm::vec2 canvasPoint) {
  if (!o.activeInHierarchy() || (!isRoot && hiddenByNestedCanvas(o))) return nullptr;
  const Placed p = place(o, parent, root, isRoot);
  const std::vector<SceneObject*> children = o.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Graphic* g = topmostIn(**it, p.forChildren, root, false, canvasPoint)) return g;
  }
  // Tested only after the children: a child that sticks out of its parent's rect can still be hit,
  // as nothing is clipped.
  if (!p.hasRect || !p.own.containsCanvasPoint(canvasPoint)) return nullptr;
  for (Graphic* g : o.getComponents<Graphic>()) {
    if (g->enabled() && g->raycastTarget) return g;
  }
  return nullptr;
}

// Parent first, then children in order, which puts later siblings on top. topmostIn searches
// children in the reverse order and must stay in step with this, or clicks would land on something
// other than what is seen. An object without area draws nothing, yet its children are still
// visited.
void collectDrawn(const SceneObject& o, const UiFrame& parent, const UiFrame& root, bool isRoot,
                  std::vector<Graphic*>& out) {
  if (!o.activeInHierarchy() || (!isRoot && hiddenByNestedCanvas(o))) return;
  const Placed p = place(o, parent, root, isRoot);
  if (p.hasRect && p.own.hasArea()) {
    for (Graphic* g : o.getComponents<Graphic>()) {
      if (g->enabled()) out.push_back(g);
    }
  }
  for (SceneObject* child : o.children()) collectDrawn(*child, p.forChildren, root, false, out);
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}
// Defined here, where UiPointer.h makes Pointer a complete type; destroying the unique_ptrs in
// pointers_ needs that.
UiSystem::~UiSystem() = default;

void UiSystem::setSafeInsets(float left, float right, float bottom, float top) {
  auto side = [](float v) { return std::isfinite(v) && v > 0.f ? v : 0.f; };
  const glm::vec4 insets(side(left), side(right), side(bottom), side(top));
  // Compared after cleaning, so -5 on a side already at 0 is no change and adds no journal entry.
  if (insets != safeInsets_) {
    JournalEntry entry = JournalEntry::at(JournalKind::SafeInsets, 0, insets.x, insets.y);
    entry.z = insets.z;
    entry.w = insets.w;
    world_.inputJournal().add(std::move(entry));
  }
  safeInsets_ = insets;
}

void UiSystem::setScreenSize(float width, float height) {
  // Written as a negated "is valid" test so that NaN, which fails every comparison, is refused as
  // well.
  if (!(width > 0.f && height > 0.f && std::isfinite(width) && std::isfinite(height))) {
    world_.log().error("UI screen size " + std::to_string(width) + "x" + std::to_string(height) +
                       " refused: both sides must be positive pixel counts; keeping " +
                       std::to_string(screenSize_.x) + "x" + std::to_string(screenSize_.y));
    return;
  }
  if (glm::vec2(width, height) != screenSize_) {
    world_.inputJournal().add(JournalEntry::at(JournalKind::ScreenSize, 0, width, height));
  }
  screenSize_ = {width, height};
}

void UiSystem::addCanvas(Canvas& canvas) {
  // Adding a canvas again leaves a single entry with a new, higher order, which puts it on top of
  // others with the same sortingOrder.
  removeCanvas(canvas);
  canvases_.push_back({Ref<Canvas>(canvas), nextCanvasOrder_++});
}

void UiSystem::removeCanvas(Canvas& canvas) {
  // Also drops entries whose canvas no longer exists.
  std::erase_if(canvases_, [&](const CanvasEntry& e) { return !e.canvas || e.canvas.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
  std::vector<const CanvasEntry*> roots;
  for (const CanvasEntry& e : canvases_) {
    const Canvas* c = e.canvas.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(&e);
  }
  // Each entry's order number is unique, so no two compare equal and the unstable std::sort still
  // gives a fixed result: sortingOrder/order pairs 0/3, 0/1, -1/2 come out as -1/2, 0/1, 0/3.
  std::sort(roots.begin(), roots.end(), [](const CanvasEntry* a, const CanvasEntry* b) {
    if (a->canvas->sortingOrder != b->canvas->sortingOrder) return a->canvas->sortingOrder < b->canvas->sortingOrder;
    return a->order < b->order;
  });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (const CanvasEntry* e : roots) out.push_back(e->canvas.get());
  return out;
}

std::vector<Graphic*> UiSystem::graphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  for (Canvas* c : canvasesInDrawOrder()) {
    const UiFrame root = c->rootFrame();
    collectDrawn(c->object(), root, root, true, out);
  }
  return out;
}

Graphic* UiSystem::hitTest(glm::vec2 screenPoint) const {
  const std::vector<Canvas*> canvases = canvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& c = **it;
    const UiFrame root = c.rootFrame();
    // Canvases are tried front to back, and each converts the screen point itself because scale
    // factors may differ between them.
    if (Graphic* g = topmostIn(c.object(), root, root, true, c.screenToCanvas(screenPoint))) return g;
  }
  return nullptr;
}

bool UiSystem::isPointerDown(int pointerId) const {
  // A pointer with no entry, or one marked gone, counts as not down.
  const Pointer* p = findPointer(pointerId);
  return p && p->down;
}

bool UiSystem::isHovered(const SceneObject& object) const {
  for (const auto& p : pointers_) {
    if (p->gone) continue;
    // The chain holds ancestors too, so a panel counts as hovered while the pointer is over one of
    // its children.
    for (const Ref<SceneObject>& h : p->hovered) {
      if (h.get() == &object) return true;
    }
  }
  return false;
}

bool UiSystem::isPressed(const SceneObject& object) const {
  for (const auto& p : pointers_) {
    // The press target survives leaving the object, so the answer turns false when a held pointer
    // slides off and true again when it comes back.
    if (p->gone || !p->down || p->pressTarget.get() != &object) continue;
    for (const Ref<SceneObject>& h : p->hovered) {
      if (h.get() == &object) return true;
    }
  }
  return false;
}

}  // namespace asedio
