// Fixture button.
#pragma once
#include "platform/core/World.h"
