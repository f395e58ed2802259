// Map files with numbers at and beyond what JSON readers hold: refused with a message, never a crash.
//
// Nor is a number ever read as some other one (2^64 - 1 taken for -1).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "maps/MapFile.h"

namespace asedio {
namespace {

// The shipped barracks map with one field's value written out as `literal`, exactly as typed.
std::string cuartelWith(const char* field, const std::string& literal) {
  std::ifstream in(mapFileFor("Cuartel"));
  nlohmann::json j = nlohmann::json::parse(in);
  if (std::string(field) == "director.fasesParaEspecial") {
    j["director"]["fasesParaEspecial"] = 424242;
  } else {
    j[field] = 424242;
  }
  std::string text = j.dump();
  text.replace(text.find("424242"), 6, literal);
  return text;
}

struct ExtremeNumber {
  const char* what;
  const char* field;
  std::string literal;
  const char* message;  // the whole message after "cuartel.json: "
};

TEST(MapFileExtremeNumbers, AreRefusedWithAMessage) {
  const ExtremeNumber cases[] = {
      {"four hundred digits", "rutaEscenario", "1" + std::string(400, '0'), "not valid JSON (a number too large to read)"},
      {"beyond double", "rutaEscenario", "1e999", "not valid JSON (a number too large to read)"},
      {"below double", "rutaEscenario", "-1e999", "not valid JSON (a number too large to read)"},
      {"2^64 - 1, which wraps to -1", "director.fasesParaEspecial", "18446744073709551615",
       "director.fasesParaEspecial: expected a whole number from -1 to 1000"},
      {"2^63", "director.fasesParaEspecial", "9223372036854775808",
       "director.fasesParaEspecial: expected a whole number from -1 to 1000"},
      {"-2^63", "rutaEscenario", "-9223372036854775808", "rutaEscenario: expected a whole number from 0 to 2"},
  };
  for (const ExtremeNumber& c : cases) {
    MapLoadResult r;
    ASSERT_NO_THROW(r = parseMapFile(cuartelWith(c.field, c.literal), "cuartel.json")) << c.what;
    EXPECT_FALSE(r.layout) << c.what;
    EXPECT_EQ(r.error, std::string("cuartel.json: ") + c.message) << c.what;
  }
}

TEST(MapFileExtremeNumbers, TheLargestAllowedValuesStillLoad) {
  MapLoadResult r = parseMapFile(cuartelWith("director.fasesParaEspecial", "1000"), "cuartel.json");
  ASSERT_TRUE(r.layout) << r.error;
  EXPECT_EQ(r.layout->director.fasesParaEspecial, 1000);
  r = parseMapFile(cuartelWith("director.fasesParaEspecial", "-1"), "cuartel.json");
  ASSERT_TRUE(r.layout) << r.error;
  EXPECT_EQ(r.layout->director.fasesParaEspecial, -1);
}

}  // namespace
}  // namespace asedio
