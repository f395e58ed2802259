// The stand-in picture for a texture name nobody paints: a magenta and grey checkerboard, loud
// enough that a missing picture is noticed, plain enough that the scene still reads.
#pragma once

#include <memory>

#include "procedural/art/Picture.h"

namespace asedio {

// [Limit: size >= 2, cells >= 1] Square, `cells` squares along each side.
std::shared_ptr<const Picture> checkerboardPicture(int size = 64, int cells = 8);

}  // namespace asedio
