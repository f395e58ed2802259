// Measuring menu panels as a player sees them: DejaVu Sans advances through stb_truetype.
#include "content/hud/MenuLayoutProbe.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "render/TextLayout.h"

namespace asedio::test {

namespace {

// Flattens a menu's object tree into a list of visible captions and controls with their boxes,
// then looks for captions that would wrap and parts that overlap. collect walks the tree and
// inkBox sizes each caption line by line through inkWidth; layoutFaults judges the finished list.
// The font is loaded once, on first use, and shared by all measurements. If it cannot be loaded,
// inkWidth returns nothing and inkBox falls back to an estimate.
struct Font {
  // The font info keeps a pointer into these bytes, so they must stay unchanged while it is in
  // use.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ok = false;

  Font() {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A missing file leaves the data empty, and the short circuit then keeps stb_truetype from
    // reading it.
    ok = !data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
  }
};

const Font& font() {
  static const Font f;
  return f;
}

// An object counts as inside itself.
bool inside(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// The widest line of a caption, placed in its rect as the alignment says, one font size high.
Rect inkBox(const Text& text, const Rect& rect) {
  float widest = 0.f;
  std::stringstream lines(text.text);
  for (std::string line; std::getline(lines, line);) {
    // Without the font, a rough width: enough to list the words, not to judge a layout by.
    const std::optional<float> w = inkWidth(line, text.fontSize);
    // The estimate for ten characters at size 20 is 0.6 * 20 * 10 = 120.
    widest = std::max(widest, w ? *w : 0.6f * static_cast<float>(text.fontSize) * static_cast<float>(decodeUtf8(line).size()));
  }
  // Centred unless the alignment says otherwise. For a rect at x 100, 200 wide, and a line of 80,
  // left is 160 centred, 100 left-aligned and 220 right-aligned.
  float left = rect.center().x - widest * 0.5f;
  switch (text.alignment) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: left = rect.x; break;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: left = rect.x + rect.width - widest; break;
    default: break;
  }
  const float size = static_cast<float>(text.fontSize);
  return Rect{left, rect.center().y - size * 0.5f, widest, size};
}

void collect(const SceneObject& o, std::vector<SeenPart>& out) {
  // Returning here skips the children too, as nothing under an inactive object is seen.
  if (!o.activeInHierarchy()) return;
  if (const RectTransform* rt = o.getComponent<RectTransform>()) {
    const Rect rect = rt->worldRect();
    if (const Text* text = o.getComponent<Text>(); text && text->enabled() && !text->text.empty()) {
      out.push_back({text->text, inkBox(*text, rect), &o, false});
    }
    // An object with both a caption and a control gives two entries; layoutFaults does not compare
    // them, since they share one object.
    if (const Selectable* s = o.getComponent<Selectable>(); s && s->enabled()) out.push_back({o.name, rect, &o, true});
  }
  for (const SceneObject* child : o.children()) collect(*child, out);
}

}  // namespace

std::optional<float> inkWidth(const std::string& utf8, int fontSize) {
  const Font& f = font();
  if (!f.ok) return std::nullopt;
  const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, static_cast<float>(fontSize));
  float width = 0.f;
  for (char32_t cp : decodeUtf8(utf8)) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f.info, static_cast<int>(cp), &advance, &bearing);
    // Adds up plain advances, without kerning.
    width += static_cast<float>(advance) * scale;
  }
  return width;
}

std::vector<SeenPart> seenParts(const SceneObject& root) {
  std::vector<SeenPart> parts;
  collect(root, parts);
  return parts;
}

Rect canvasRect(const SceneObject& object) { return object.getComponent<RectTransform>()->worldRect(); }

// Strict comparisons let boxes touch: one ending at x 10 does not overlap one starting there.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<std::string> layoutFaults(const SceneObject& root) {
  std::vector<std::string> faults;
  const std::vector<SeenPart> parts = seenParts(root);
  for (const SeenPart& p : parts) {
    if (p.control) continue;
    const Rect rect = canvasRect(*p.object);
    // A line wider than its box wraps at a space: the renderer would draw two lines.
    if (p.box.width > rect.width + 0.5f && p.what.find(' ') != std::string::npos) {
      faults.push_back("\"" + p.what + "\" is wider than its box and would wrap");
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const SeenPart& a = parts[i];
      const SeenPart& b = parts[j];
      // A caption on a control (its own label) is that control's.
      if (inside(a.object, b.object) || inside(b.object, a.object)) continue;
      if (overlaps(a.box, b.box)) faults.push_back("\"" + a.what + "\" overlaps \"" + b.what + "\"");
    }
  }
  return faults;
}

}  // namespace asedio::test
