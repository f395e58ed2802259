// Drawing the UI model: images, labels and the crosshair.
#include "render/UiRenderer.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/kit/Crosshair.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "render/ImageQuad.h"

namespace asedio {

namespace {

// Scales canvas corners to screen pixels. The drawing code depends on their order: 0 to 3 runs
// across the rect and 0 to 1 runs up it.
std::array<glm::vec2, 4> screenCorners(const RectTransform& rect) {
  std::array<glm::vec2, 4> corners = rect.worldCorners();
  const float scale = rect.scaleFactor();
  for (auto& c : corners) c *= scale;
  return corners;
}

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures) : textures_(textures) {}

// Images, labels and the crosshair go into one batch between begin and flush, in the UI system's
// draw order, so later graphics cover earlier ones. The private draw methods only add quads and
// need that batch open.
void UiRenderer::draw(World& world, int width, int height) {
  UiSystem& ui = world.system<UiSystem>();
  glEnable(GL_BLEND);
  // Alpha has its own factors so that translucent UI keeps an opaque target opaque: half-opaque
  // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch_.begin(width, height);
  for (Graphic* graphic : ui.graphicsInDrawOrder()) {
    const RectTransform* rect = graphic->rectTransform();
    if (!rect) continue;
    if (auto* image = dynamic_cast<const Image*>(graphic)) {
      drawImage(*image, *rect);
    } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
      drawText(*text, *rect);
    }
  }
  // Added last, so the crosshair lies over the rest of the UI, and before the flush that ends the
  // batch.
  drawCrosshair(world, width, height);
  batch_.flush();
}

// Opens and flushes a batch of its own and sets blending itself, so it belongs outside draw's
// begin and flush. The line sits on a dark strip in the top left corner.
void UiRenderer::drawReadout(const std::string& line, int width, int height) {
  if (!font_.ok() || line.empty()) return;
  const int pixelSize = 16;
  const std::u32string codepoints = decodeUtf8(line);
  // The 12 pixels are the 6 the pen starts in from the left and the same again after the text.
  const float w = font_.measure(codepoints, pixelSize) + 12.f;
  const float top = static_cast<float>(height);
  const float h = font_.metrics(pixelSize).lineHeight + 8.f;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch_.begin(width, height);
  // The white texture is a single texel, so one coordinate serves all four corners.
  const std::array<glm::vec2, 4> none{glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f)};
  batch_.quad({glm::vec2(0.f, top - h), glm::vec2(0.f, top), glm::vec2(w, top), glm::vec2(w, top - h)}, none,
              glm::vec4(0.f, 0.f, 0.f, 0.6f), textures_.white());
  float pen = 6.f;
  const float baseline = top - 4.f - font_.metrics(pixelSize).ascent;
  const GLuint texture = font_.texture(pixelSize);
  for (char32_t cp : codepoints) {
    GlyphQuad g = font_.glyph(cp, pixelSize);
    // A glyph without width, such as a space, adds no quad but still moves the pen.
    if (g.x1 > g.x0) {
      auto at = [&](float x, float y) { return glm::vec2(pen + x, baseline + y); };
      // The t coordinates run against y: the lower edge y0 takes t1 and the upper edge y1 takes
      // t0. Swapping them would turn the letters upside down.
      batch_.quad({at(g.x0, g.y0), at(g.x0, g.y1), at(g.x1, g.y1), at(g.x1, g.y0)},
                  {glm::vec2(g.s0, g.t1), glm::vec2(g.s0, g.t0), glm::vec2(g.s1, g.t0), glm::vec2(g.s1, g.t1)},
                  glm::vec4(1.f), texture, QuadBatch::Mode::Coverage);
    }
    pen += g.advance;
  }
  batch_.flush();
}

void UiRenderer::drawImage(const Image& image, const RectTransform& rect) {
  // A hover tint lifts a control above its own colour; past white there is nothing more to show.
  const glm::vec4 color = glm::clamp(image.displayColor(), glm::vec4(0.f), glm::vec4(1.f));
  if (color.a <= 0.f) return;
  // An image without a sprite becomes a plain coloured rectangle, as the white texture leaves the
  // colour unchanged.
  const Rect uv = image.sprite ? image.sprite->uv : Rect{0.f, 0.f, 1.f, 1.f};
  const GLuint texture = image.sprite ? textures_.get(image.sprite->texture) : textures_.white();
  const std::array<glm::vec2, 4> corners = screenCorners(rect);
  ImageQuad q = imageQuad(corners, uv, image.type, image.fillMethod, image.fillAmount());
  // A sprite's fully transparent margins are left out: the gun and the icons are mostly margin, and
  // every pixel of a quad costs blending even where it adds nothing.
  const glm::vec2 drawn(glm::length(corners[3] - corners[0]), glm::length(corners[1] - corners[0]));
  // Asked with the sprite's whole rectangle and full drawn size, not the filled part, so a moving
  // bar reuses one cached entry. The size sets the margin kept for filtering: 64 texels over 32
  // pixels each way is a ratio of 2, which keeps 6 texels around the shown ones.
  const std::optional<Rect> shown = textures_.shownPart(texture, uv, drawn);
  if (!shown) return;
  // A texture without holes gives back `uv` itself, so its quad needs no cropping.
  if (*shown != uv) {
    const std::optional<ImageQuad> cropped = cropToUv(q, *shown);
    if (!cropped) return;
    q = *cropped;
  }
  batch_.quad(q.corners, q.uvs, color, texture);
}

// Lays the label out in an upright pixel box at the origin, then carries each glyph onto the rect
// along its own two directions, so turned labels keep their letters in line.
void UiRenderer::drawText(const Text& text, const RectTransform& rect) {
  const glm::vec4 color = text.displayColor();
  // Empty and invisible labels leave before the font check, so they never cause the warning below.
  if (color.a <= 0.f || text.text.empty()) return;
  if (!font_.ok()) {
    if (!warnedFont_) std::fputs("asedio: no UI font, labels are not drawn\n", stderr);
    warnedFont_ = true;
    return;
  }
  const std::array<glm::vec2, 4> c = screenCorners(rect);
  const glm::vec2 along = c[3] - c[0];
  const glm::vec2 upward = c[1] - c[0];
  const float widthPx = glm::length(along);
  const float heightPx = glm::length(upward);
  // A label 200 units wide that covers 300 pixels has a unit of 1.5, so font size 20 is drawn at
  // 30 pixels. A rect without width cannot give that ratio and falls back to the canvas scale.
  const float localWidth = rect.rect().width;
  // Pixels per canvas unit as this label is drawn (canvas scale times any object scale).
  const float unit = localWidth > 0.f ? widthPx / localWidth : rect.scaleFactor();
  if (unit <= 0.f) return;
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * unit));
  if (pixelSize < 2) return;
  // Unit directions along and up the label. The fallbacks avoid dividing by zero when the rect is
  // flat one way.
  const glm::vec2 ex = widthPx > 0.f ? along / widthPx : glm::vec2(1.f, 0.f);
  const glm::vec2 ey = heightPx > 0.f ? upward / heightPx : glm::vec2(0.f, 1.f);

  const FontMetrics metrics = font_.metrics(pixelSize);
  const std::u32string codepoints = decodeUtf8(text.text);
  // Wrapping must measure at the same pixel size the glyphs are drawn at, or lines would break and
  // align at the wrong widths.
  auto measure = [&](std::u32string_view run) { return font_.measure(run, pixelSize); };
  const GLuint texture = font_.texture(pixelSize);
  for (const TextLine& line : layoutText(codepoints, Rect{0.f, 0.f, widthPx, heightPx}, text.alignment, metrics, measure)) {
    float pen = line.x;
    for (char32_t cp : line.text) {
      GlyphQuad g = font_.glyph(cp, pixelSize);
      if (g.x1 > g.x0) {
        // The pen and baseline are distances within the label; c[0] is its lower left corner on
        // screen.
        auto at = [&](float x, float y) { return c[0] + ex * (pen + x) + ey * (line.baseline + y); };
        batch_.quad({at(g.x0, g.y0), at(g.x0, g.y1), at(g.x1, g.y1), at(g.x1, g.y0)},
                    {glm::vec2(g.s0, g.t1), glm::vec2(g.s0, g.t0), glm::vec2(g.s1, g.t0), glm::vec2(g.s1, g.t1)}, color,
                    texture, QuadBatch::Mode::Coverage);
      }
      pen += g.advance;
    }
  }
}

// Adds four bars around the screen centre to the batch draw has open.
void UiRenderer::drawCrosshair(World& world, int width, int height) {
  // Looked up again only when the one held has gone (a scene switch).
  if (!crosshair_) crosshair_ = world.findFirst<Crosshair>();
  const Crosshair* crosshair = crosshair_.get();
  if (!crosshair || !crosshair->shown()) return;
  // Sizes are given for a screen 720 high. At 1080 the scale is 1.5, so a size of 20 gives half
  // 15, thickness 3 and gap 4.5, and each arm is 10.5 long.
  const float scale = world.system<UiSystem>().screenSize().y / 720.f;
  const float half = crosshair->size * 0.5f * scale;
  // Never under one pixel, so the bars do not thin away on screens less than 360 high.
  const float thick = std::max(1.f, 2.f * scale);
  const float gap = half * 0.3f;
  const glm::vec2 mid(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  const glm::vec4 color = crosshair->currentColor();
  const std::array<glm::vec2, 4> uv{glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f)};
  auto bar = [&](glm::vec2 min, glm::vec2 max) {
    batch_.quad({min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)}, uv, color, textures_.white());
  };
  // Left, right, lower and upper arm in turn, each running between gap and half from the centre,
  // which stays open to show the target.
  bar(mid + glm::vec2(-half, -thick * 0.5f), mid + glm::vec2(-gap, thick * 0.5f));
  bar(mid + glm::vec2(gap, -thick * 0.5f), mid + glm::vec2(half, thick * 0.5f));
  bar(mid + glm::vec2(-thick * 0.5f, -half), mid + glm::vec2(thick * 0.5f, -gap));
  bar(mid + glm::vec2(-thick * 0.5f, gap), mid + glm::vec2(thick * 0.5f, half));
}

}  // namespace asedio
