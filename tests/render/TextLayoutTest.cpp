// Label layout: UTF-8 decoding, wrapping at spaces and the nine alignments inside a rect.
#include "render/TextLayout.h"

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Every code point 10 units wide keeps expected positions easy to work out by hand.
float fixedWidth(std::u32string_view run) { return 10.f * static_cast<float>(run.size()); }

const FontMetrics kMetrics{8.f, 12.f};

TEST(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
  struct Case {
    std::string utf8;
    std::u32string expected;
  };
  const Case cases[] = {
      {"MUNICION", U"MUNICION"},
      {"Ca\xC3\xB1\xC3\xB3n", U"Ca\u00F1\u00F3n"},      // two-byte letters of the Spanish labels
      {"5\xE2\x82\xAC", U"5\u20AC"},                     // three bytes
      {"a\xFF" "b", U"a\uFFFD" "b"},                     // a byte that starts nothing
      {"x\xC3", U"x\uFFFD"},                             // cut short at the end
      {"\xC3(", U"\uFFFD("},                             // continuation byte missing
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.utf8), c.expected) << c.utf8;
}

TEST(TextLayoutTest, PlacesOneLineByEachOfTheNineAlignments) {
  // A 100 x 40 box at (10, 20): "abcd" is 40 wide, one line 12 high with an 8-unit ascent.
  const Rect box{10.f, 20.f, 100.f, 40.f};
  struct Case {
    TextAnchor anchor;
    float x;
    float baseline;
  };
  const float upper = 60.f - 8.f, middle = 20.f + (40.f + 12.f) / 2.f - 8.f, lower = 20.f + 12.f - 8.f;
  const Case cases[] = {
      {TextAnchor::UpperLeft, 10.f, upper},   {TextAnchor::UpperCenter, 40.f, upper},
      {TextAnchor::UpperRight, 70.f, upper},  {TextAnchor::MiddleLeft, 10.f, middle},
      {TextAnchor::MiddleCenter, 40.f, middle}, {TextAnchor::MiddleRight, 70.f, middle},
      {TextAnchor::LowerLeft, 10.f, lower},   {TextAnchor::LowerCenter, 40.f, lower},
      {TextAnchor::LowerRight, 70.f, lower},
  };
  for (const Case& c : cases) {
    std::vector<TextLine> lines = layoutText(U"abcd", box, c.anchor, kMetrics, fixedWidth);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(lines[0].baseline, c.baseline) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(lines[0].width, 40.f);
  }
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {U"ab cd ef", 50.f, {U"ab cd", U"ef"}},
      {U"ab cd ef", 1000.f, {U"ab cd ef"}},
      // A word wider than the box keeps its own line rather than being cut.
      {U"MERCADONEGRO x", 50.f, {U"MERCADONEGRO", U"x"}},
      {U"MERCADO\nNEGRO", 1000.f, {U"MERCADO", U"NEGRO"}},
      {U"a\n\nb", 1000.f, {U"a", U"", U"b"}},
  };
  for (const Case& c : cases) {
    std::vector<TextLine> lines = layoutText(c.text, Rect{0.f, 0.f, c.width, 100.f}, TextAnchor::UpperLeft, kMetrics,
                                             fixedWidth);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i]);
      // Each line sits one line height below the one before.
      EXPECT_FLOAT_EQ(lines[i].baseline, 100.f - 8.f - 12.f * static_cast<float>(i));
    }
  }
}

TEST(TextLayoutTest, CentresABlockOfSeveralLinesAsAWhole) {
  std::vector<TextLine> lines =
      layoutText(U"MERCADO\nNEGRO", Rect{0.f, 0.f, 200.f, 60.f}, TextAnchor::MiddleCenter, kMetrics, fixedWidth);
  ASSERT_EQ(lines.size(), 2u);
  // Two lines of 12 in a box of 60: the block spans 18 to 42.
  EXPECT_FLOAT_EQ(lines[0].baseline, 42.f - 8.f);
  EXPECT_FLOAT_EQ(lines[1].baseline, 30.f - 8.f);
  EXPECT_FLOAT_EQ(lines[0].x, 65.f);
  EXPECT_FLOAT_EQ(lines[1].x, 75.f);
}

}  // namespace
}  // namespace asedio
