// The blood the hurt player sees: three painted rings of splatter round a clear middle, on the
// damage canvas, for PlayerHealth's imageDaño1..3.
//
// PlayerHealth scatters each image over a band of the screen at every hit (the left quarter, the
// next twelfth, the rest; 50 units in from the edges, anywhere in height) and turns it by a random
// angle, and fades all three together. A ring turned about its centre looks like another spray of
// the same blood, so each image turns about its centre; and each hangs under a parent that shrinks
// its scatter to a small wobble round the middle of the view, while the image itself is sized up to
// match. So every hit throws blood in from the edges and corners and the middle stays clear.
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
