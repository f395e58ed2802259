// Names of the wrap modes, for log lines.
#include "platform/anim/WrapMode.h"

namespace asedio {

const char* wrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Once: return "Once";
    case WrapMode::Loop: return "Loop";
    case WrapMode::ClampForever: return "ClampForever";
  }
  return "?";
}

}  // namespace asedio
