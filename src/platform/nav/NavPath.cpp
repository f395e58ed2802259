// Length of a navigation path.
#include "platform/nav/NavPath.h"

namespace asedio {

float NavPath::length() const {
  float total = 0.f;
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace asedio
