// Fixture rules.
#pragma once
#include "platform/core/World.h"
