// Reading the page's safe-area insets into the game's UI.
#include "app/web/WebSafeArea.h"

#include <emscripten.h>

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

namespace {

// One side of the page's safe-area element's padding (its `property`), in CSS pixels.
double insetCss(const char* property) {
  // clang-format off
  return EM_ASM_DOUBLE({
    var probe = document.getElementById('safe-area');
    if (!probe) return 0;
    return parseFloat(getComputedStyle(probe)[UTF8ToString($0)]) || 0;
  }, property);
  // clang-format on
}

}  // namespace

void applyPageSafeArea(World& world, int canvasWidth) {
  const double cssWidth = EM_ASM_DOUBLE({ return Module.canvas.clientWidth || 0; });
  const double toCanvas = cssWidth > 0. ? static_cast<double>(canvasWidth) / cssWidth : 1.;
  auto side = [toCanvas](const char* property) { return static_cast<float>(insetCss(property) * toCanvas); };
  world.system<UiSystem>().setSafeInsets(side("paddingLeft"), side("paddingRight"), side("paddingBottom"),
                                         side("paddingTop"));
}

}  // namespace asedio
