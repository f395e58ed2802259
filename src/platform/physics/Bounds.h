// Bounds for colliders: the same world-space box the renderers use (one definition for both).
#pragma once

#include "platform/anim/Bounds.h"
