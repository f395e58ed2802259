// Material: how a renderer colours its surface — a procedural texture by name, a tint, and the part of
// the texture shown (offset and scale in texture units, 1 being the texture's full width or height).
//
// Materials are shared (shared_ptr) between every renderer that uses them, as a template's copies do;
// a renderer's material() makes the per-object copy that game code may change freely.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace asedio {

class SceneObject;

// The part of a material's shown cell an object's state picks, as (u, v, width, height) in cell units;
// for picture sheets whose frame follows what the object is doing.
using SheetFrame = glm::vec4 (*)(const SceneObject& drawn);

struct Material {
  std::string name;
  // Id of a texture the content code draws (e.g. "zombi_normal"); empty: the colour alone.
  std::string textureName;
  glm::vec4 color{1.f};                  // linear RGBA tint, 0-1
  glm::vec2 mainTextureOffset{0.f};      // lower-left corner of the shown part, texture units
  glm::vec2 mainTextureScale{1.f};       // size of the shown part, texture units
  // How the surface is drawn, told by whoever makes it so the renderer needs no game knowledge:
  bool billboard = false;              // turned about Y to face the camera, unlit (a picture standing up)
  bool worldUv = false;                // tiled in world units, one tile every 2 m (scenery of any size)
  SheetFrame sheetFrame = nullptr;     // narrows the shown cell to a frame; null shows it whole

  static std::shared_ptr<Material> create(std::string name, std::string textureName = {},
                                          glm::vec4 color = glm::vec4(1.f)) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->textureName = std::move(textureName);
    m->color = color;
    return m;
  }
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace asedio
