// Fixture input: sees the log below it.
#pragma once
#include "platform/base/Log.h"
