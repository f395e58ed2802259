// What each signal from outside does to the match.
#include "session/MatchSignals.h"

#include <string>

#include "match/GameManager.h"
#include "platform/core/World.h"

namespace asedio {

void sendMatchSignal(World& world, std::string_view name) {
  world.inputJournal().add(JournalEntry::named(JournalKind::Signal, std::string(name)));
  deliverMatchSignal(world, name);
}

void deliverMatchSignal(World& world, std::string_view name) {
  if (name == kSignalAway) {
    if (GameManager* hub = world.findFirst<GameManager>()) hub->pauseWhileAway();
  }
}

}  // namespace asedio
