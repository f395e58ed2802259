// The page's safe-area insets (CSS env(safe-area-inset-*): a phone's notch and rounded corners),
// handed to the game's UI in canvas pixels every frame, so the HUD follows a turn of the phone.
#pragma once

namespace asedio {

class World;

void applyPageSafeArea(World& world, int canvasWidth);

}  // namespace asedio
