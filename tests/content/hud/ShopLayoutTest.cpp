// The shop and the black market as laid out on a 1280 x 720 window: buttons apart from each other,
// and every label on one line inside its box and its button, measured with the UI font itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "content/hud/BlackMarketHud.h"
#include "content/hud/ShopHud.h"
#include "e2e/MatchWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "render/FontAtlas.h"
#include "render/TextLayout.h"

namespace asedio::test {
namespace {

// Line widths as the UI renderer lays them out: the sum of the glyphs' advances, no kerning.
class Font {
 public:
  // Reads the whole font file into memory. A missing file leaves data_ empty, and the && chain
  // then stops before stb looks for an offset in an empty buffer, so ok_ stays false and the label
  // test skips.
  Font() {
    std::ifstream in(kDefaultFontPath, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ok_ = !data_.empty() && stbtt_InitFont(&info_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
  }
  bool ok() const { return ok_; }
  // Call only after ok() is true, since info_ is not set up otherwise. The scale maps the em
  // square, not the ascent-to-descent height, to pixelSize: with 2048 units per em at 32 px it is
  // 1/64, so an advance of 1024 adds 16 px.
  float width(const std::string& text, int pixelSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixelSize));
    float w = 0.f;
    for (char32_t cp : decodeUtf8(text)) {
      int advance = 0, bearing = 0;
      // A code point the font lacks resolves to glyph 0 and counts with that glyph's advance.
      stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cp), &advance, &bearing);
      w += static_cast<float>(advance) * scale;
    }
    return w;
  }

 private:
  // info_ points into these bytes instead of copying them, so the buffer must stay unchanged for
  // as long as info_ is used.
  std::vector<unsigned char> data_;
  stbtt_fontinfo info_{};
  bool ok_ = false;
};

class ShopLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's match has loaded its scene by now but run no frame; the size is set first so
    // that the step runs with it.
    match_.world.system<UiSystem>().setScreenSize(1280.f, 720.f);
    match_.world.step();
  }
  SceneObject& find(const std::string& name) {
    SceneObject* o = match_.world.findObject(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // The rect is in layout units; the label test multiplies by scaleFactor() where it needs pixels.
  static Rect rectOf(const SceneObject& o) { return o.getComponent<RectTransform>()->worldRect(); }

  MatchWorld match_{1, kScenePueblo};
};

// How far apart two rects are: the larger of the horizontal and vertical gaps (negative: overlap).
float separation(const Rect& a, const Rect& b) {
  // With a over x 0-100 and b over x 120-200, dx is max(20, -200) = 20; if both cover y 0-50, dy
  // is -50 and the result is 20. A clear gap on one axis is enough.
  const float dx = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  const float dy = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(dx, dy);
}

TEST_F(ShopLayoutTest, ShopButtonsStandApartInsideTheScreen) {
  std::vector<std::string> names;
  for (const ShopItem& item : kShopItems) names.push_back(std::string(shop_names::kBotonPrefijo) + item.nombre);
  names.push_back(shop_names::kVideo);
  names.push_back(black_market_names::kBotonTienda);
  names.push_back(shop_names::kSalir);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Rect a = rectOf(find(names[i]));
    EXPECT_GE(a.x, 0.f) << names[i];
    EXPECT_GE(a.y, 0.f) << names[i];
    EXPECT_LE(a.x + a.width, 1280.f) << names[i];
    EXPECT_LE(a.y + a.height, 720.f) << names[i];
    // Separation is symmetric, so starting at i + 1 checks each pair once and never a button
    // against itself.
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_GE(separation(a, rectOf(find(names[j]))), 20.f) << names[i] << " and " << names[j];
    }
  }
}

TEST_F(ShopLayoutTest, TheFlashAndTheMoneyClearTheTitleAndTheItems) {
  const Rect flash = rectOf(find(shop_names::kSinDinero));
  for (const char* other : {"TituloTienda", "TextDineroTienda", "BotonColt", "BotonSten", "BotonThompso"}) {
    // Strictly greater: rects that merely touch have separation 0 and fail.
    EXPECT_GT(separation(flash, rectOf(find(other))), 0.f) << other;
  }
  // The shop's figure starts where the HUD's does, so opening the shop leaves the money in place.
  const Rect hud = rectOf(find("TextDinero"));
  const Rect tienda = rectOf(find("TextDineroTienda"));
  EXPECT_NEAR(tienda.x, hud.x, 1.f);
  // Compares y + height on both sides, so the two boxes may differ in height as long as this edge
  // matches.
  EXPECT_NEAR(tienda.y + tienda.height, hud.y + hud.height, 1.f);
}

TEST_F(ShopLayoutTest, EveryLabelOfTheShopsFitsOnOneLineInsideItsButton) {
  Font font;
  if (!font.ok()) GTEST_SKIP() << "no " << kDefaultFontPath;
  GameManager& game = match_.game();
  int checked = 0;
  for (SceneObject* panel : {game.HudTienda.get(), game.HudTiendaEspecial.get()}) {
    ASSERT_NE(panel, nullptr);
    std::vector<SceneObject*> stack{panel};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      // Children are pushed before the text check below, so labels under an object without text
      // are still reached.
      for (SceneObject* c : o->children()) stack.push_back(c);
      const Text* text = o->getComponent<Text>();
      if (!text || text->text.empty()) continue;
      SCOPED_TRACE(o->name + " \"" + text->text + "\"");
      const RectTransform& rt = *o->getComponent<RectTransform>();
      const float unit = rt.scaleFactor();
      // Glyphs are measured at a whole pixel size: font size 25 at a scale of 1.5 gives 37.5,
      // which lround takes to 38.
      const int pixels = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * unit));
      const Rect box = rt.worldRect();
      EXPECT_LE(font.width(text->text, pixels), box.width * unit) << "wraps or runs out of its box";
      SceneObject* parent = o->parent();
      // Only a direct parent counts as the label's button; other labels get the width check alone.
      if (parent && parent->getComponent<Button>()) {
        const Rect b = rectOf(*parent);
        EXPECT_GE(box.x, b.x);
        EXPECT_LE(box.x + box.width, b.x + b.width);
        EXPECT_GE(box.y, b.y);
        EXPECT_LE(box.y + box.height, b.y + b.height);
      }
      ++checked;
    }
  }
  // Keeps the test from passing on an empty walk: at least 21 labels must have been measured.
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace asedio::test
