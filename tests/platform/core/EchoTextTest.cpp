// Echoing outside text: quoted, cut to a readable length, nothing that drives a terminal.
#include "platform/core/EchoText.h"

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Pins down the exact text that quotedText and tamed return for outside input. The first adds
// quotes, escapes control and malformed bytes, and cuts at a limit; the second adds no quotes and
// shortens single overlong words.
TEST(EchoText, QuotesAndEscapesWhatCouldDriveATerminal) {
  struct Case {
    std::string text;
    std::string echoed;
  };
  const Case cases[] = {
      {"pueblo.json", "\"pueblo.json\""},
      {"", "\"\""},
      {"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
      {"\x1b[31mred", "\"\\x1B[31mred\""},
      {std::string("nul\0byte", 8), "\"nul\\x00byte\""},
      {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
      {"Política Música Sí", "\"Política Música Sí\""},  // well-formed UTF-8 stays as it is
      {"bad \xC3(", "\"bad \\xC3(\""},                    // a broken sequence does not
      {"\x7f", "\"\\x7F\""},
  };
  for (const Case& c : cases) EXPECT_EQ(quotedText(c.text), c.echoed) << c.text;
}

TEST(EchoText, CutsLongTextAndSaysHowLongItWas) {
  EXPECT_EQ(quotedText(std::string(10'000'000, 'x')), "\"" + std::string(80, 'x') + "\"… (10000000 bytes)");
  // The limit counts characters while the note counts bytes: the kept "ñan" is three characters in
  // four bytes, and the whole word takes seven.
  EXPECT_EQ(quotedText("ñandú", 3), "\"ñan\"… (7 bytes)") << "cut between characters, not inside one";
  EXPECT_EQ(quotedText(std::string(80, 'y')), "\"" + std::string(80, 'y') + "\"");
}

TEST(EchoText, TamesALibraryMessageWordByWord) {
  // The dashes belong to the word, so 2 + 78 characters make up the 80 that are kept.
  EXPECT_EQ(tamed("The following argument was not expected: --" + std::string(500, 'z')),
            "The following argument was not expected: --" + std::string(78, 'z') + "…");
  EXPECT_EQ(tamed("bad value \x1b]0;owned\x07 here"), "bad value \\x1B]0;owned\\x07 here");
}

}  // namespace
}  // namespace asedio
