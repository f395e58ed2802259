// The blood the hurt player sees: three painted rings of splatter round a clear middle, on the
// damage canvas, for PlayerHealth's imageDaño1..3.
//
// PlayerHealth places each image at every hit, turns it by a random angle, and fades all three
// together: a hit from a known side aims all three past that edge of the screen, one without (or
// radiation) scatters them over bands of the screen. A position is where the blood is thrown: each
// image hangs under a parent that turns it half round and shrinks the move, so the ring slides a
// little away from the position and its near side thickens there while the far side thins. A ring
// turned about its centre looks like another spray of the same blood, so each image turns about its
// centre, sized up to undo its parent's shrinking. Every hit throws blood in from the edges and the
// middle stays clear.
#pragma once

#include <array>

namespace asedio {

class World;
class SceneObject;
class Image;

namespace blood_names {
// The images are "Dano1".."Dano3", each under its parent "Sangre1".."Sangre3".
inline constexpr const char* kImagen = "Dano";
inline constexpr const char* kPadre = "Sangre";
}  // namespace blood_names

// Builds the three images under `damageCanvas` (a canvas laid out at 1280 x 720, the size
// PlayerHealth scatters over) and returns them in order; they catch no pointer.
std::array<Image*, 3> buildBloodOverlay(World& world, SceneObject& damageCanvas);

}  // namespace asedio
