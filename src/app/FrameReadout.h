// The line F3 shows over the window: the time a frame takes, the frames a second and the meshes
// drawn, in the words of the rest of the game.
#pragma once

#include <string>

namespace asedio {

// "2,50 ms por imagen  60 imágenes/s  123 mallas": a decimal comma, as Spanish writes numbers.
std::string frameReadoutLine(double msPerFrame, double framesPerSecond, int meshes);

}  // namespace asedio
