// Scene objects: attaching components, showing and hiding, the parent tree and name lookups.
#include "platform/core/SceneObject.h"

#include "platform/core/World.h"

namespace asedio {

// Keeps an object's activity flags and components in step with the tree that its Transform holds.
// setParent and setActive both end in refreshActive, which recomputes activeInHierarchy_ from this
// object downwards and reports each flip to the world. New components enter through attach, which
// registers them and delivers activation either at once or when the build scope closes. Templates
// keep their flags and components, but none of this reaches the world for them.
SceneObject::SceneObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  ++world_->layerChanges_;
}

bool SceneObject::isKeptAcrossLoads() const {
  // Only the root's flag decides, so a child follows its root even if its own flag differs.
  const SceneObject* root = &transform_.root().object();
  return root->keepAcrossLoads_;
}

SceneObject* SceneObject::parent() const {
  return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> out;
  out.reserve(transform_.children().size());
  for (Transform* t : transform_.children()) out.push_back(&t->object());
  return out;
}

bool SceneObject::setParent(SceneObject* newParent, bool keepWorldPose) {
  // A null parent is accepted and makes the object a root.
  if (destroyed_ || (newParent && (newParent->destroyed_ || newParent->isTemplate_ != isTemplate_))) return false;
  if (!transform_.setParent(newParent ? &newParent->transform_ : nullptr, keepWorldPose)) return false;
  // A root counts as having an active parent, so its own flag alone decides.
  refreshActive(newParent ? newParent->activeInHierarchy_ : true);
  return true;
}

// Takes one name per pass: "Panel/Text" looks for "Panel" here, then for "Text" below it. The
// first live match is final, so a later sibling of the same name is not tried when the rest of the
// path fails.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (Transform* child : at->transform_.children()) {
      if (!child->object().destroyed_ && child->object().name == part) {
        next = &child->object();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path never leaves the start, which gives null and not this object.
  return at == this ? nullptr : const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::findDescendant(std::string_view wanted) const {
  for (Transform* child : transform_.children()) {
    SceneObject& o = child->object();
    if (o.destroyed_) continue;
    if (o.name == wanted) return &o;
    if (SceneObject* deeper = o.findDescendant(wanted)) return deeper;
  }
  return nullptr;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  refreshActive(parent() ? parent()->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  bool changed = now != activeInHierarchy_;
  // Stored before delivery, so callbacks that ask already read the new state.
  activeInHierarchy_ = now;
  if (changed && !isTemplate_) {
    if (now) {
      world_->deliverActivation(*this);
    } else {
      world_->deliverDeactivation(*this);
    }
  }
  // Copy first: an onEnable / onDisable may re-parent or create children.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* child : kids) {
    if (!child->object().destroyed_) child->object().refreshActive(now);
  }
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  // The reference stays good after the move below, since only the owning pointer moves.
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  if (isTemplate_) return;
  world_->registerComponent(c);
  if (world_->isBuilding()) {
    // Delivered when the build scope closes, once the builder has set the fields.
    if (!awaitingBuild_) {
      awaitingBuild_ = true;
      world_->builtObjects_.push_back(this);
    }
    return;
  }
  if (activeInHierarchy_) world_->deliverActivation(*this);
}

}  // namespace asedio
