// The sorting orders of a match's canvases, lowest drawn first and hit last. Whatever a panel opens
// over must sit on a lower canvas than the panel, so nothing drawn meanwhile covers it or takes its clicks.
#pragma once

namespace asedio::canvas_order {

// What covers the view itself lies under everything the player reads or taps: the weapon in hand,
// then the mask and the radiation over it, then blood over those.
inline constexpr int kWeapon = -30;        // the weapon in hand, drawn as part of the view
inline constexpr int kOverlays = -20;      // the radiation overlay and the gas mask worn
inline constexpr int kEffects = -10;       // blood at the screen's edges, under the HUD
inline constexpr int kHitMarks = -9;       // where a hit came from, the low-health glow: over the blood
inline constexpr int kTouchControls = -2;  // sticks and touch buttons: every HUD panel covers them
inline constexpr int kPauseButton = -1;    // the pause control, under the HUD's panels
// Money, wave, health, ammunition, key caps, the mask button, the radiation icon: readable over
// every overlay. The crosshair is drawn after every canvas.
inline constexpr int kHud = 0;
inline constexpr int kShops = 10;          // weapon shop and black market
// The game-over text and the results: over the shops, under the pause menu, because the Back key
// opens the pause menu over the results and it must be usable there.
inline constexpr int kResults = 20;
inline constexpr int kPauseMenu = 30;      // opaque; the quit confirmation lives inside it
inline constexpr int kDialogs = 40;        // adverts and service screens the match itself builds
// The providers' own panels (sign-in, adverts) use kProviderPanelSortingOrder, above all of these.

}  // namespace asedio::canvas_order
