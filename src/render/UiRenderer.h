// UiRenderer: every canvas of the UI model drawn over the 3D view — images (sprites, colour blocks,
// filled bars), labels in DejaVu Sans, and the crosshair — in the UI system's draw order.
//
// What shows follows the model alone: hidden objects and disabled components are not in the draw
// list, a graphic's colour is its own colour times its selectable's state tint (so buttons grey out
// when not interactable), and alpha fades (banners, game over) come through the colour.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/kit/Crosshair.h"
#include "render/FontAtlas.h"
#include "render/QuadBatch.h"
#include "render/TextureCache.h"

namespace asedio {

class World;
class Image;
class Text;
class RectTransform;

class UiRenderer {
 public:
  explicit UiRenderer(TextureCache& textures);

  // Draws into the bound framebuffer of `width` x `height` pixels. Expects depth testing off.
  void draw(World& world, int width, int height);
  // A line of white text on a dark strip in the top-left corner (the frame-time readout).
  void drawReadout(const std::string& line, int width, int height);

 private:
  void drawImage(const Image& image, const RectTransform& rect);
  void drawText(const Text& text, const RectTransform& rect);
  void drawCrosshair(World& world, int width, int height);

  TextureCache& textures_;
  FontAtlas font_;
  QuadBatch batch_;
  bool warnedFont_ = false;
  Ref<Crosshair> crosshair_;
};

}  // namespace asedio
