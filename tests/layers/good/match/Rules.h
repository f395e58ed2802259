// Fixture rules: see the platform.
#pragma once
#include <glm/glm.hpp>
#include "platform/core/World.h"
