// Rect: an axis-aligned rectangle given by its bottom-left corner and its size (y grows upward).
#pragma once

#include <glm/vec2.hpp>

namespace asedio {

struct Rect {
  float x = 0.f;  // left edge
  float y = 0.f;  // bottom edge
  float width = 0.f;
  float height = 0.f;

  static Rect fromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Width and height both above zero: an element this size can be seen and hit.
  bool hasArea() const { return width > 0.f && height > 0.f; }
  // Left and bottom edges inside, right and top edges outside, so two rects that touch never both
  // claim the point on their shared edge.
  bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace asedio
