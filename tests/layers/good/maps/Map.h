// Fixture map: sees the game folders.
#pragma once
#include "match/Rules.h"
