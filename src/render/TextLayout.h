// TextLayout: where the lines of a label go inside its rect — word wrapping, line spacing and the
// nine alignments of a Text — worked out without any GL, so it can be checked on its own.
//
// Units are whatever the caller measures in (the renderer uses screen pixels, y up). Lines wrap at
// spaces to fit the rect's width; a word wider than the rect stands on a line of its own and runs
// over; "\n" always breaks. Lines that do not fit the height still come out (labels overflow rather
// than lose words), placed as the vertical alignment says.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace asedio {

// UTF-8 to code points; a malformed byte reads as U+FFFD and decoding goes on.
std::u32string decodeUtf8(std::string_view text);

struct FontMetrics {
  float ascent = 0.f;      // baseline to the top of the tallest letters, > 0
  float lineHeight = 0.f;  // baseline to baseline, > 0
};

struct TextLine {
  std::u32string text;
  float x = 0.f;         // left end of the line
  float baseline = 0.f;  // y of the baseline (y up)
  float width = 0.f;
};

// `measure` gives the advance width of a run of code points.
std::vector<TextLine> layoutText(std::u32string_view text, const Rect& box, TextAnchor alignment,
                                 const FontMetrics& metrics,
                                 const std::function<float(std::u32string_view)>& measure);

}  // namespace asedio
