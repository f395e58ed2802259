// How well the bot plays: its reaction time, how steady its hand is, how fast it turns and whether it
// keeps its distance. All of them tire as the match goes on: a novice falls in the second half hour,
// an expert holds out for well over an hour.
#pragma once

#include <optional>
#include <string>

namespace asedio {

struct BotSkill {
  int reactionFrames = 12;      // frames before it fires at a new target
  float handWobble = 0.09f;     // metres the aim strays from the centre of a head
  float maxTurnPerFrame = 6.f;  // degrees the view turns in one frame at most
  bool keepsAway = true;        // backs off from zombies inside the building
  bool shops = true;            // visits the weapon shop and the black market
  // Game minutes after which its hand strays and its reactions lag twice as much as when fresh; the
  // waves stop growing after a while, and a person does not hold out for ever. [Limit: > 0]
  float tiresAfterMinutes = 15.f;

  // "novice", "regular" or "expert"; none for any other name.
  static std::optional<BotSkill> named(const std::string& name);
};

}  // namespace asedio
