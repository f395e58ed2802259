// libFuzzer target: any bytes handed to the map-file reader give either a checked layout or one message.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "maps/MapFile.h"

namespace {

// Ends in abort() because libFuzzer records an input as a failure only when the process dies; a
// plain return would let the broken rule pass unnoticed.
[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "map-file fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// States what the rest of the game may rely on once a map is accepted: one of three names, a
// rutaEscenario from 0 to 2, some scenery and windows, and at least two routes.
void checkLayout(const asedio::MapLayout& m) {
  if (m.nombreMapa != "Pueblo" && m.nombreMapa != "Cuartel" && m.nombreMapa != "Cloacas") fail("accepted map name", m.nombreMapa);
  if (m.rutaEscenario < 0 || m.rutaEscenario > 2) fail("accepted rutaEscenario", std::to_string(m.rutaEscenario));
  if (m.scenery.empty() || m.windows.empty() || m.routes.size() < 2) fail("accepted a map missing parts", m.source);
  for (const auto& box : m.scenery) {
    // The sizes are tested as !(x > 0) rather than x <= 0 so that a NaN, for which every
    // comparison is false, is rejected too.
    if (!finite(box.center) || !(box.size.x > 0.f && box.size.y > 0.f && box.size.z > 0.f)) fail("accepted scenery", box.name);
  }
  for (const auto& route : m.routes) {
    if (!route.entrada) fail("accepted a route without its entrance", m.source);
    if (!finite(route.salida.position) || !finite(route.intermedio.position)) fail("accepted a route point", m.source);
  }
  if (!(m.shopZone.size.x > 0.f) || !(m.blackMarketZone.size.x > 0.f)) fail("accepted a zone", m.source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const asedio::MapLoadResult result = asedio::parseMapFile(text, "fuzz.json");
  // Equal truth values mean both or neither: a layout with an empty error gives true == false and
  // passes, while no layout and no error gives false == false and fails.
  if (result.layout.has_value() == !result.error.empty()) fail("a layout and an error together, or neither", result.error);
  if (result.layout) {
    if (result.layout->source != "fuzz.json") fail("layout source", result.layout->source);
    checkLayout(*result.layout);
    return 0;
  }
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test.
  if (result.error.rfind("fuzz.json: ", 0) != 0) fail("message does not name the file", result.error);
  if (result.error.find('\n') != std::string::npos) fail("message spans lines", result.error);
  return 0;
}
