// FontAtlas: the UI font (DejaVu Sans) rasterised with stb_truetype into one GL texture per pixel
// size, with the metrics and glyph quads the UI renderer lays text out with.
//
// Sizes are whole pixels; each size is baked once, on first use (above 40 px in steps of 4, above
// 90 in steps of 8, drawn stretched to the size asked for), covering printable ASCII and Latin-1
// (the game's Spanish labels). Other code points draw as '?'. A font file that
// cannot be read leaves the atlas empty (ok() false): labels are then skipped, with one log line.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <epoxy/gl.h>

#include "render/TextLayout.h"

namespace asedio {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One glyph's quad relative to the pen on the baseline (y up), and its texture corners.
struct GlyphQuad {
  float x0, y0, x1, y1;  // left, bottom, right, top
  float s0, t0, s1, t1;  // texture coordinates of the left-top and right-bottom corners
  float advance;
};

class FontAtlas {
 public:
  explicit FontAtlas(const std::filesystem::path& fontFile = kDefaultFontPath);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool ok() const { return !fontData_.empty(); }
  // Metrics for text of `pixelSize` (clamped to 4-160).
  FontMetrics metrics(int pixelSize);
  float measure(std::u32string_view text, int pixelSize);
  GlyphQuad glyph(char32_t codepoint, int pixelSize);
  // The single-channel texture of that size (coverage in red).
  GLuint texture(int pixelSize);

 private:
  struct Baked;
  Baked& baked(int pixelSize);
  // Drawn size over baked size for a request.
  static float stretch(int pixelSize);

  std::vector<unsigned char> fontData_;
  std::map<int, std::unique_ptr<Baked>> sizes_;
};

}  // namespace asedio
