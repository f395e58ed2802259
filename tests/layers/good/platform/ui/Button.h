// Fixture button: sees core and input below it.
#pragma once
#include "platform/core/World.h"
#include "platform/input/Input.h"
