// The wave banner and the game-over text stand in the middle of the screen: their words, laid out by
// the renderer's own text layout and measured in its font, centred on the screen's middle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/MatchScene.h"
#include "content/hud/MenuLayoutProbe.h"
#include "e2e/MatchWorld.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "render/TextLayout.h"

namespace asedio::test {
namespace {

TEST(FadingTextCentre, BannerAndGameOverWordsAreCentredOnTheScreen) {
  MatchWorld m(1, kScenePueblo);
  m.world.system<UiSystem>().setScreenSize(1280.f, 720.f);
  m.world.step();
  ASSERT_TRUE(inkWidth("FIN", 56)) << "the UI font is missing";
  for (const char* name : {match_names::kGameOver, match_names::kWaveBanner}) {
    SceneObject* o = m.world.findObject(name, true);
    ASSERT_NE(o, nullptr) << name;
    const Text& text = *o->getComponent<Text>();
    const Rect rect = o->getComponent<RectTransform>()->worldRect();
    const float size = static_cast<float>(text.fontSize);
    const std::vector<TextLine> lines =
        layoutText(decodeUtf8(text.text), rect, text.alignment, FontMetrics{0.76f * size, 1.17f * size},
                   [&](std::u32string_view run) {
                     std::string utf8;
                     for (char32_t cp : run) {
                       // The labels are Latin-1: one or two bytes each.
                       if (cp < 0x80) {
                         utf8 += static_cast<char>(cp);
                       } else {
                         utf8 += static_cast<char>(0xC0 | (cp >> 6));
                         utf8 += static_cast<char>(0x80 | (cp & 0x3F));
                       }
                     }
                     return *inkWidth(utf8, text.fontSize);
                   });
    ASSERT_EQ(lines.size(), 1u) << text.text << " on one line";
    const float middle = lines[0].x + lines[0].width * 0.5f;
    EXPECT_NEAR(middle, 640.f, 2.f) << text.text << " runs from " << lines[0].x << " to " << lines[0].x + lines[0].width;
  }
}

}  // namespace
}  // namespace asedio::test
