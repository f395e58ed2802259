// The physics layers and tags the game's scenes use, named once for every world.
#pragma once

#include <glm/glm.hpp>

namespace asedio {

class World;
class SceneObject;

namespace layers {
inline constexpr int kEscenario = 8;   // scenery that stops shots
inline constexpr int kHeadZombi = 9;   // a zombie's head collider
inline constexpr int kBodyZombi = 10;  // a zombie's body collider
inline constexpr int kPlayer = 11;     // the player's capsule
inline constexpr int kZombi = 12;      // a zombie's own capsule and attack volume
inline constexpr int kTriggers = 13;   // windows, shop zones and other volumes
inline constexpr int kEffects = 14;    // coins, fireballs and effects
inline constexpr int kAtaque = 15;     // a zombie's attack volume: touches the player only
inline constexpr int kBarrera = 16;    // the walls only the player meets: window gaps, high openings
}  // namespace layers

// Makes `layer` touch the player's capsule and nothing else (attack volumes, shop zones).
void touchesOnlyThePlayer(World& world, int layer);

// A trigger volume on a layer that touches the player alone: the shops' access zones, so a zombie
// walking through never shows or hides the player's access control.
SceneObject& makePlayerZone(World& world, const char* name, int layer, glm::vec3 center, glm::vec3 size);

// Names the layers above in the world's layer table and sets which of them touch (idempotent).
void nameGameLayers(World& world);

}  // namespace asedio
