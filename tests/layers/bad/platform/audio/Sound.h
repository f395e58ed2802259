// Fixture sound.
#pragma once
#include "platform/core/World.h"
