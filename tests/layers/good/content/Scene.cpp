// Fixture scene: sees maps, painters and rules, and a library header in quotes.
#include "content/hud/Hud.h"
#include "maps/Map.h"
#include "procedural/art/Paint.h"
#include "stb_truetype.h"
