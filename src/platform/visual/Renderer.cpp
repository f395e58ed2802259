// Renderers: the per-object material copy.
#include "platform/visual/Renderer.h"

#include "platform/core/SceneObject.h"

namespace asedio {

Renderer::Renderer(const Renderer& other) : Component(other), sharedMaterial(other.sharedMaterial) {
  // Otherwise own_ stays null and the new renderer goes on sharing the source's material.
  if (other.hasOwnMaterial()) {
    own_ = std::make_shared<Material>(*other.own_);
    sharedMaterial = own_;
  }
}

Material& Renderer::material() {
  if (!hasOwnMaterial()) {
    own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : Material::create("Default");
    own_->name += " (Instance)";
    // This makes hasOwnMaterial() true, so later calls return the same copy; assigning another
    // sharedMaterial makes the next call copy that one.
    sharedMaterial = own_;
  }
  return *own_;
}

Bounds Renderer::bounds() const { return {transform().position(), glm::vec3(0.f)}; }

}  // namespace asedio
