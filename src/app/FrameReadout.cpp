// Writing F3's readout line.
#include "app/FrameReadout.h"

#include <algorithm>
#include <cstdio>

namespace asedio {

// Writes the milliseconds apart from the rest so that only their decimal point becomes a comma,
// 2.5 giving "2,50", and uses the singular "malla" for exactly one mesh.
std::string frameReadoutLine(double msPerFrame, double framesPerSecond, int meshes) {
  char ms[32];
  std::snprintf(ms, sizeof ms, "%.2f", msPerFrame);
  std::string milisegundos = ms;
  std::replace(milisegundos.begin(), milisegundos.end(), '.', ',');
  char line[128];
  std::snprintf(line, sizeof line, "%s ms por imagen  %.0f imágenes/s  %d %s", milisegundos.c_str(), framesPerSecond,
                meshes, meshes == 1 ? "malla" : "mallas");
  return line;
}

}  // namespace asedio
