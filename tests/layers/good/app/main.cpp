// Fixture program: sees everything.
#include "content/hud/Hud.h"
#include "render/Draw.h"
