// A rule reaching up to the scenes through a relative path.
#include "../content/Scene.h"
