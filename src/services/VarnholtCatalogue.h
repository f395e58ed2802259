// The game's achievements and leaderboards as the games service's console lists them.
#pragma once

#include "platform/providers/GameServices.h"

namespace asedio {

// Every ScoreVarnholt achievement (in that order, the hidden one marked), both leaderboards and the
// results boards of the other difficulties.
GamesCatalogue varnholtCatalogue();

}  // namespace asedio
