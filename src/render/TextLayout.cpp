// Wrapping and aligning a label's lines inside its rect.
#include "render/TextLayout.h"

namespace asedio {

// Each pass reads one lead byte, works out how many continuation bytes must follow, and gathers
// their low six bits. A bad lead or a broken sequence advances by a single byte, so the loop
// finishes on every input and later text still decodes.
std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((c >> 6) != 0x2) {
        ok = false;
        break;
      }
      // For the bytes C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives 233, U+00E9.
      cp = (cp << 6) | (c & 0x3F);
    }
    // Only the lead byte is given up: in C3 41 the 41 is read again on the next pass and still
    // comes out as "A".
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

namespace {

// Breaks one paragraph (no "\n") into lines no wider than `width` where spaces allow.
void wrapParagraph(std::u32string_view paragraph, float width,
                   const std::function<float(std::u32string_view)>& measure, std::vector<std::u32string>& lines) {
  std::u32string line;
  std::size_t i = 0;
  bool any = false;
  // "<=" lets an empty paragraph through once, so a blank line between two breaks keeps its
  // height.
  while (i <= paragraph.size()) {
    std::size_t end = paragraph.find(U' ', i);
    if (end == std::u32string_view::npos) end = paragraph.size();
    std::u32string_view word = paragraph.substr(i, end - i);
    std::u32string candidate = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
    // The first word of a line is taken unmeasured, which is how an overlong word gets a line to
    // itself instead of leaving an empty one before it.
    if (!line.empty() && measure(candidate) > width) {
      lines.push_back(line);
      line = std::u32string(word);
    } else {
      line = std::move(candidate);
    }
    any = true;
    i = end + 1;
  }
  if (any) lines.push_back(line);
}

}  // namespace

std::vector<TextLine> layoutText(std::u32string_view text, const Rect& box, TextAnchor alignment,
                                 const FontMetrics& metrics,
                                 const std::function<float(std::u32string_view)>& measure) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find(U'\n', start);
    std::u32string_view paragraph = text.substr(start, nl == std::u32string_view::npos ? nl : nl - start);
    wrapParagraph(paragraph, box.width, measure, lines);
    if (nl == std::u32string_view::npos) break;
    start = nl + 1;
  }

  // Relies on TextAnchor running left to right, then top to bottom: value 5 gives column 2 and row
  // 1, middle right.
  const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const float blockHeight = metrics.lineHeight * static_cast<float>(lines.size());
  // Top of the block, y up.
  float top = box.y + box.height;
  // A 40 high block in a 100 high box at y 0 starts at 70 and ends at 30; one of 140 starts at 120
  // and runs over by 20 at both ends.
  if (row == 1) top = box.y + (box.height + blockHeight) * 0.5f;
  if (row == 2) top = box.y + blockHeight;
  // The tallest letters of the first line touch the top; descenders live in the line spacing.
  const float firstBaseline = top - metrics.ascent;

  std::vector<TextLine> out;
  out.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TextLine line;
    line.width = measure(lines[i]);
    line.x = column == 0 ? box.x : column == 1 ? box.x + (box.width - line.width) * 0.5f : box.x + box.width - line.width;
    line.baseline = firstBaseline - metrics.lineHeight * static_cast<float>(i);
    // Moved out only after the line has been measured, since the move gives up the string.
    line.text = std::move(lines[i]);
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace asedio
