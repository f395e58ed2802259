// A rule reaching up to the scenes.
#include "content/Scene.h"
