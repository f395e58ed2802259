// F3's readout in the game's Spanish: its words and its decimal comma.
#include <gtest/gtest.h>

#include <string>

#include "app/FrameReadout.h"

namespace asedio {
namespace {

// Compares whole readout lines, so rounding, spacing and plurals are pinned together: 16.666 ms
// shows as 16,67, 59.6 fps as 60, and only a count of exactly 1 gives "malla", with 0 taking the
// plural.
TEST(FrameReadout, SaysItInSpanishWithADecimalComma) {
  struct Case {
    double ms;
    double fps;
    int meshes;
    const char* line;
  };
  const Case cases[] = {
      {2.5, 59.6, 123, "2,50 ms por imagen  60 imágenes/s  123 mallas"},
      {16.666, 60.0, 1, "16,67 ms por imagen  60 imágenes/s  1 malla"},
      {0.0, 0.0, 0, "0,00 ms por imagen  0 imágenes/s  0 mallas"},
  };
  for (const Case& c : cases) EXPECT_EQ(frameReadoutLine(c.ms, c.fps, c.meshes), c.line);
}

TEST(FrameReadout, KeepsNoEnglishWord) {
  // Fresh values, with a plural count, so the word search doesn't lean on the table above.
  const std::string line = frameReadoutLine(3.25, 144.0, 800);
  for (const char* english : {"fps", "frame", "mesh", "a frame"}) {
    EXPECT_EQ(line.find(english), std::string::npos) << "\"" << english << "\" in " << line;
  }
}

}  // namespace
}  // namespace asedio
