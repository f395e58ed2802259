// The browser build's stand-in for libepoxy: WebGL 2 is OpenGL ES 3.0, whose functions emscripten
// links directly, so nothing needs loading at run time.
#pragma once

#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }
// Major * 10 + minor, as epoxy reports it: WebGL 2 is ES 3.0.
inline int epoxy_gl_version() { return 30; }
