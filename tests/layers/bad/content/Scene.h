// Fixture scene.
#pragma once
#include "match/Rules.h"
