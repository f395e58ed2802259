// A rule reaching up through a longer relative path.
#include "../../src/content/Scene.h"
