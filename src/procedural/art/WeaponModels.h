// The weapons' models at rest and without hands, for pictures other than the HUD frames.
#pragma once

#include <string>

#include "procedural/art/GunModel.h"

namespace asedio {

// The model of a weapon record's name ("GunB", "MiniGun", …) in its own space; empty for any other name.
Model weaponModel(const std::string& name);

}  // namespace asedio
