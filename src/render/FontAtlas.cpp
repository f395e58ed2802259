// Baking DejaVu Sans with stb_truetype, one atlas per pixel size.
#include "render/FontAtlas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace asedio {

namespace {

constexpr int kAsciiFirst = 32, kAsciiCount = 95;     // ' ' … '~'
constexpr int kLatinFirst = 160, kLatinCount = 96;    // NBSP … 'ÿ'

// The size actually baked for a request: exact up to 40 px, then in steps, so a label whose scale
// pulses (the radiation alert) reuses a few atlases instead of baking one per frame's size.
int bakedSize(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 160);
  if (pixelSize <= 40) return pixelSize;
  if (pixelSize <= 90) return (pixelSize + 2) / 4 * 4;
  return std::min(160, (pixelSize + 4) / 8 * 8);
}

}  // namespace

struct FontAtlas::Baked {
  GLuint texture = 0;
  int side = 0;
  FontMetrics metrics;
  stbtt_packedchar ascii[kAsciiCount];
  stbtt_packedchar latin[kLatinCount];
};

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) {
  std::ifstream in(fontFile, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "asedio: font %s cannot be read; labels will not show (install fonts-dejavu-core)\n",
                 fontFile.string().c_str());
    return;
  }
  fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, fontData_.data(), stbtt_GetFontOffsetForIndex(fontData_.data(), 0))) {
    std::fprintf(stderr, "asedio: %s is not a TrueType font; labels will not show\n", fontFile.string().c_str());
    fontData_.clear();
  }
}

FontAtlas::~FontAtlas() {
  for (auto& [size, baked] : sizes_) glDeleteTextures(1, &baked->texture);
}

FontAtlas::Baked& FontAtlas::baked(int pixelSize) {
  pixelSize = bakedSize(pixelSize);
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return *it->second;

  auto b = std::make_unique<Baked>();
  // Small sizes are baked oversampled for crisp edges, so their glyphs take four times the room.
  // Start from a side that should hold both ranges (a glyph is about 0.6 of its cell) and grow it until every glyph fits: a glyph that
  // does not fit is left blank, and the accented capitals ("MÚSICA") would silently lose letters.
  const int oversample = pixelSize < 30 ? 2 : 1;
  const int cell = pixelSize * oversample + 2;
  b->side = 256;
  while (b->side < 4096 && b->side * b->side < (kAsciiCount + kLatinCount) * cell * cell * 3 / 5) b->side *= 2;
  std::vector<unsigned char> pixels;
  for (;; b->side *= 2) {
    pixels.assign(static_cast<std::size_t>(b->side) * static_cast<std::size_t>(b->side), 0);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, pixels.data(), b->side, b->side, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, static_cast<unsigned>(oversample), static_cast<unsigned>(oversample));
    const float em = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    const bool ascii = stbtt_PackFontRange(&pack, fontData_.data(), 0, em, kAsciiFirst, kAsciiCount, b->ascii) != 0;
    const bool latin = stbtt_PackFontRange(&pack, fontData_.data(), 0, em, kLatinFirst, kLatinCount, b->latin) != 0;
    stbtt_PackEnd(&pack);
    if ((ascii && latin) || b->side >= 4096) break;
  }

  stbtt_fontinfo info;
  stbtt_InitFont(&info, fontData_.data(), stbtt_GetFontOffsetForIndex(fontData_.data(), 0));
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  b->metrics.ascent = static_cast<float>(ascent) * scale;
  b->metrics.lineHeight = static_cast<float>(ascent - descent + gap) * scale;

  glGenTextures(1, &b->texture);
  glBindTexture(GL_TEXTURE_2D, b->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, b->side, b->side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  Baked& ref = *b;
  sizes_.emplace(pixelSize, std::move(b));
  return ref;
}

float FontAtlas::stretch(int pixelSize) {
  const int clamped = std::clamp(pixelSize, 4, 160);
  return static_cast<float>(clamped) / static_cast<float>(bakedSize(clamped));
}

FontMetrics FontAtlas::metrics(int pixelSize) {
  FontMetrics m = baked(pixelSize).metrics;
  const float k = stretch(pixelSize);
  return {m.ascent * k, m.lineHeight * k};
}

GLuint FontAtlas::texture(int pixelSize) { return baked(pixelSize).texture; }

GlyphQuad FontAtlas::glyph(char32_t cp, int pixelSize) {
  Baked& b = baked(pixelSize);
  const stbtt_packedchar* chars = b.ascii;
  int index = static_cast<int>('?') - kAsciiFirst;
  if (cp >= static_cast<char32_t>(kAsciiFirst) && cp < static_cast<char32_t>(kAsciiFirst + kAsciiCount)) {
    index = static_cast<int>(cp) - kAsciiFirst;
  } else if (cp >= static_cast<char32_t>(kLatinFirst) && cp < static_cast<char32_t>(kLatinFirst + kLatinCount)) {
    chars = b.latin;
    index = static_cast<int>(cp) - kLatinFirst;
  }
  float x = 0.f, y = 0.f;
  stbtt_aligned_quad q;
  stbtt_GetPackedQuad(chars, b.side, b.side, index, &x, &y, &q, 0);
  // stb counts y downward from the baseline; the UI counts it upward.
  const float k = stretch(pixelSize);
  return GlyphQuad{q.x0 * k, -q.y1 * k, q.x1 * k, -q.y0 * k, q.s0, q.t0, q.s1, q.t1, x * k};
}

float FontAtlas::measure(std::u32string_view text, int pixelSize) {
  float width = 0.f;
  for (char32_t cp : text) width += glyph(cp, pixelSize).advance;
  return width;
}

}  // namespace asedio
