// Building a key cap: the painted key and its letter.
#include "content/hud/KeyCap.h"

#include <cmath>
#include <memory>

#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace asedio {

Image& makeKeyCap(World& world, SceneObject& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                  glm::vec2 position, float size) {
  Image& cap = makeImage(world, parent, name, anchor, position, {size, size});
  cap.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  cap.sprite = namedSprite("tecla");
  cap.raycastTarget = false;
  // The letter sits on the key's top face, which the picture paints a little above its middle.
  Text& letra = makeLabel(world, cap.object(), name + "Letra", key, {0.5f, 0.5f}, {0.f, size * 0.04f},
                          static_cast<int>(std::lround(size * 0.55f)), {0.1f, 0.1f, 0.12f, 1.f});
  auto* rect = letra.getComponent<RectTransform>();
  rect->pivot = glm::vec2(0.5f);
  rect->sizeDelta = {size, size};
  letra.alignment = TextAnchor::MiddleCenter;
  return cap;
}

}  // namespace asedio
