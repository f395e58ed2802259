// SceneObject: a named, tagged, layered thing in a scene, with a transform and components.
//
// Objects live in the world's loaded scene, among the objects kept across loads, or in a template
// (kept outside every scene, never ticked, copied by World::instantiate). The world owns every
// object; hold one through Ref<SceneObject>. Removal goes through World::destroy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace asedio {

class World;

class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  // Physics layer, 0-31; names live in the world's layer table. A change is counted by the world
  // (World::layerChanges), so what caches objects by layer knows to look again.
  int layer() const { return layer_; }
  void setLayer(int layer);

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool compareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object and everything under it; components hear onEnable / onDisable.
  void setActive(bool active);

  bool isTemplate() const { return isTemplate_; }
  bool isKeptAcrossLoads() const;
  bool isDestroyed() const { return destroyed_; }

  SceneObject* parent() const;
  // Re-parents under another object of the same kind (scene or template); false when refused.
  bool setParent(SceneObject* parent, bool keepWorldPose = true);
  std::vector<SceneObject*> children() const;
  // A child by name, or a path of names ("Canvas/Panel/Text") through children.
  SceneObject* findChild(std::string_view path) const;
  // The first object of that name anywhere below this one (depth first).
  SceneObject* findDescendant(std::string_view name) const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
      component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      };
    }
    attach(std::move(component));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Self first, then children depth first; inactive objects are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->object().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // Self first, then the nearest ancestor that has one.
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent()) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->object().collectInChildren(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> component);
  void refreshActive(bool parentActive);

  World* world_;
  int layer_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_ = false;
  bool destroyed_ = false;
  bool keepAcrossLoads_ = false;
  // Created inside a build scope that has not closed yet: its components wait for onCreate.
  bool awaitingBuild_ = false;
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return object_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return object_->getComponentInParent<T>();
}

// Shows or hides an object a scene may have left unwired: a missing one is passed over.
inline void show(const Ref<SceneObject>& object, bool visible) {
  if (object) object->setActive(visible);
}

}  // namespace asedio
