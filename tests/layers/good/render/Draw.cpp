// Fixture renderer: sees painters and the platform only.
#include <SDL2/SDL.h>
#include "platform/core/World.h"
#include "procedural/art/Paint.h"
