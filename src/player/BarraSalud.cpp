// BarraSalud: picks the health bar's sprite for a health value.
#include "player/BarraSalud.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace asedio {

namespace {
// The bar starts full; full health is 10 unless the shop's refill says otherwise.
constexpr int kFullBar = 10;
}  // namespace

void BarraSalud::onCreate() {
  image = getComponent<Image>();
  InicializaSalud();
}

void BarraSalud::InicializaSalud() { actualizaSalud(kFullBar); }

void BarraSalud::actualizaSalud(int salud) {
  if (!image) return;
  if (spritesSalud.empty()) {
    // Nothing to show: an image without a sprite would draw a solid block instead.
    image->sprite.reset();
    image->setEnabled(false);
    return;
  }
  const int last = static_cast<int>(spritesSalud.size()) - 1;
  const int shown = std::clamp(salud, 0, last);
  image->sprite = spritesSalud[static_cast<std::size_t>(shown)];
  image->setEnabled(true);
}

}  // namespace asedio
