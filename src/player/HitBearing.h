// Which way a point lies from where the player looks, seen from above.
//
// The hit indicator points there, and the blood of a hit is thrown at that edge of the screen.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace asedio {

class Transform;

// Degrees clockwise from the view's forward to the point, seen from above, in [0, 360): 0 ahead,
// 90 right, 180 behind, 270 left. A point straight above or below the view reads as ahead.
float bearingFromView(const Transform& view, glm::vec3 point);

// The bearing as a direction on the screen (x right, y up): ahead is up and behind is down, as a
// map held in front of the player reads.
glm::vec2 screenDirectionOf(float bearingDegrees);

}  // namespace asedio
