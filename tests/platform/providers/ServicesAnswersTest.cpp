// Text from the games server made safe to draw, and display names tidied before they are sent.
#include "platform/providers/ServicesAnswers.h"

#include <gtest/gtest.h>

namespace asedio::test {
namespace {

TEST(ServicesAnswers, ShownTextReplacesControlsAndCutsOnACharactersEdge) {
  struct Case {
    std::string in;
    std::size_t most;
    const char* out;
  };
  const std::vector<Case> cases = {
      {"Marta", 48, "Marta"},
      {"a\x1b[2Jb\n", 48, "a?[2Jb?"},
      {"abcdefgh", 4, "abcd..."},
      {"ññññ", 3, "ñ..."},  // two bytes each: the cut does not split the second
      {std::string("x\0y", 3), 48, "x?y"},
  };
  for (const Case& c : cases) EXPECT_EQ(shownText(c.in, c.most), c.out) << c.in;
}

TEST(ServicesAnswers, DisplayNamesAreTrimmedWithInnerSpacesMadeOneAndControlsRefused) {
  struct Case {
    const char* in;
    const char* out;
  };
  const std::vector<Case> cases = {
      {"Ana", "Ana"}, {"  Ana  ", "Ana"}, {"Ana   de  Luz", "Ana de Luz"}, {"   ", ""}, {"A\tB", ""}, {"A\x7f", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tidyDisplayName(c.in), c.out) << c.in;
}

TEST(ServicesAnswers, AFailureSaysTheServersErrorOrItsStatusOrWhyThereWasNoAnswer) {
  EXPECT_EQ(failureOf(HttpResponse{429, R"({"error": "too many"})", {}, 5}), "too many");
  EXPECT_EQ(failureOf(HttpResponse{500, "<html>oops</html>", {}, 0}), "el servidor respondió 500");
  EXPECT_EQ(failureOf(HttpResponse{0, {}, "Connection refused", 0}), "Connection refused");
  EXPECT_EQ(failureOf(HttpResponse{0, {}, {}, 0}), "sin respuesta del servidor");
}

}  // namespace
}  // namespace asedio::test
