// The shops' controls on the HUD and their panels (TIENDA, the coffin, X): a button whose press goes
// to the match hub through IconActiveTienda, as the rules bind them.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "content/hud/UiBuild.h"

namespace asedio {

class GameManager;
class IconActiveTienda;

Button& makeShopControl(World& world, SceneObject& parent, GameManager& game, const std::string& name,
                        const std::string& caption, glm::vec2 anchor, glm::vec2 size, void (IconActiveTienda::*press)(),
                        const ColorBlock& colors = hudButtonColors());

}  // namespace asedio
