// Fixture zombie: the game folders see each other.
#include "match/Rules.h"
