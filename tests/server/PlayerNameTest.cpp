// Display names: normalised the one way, and every kind of bad name refused with its reason.
#include <gtest/gtest.h>

#include "server/PlayerName.h"

using namespace std::string_literals;

namespace asedio {
namespace {

TEST(PlayerName, NamesAreTrimmedAndTheirInnerSpaceRunsCollapsed) {
  const struct {
    std::string given, kept;
  } cases[] = {
      {"Ana", "Ana"},
      {"  Ana   María\t ", "Ana María"},
      {"Bob \"the\" O'Neil <b>", "Bob \"the\" O'Neil <b>"},  // kept as typed; escaped wherever shown
      {"\xC2\xA0zombi\xE3\x80\x80killer\xC2\xA0", "zombi killer"},  // no-break and ideographic spaces
      {std::string(24, 'x'), std::string(24, 'x')},
      {"ñññññññññññññññññññññññ\xC3\xB1", "ñññññññññññññññññññññññ\xC3\xB1"},  // 24 code points, 48 bytes
  };
  for (const auto& c : cases) {
    const PlayerNameCheck check = normalisePlayerName(c.given);
    ASSERT_TRUE(check.name) << c.given << ": " << check.error;
    EXPECT_EQ(*check.name, c.kept);
  }
}

TEST(PlayerName, BadNamesAreRefusedWithTheirReason) {
  const struct {
    std::string given;
    const char* reason;
  } cases[] = {
      {"", "empty"},
      {" \t\n ", "empty"},
      {std::string(25, 'x'), "longer than 24"},
      {"a\x07" "b", "control"},
      {"a\x7F", "control"},
      {"nul\0in"s, "control"},
      {"right\xE2\x80\xAEto left", "control"},  // U+202E would reverse what follows it
      {"\xFF", "UTF-8"},
      {"cut \xC3", "UTF-8"},
      {"overlong \xC0\xAF", "UTF-8"},
      {"surrogate \xED\xA0\x80", "UTF-8"},
  };
  for (const auto& c : cases) {
    const PlayerNameCheck check = normalisePlayerName(c.given);
    EXPECT_FALSE(check.name) << c.given << " was taken as " << check.name.value_or("");
    EXPECT_NE(check.error.find(c.reason), std::string::npos) << c.given << ": " << check.error;
  }
}

TEST(PlayerName, TheKeyFoldsCaseOfAsciiAndLatinLetters) {
  EXPECT_EQ(playerNameKey("ÉMILE Zola"), playerNameKey("émile zola"));
  EXPECT_NE(playerNameKey("Emile"), playerNameKey("Émile"));
  EXPECT_EQ(playerNameKey("×"), "×") << "the multiplication sign is no letter";
}

}  // namespace
}  // namespace asedio
