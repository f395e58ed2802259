// Fixture world.
#pragma once
#include "platform/base/Log.h"
