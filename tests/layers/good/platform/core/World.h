// Fixture world: sees input and the log below it.
#pragma once
#include <vector>
#include "platform/base/Log.h"
#include "platform/input/Input.h"
