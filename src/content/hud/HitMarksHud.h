// The hit marks' canvas over the blood: the arrow, radiation's glow and the low-health heartbeat.
//
// The arrow at the latest attacker and radiation's edge glow are HitIndicator's, the low-health
// heartbeat's glow, bar and sound LowHealthWarning's. Both components go on the player, next to its PlayerHealth.
#pragma once

#include <memory>

namespace asedio {

class AudioMixerGroup;
class World;
class SceneObject;
class Image;

namespace hit_mark_names {
inline constexpr const char* kCanvas = "HudGolpes";
inline constexpr const char* kPivot = "GiroMarcaGolpe";
inline constexpr const char* kArrow = "MarcaGolpe";
inline constexpr const char* kRadiation = "BrilloRadiacion";
inline constexpr const char* kVignette = "VinetaSalud";
inline constexpr const char* kHeartbeat = "Latido";
}  // namespace hit_mark_names

// `player` carries PlayerHealth; `view` is its camera; `healthBar` the bar's image; the heartbeat
// plays through `effects` (the effects volume's group), straight to the output without it.
void buildHitMarksHud(World& world, SceneObject& player, SceneObject& view, Image& healthBar,
                      std::shared_ptr<AudioMixerGroup> effects);

}  // namespace asedio
