// Fixture painter: sees the platform alone.
#pragma once
#include "platform/core/World.h"
