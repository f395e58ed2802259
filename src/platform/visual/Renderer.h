// Renderer: the base of everything drawn for a scene object, and the owner of its material choice.
//
// `sharedMaterial` is what the renderer draws with; copies of a template share it. material() gives
// the object a copy of its own on first access (named "<name> (Instance)") and draws with it from then
// on, so writing through material() — a zombie's texture offset — never shows on another object.
// A renderer copied from one that owns such a copy gets a copy of its own too, never the same one.
// Enabling is the component's own (setEnabled): a disabled renderer or a hidden object is not drawn.
#pragma once

#include <memory>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/visual/Material.h"

namespace asedio {

class Renderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;

  Renderer() = default;
  Renderer(const Renderer& other);

  // This object's own material, copied from sharedMaterial (or a plain white one) on first access.
  Material& material();
  // True once material() has given this renderer a copy of its own that it still draws with.
  bool hasOwnMaterial() const { return own_ && own_ == sharedMaterial; }
  // What the renderer covers in world space; a point at the object's position when unknown.
  virtual Bounds bounds() const;
  // Drawn this frame: enabled on an active object.
  bool isDrawn() const { return isActiveAndEnabled(); }

 private:
  std::shared_ptr<Material> own_;
};

}  // namespace asedio
