// A shop control: a dark button forwarding its press to IconActiveTienda on the same object.
#include "content/hud/ShopControl.h"

#include "platform/core/SceneObject.h"
#include "match/GameManager.h"
#include "platform/ui/Button.h"
#include "shops/IconActiveTienda.h"

namespace asedio {

Button& makeShopControl(World& world, SceneObject& parent, GameManager& game, const std::string& name,
                        const std::string& caption, glm::vec2 anchor, glm::vec2 size, void (IconActiveTienda::*press)(),
                        const ColorBlock& colors) {
  Button& button = makeButton(world, parent, name, caption, anchor, size, {0.15f, 0.15f, 0.15f, 0.9f}, colors);
  auto& icon = button.object().addComponent<IconActiveTienda>();
  icon.gameManager = &game;
  button.onClick.addListener(bind(Ref<IconActiveTienda>(&icon), press));
  return button;
}

}  // namespace asedio
