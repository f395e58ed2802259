// How well the bot plays, in the terms players differ in: how far off the head its shots stray (in
// degrees, so a far zombie is harder to hit in the head than a near one, as for a person), how long
// it takes to fire at a new target, how fast its view follows a moving one, how it moves in a fight,
// how far it goes for a coin and how keen it is on the black market. All of it tires as the match
// goes on: a novice falls in the second half hour, an expert holds out for well over an hour.
//
// The three levels, and what their numbers come to:
// - novice: its aim strays 1.6 degrees (one standard deviation) from the middle of the head, more than
//   a head's half width at ten metres, so most of its hits land on the body; it takes 0.4 s to fire at
//   a new target, its view turns at most 3 degrees a frame and it pulls the trigger with the sights
//   still 2.5 degrees off; it stands and shoots, stepping back only from a zombie at arm's length.
// - regular: 0.9 degrees of stray, 0.23 s to react, 5 degrees a frame, fires within 1.5 degrees;
//   keeps three metres from the zombies inside and now and then sidesteps while shooting.
// - expert: 0.45 degrees, 0.12 s, 9 degrees a frame, fires within 0.8 degrees; keeps four and a half
//   metres away and strafes most of the fight, changing side like a person dodging.
#pragma once

#include <optional>
#include <string>

namespace asedio {

struct BotSkill {
  int reactionFrames = 14;          // frames before it fires at a new target
  float aimsBelowHeadMetres = 0.f;  // where it aims: the head's middle, or lower, at the neck or chest
  float aimErrorDegrees = 1.7f;     // standard deviation of where the hand settles, off that point
  float maxTurnPerFrame = 5.f;      // degrees the view turns in one frame at most: how fast it tracks
  float tracking = 0.6f;            // share of a moving target's sweep across the view it follows, 0 to 1
  float fireWithinDegrees = 1.5f;   // how far off its settled aim the sights may be when it pulls the trigger
  // With the sights on the body of a zombie farther than this, it holds fire until they reach the
  // head; nearer, any hit will do.
  float waitsForHeadBeyond = 5.f;
  float keepAwayMetres = 3.f;       // backs off from zombies inside the building closer than this
  float strafeShare = 0.4f;         // share of a fight spent sidestepping while it shoots, 0 to 1
  float coinReachMetres = 10.f;     // walks over a coin this close when no zombie presses it
  float blackMarketKeenness = 0.5f; // chance it goes on from the shop to an open black market
  bool shops = true;                // visits the weapon shop and the black market
  // Game minutes after which its hand strays and its reactions lag twice as much as when fresh; the
  // waves stop growing after a while, and a person does not hold out for ever. [Limit: > 0]
  float tiresAfterMinutes = 15.f;

  // "novice", "regular" or "expert"; none for any other name.
  static std::optional<BotSkill> named(const std::string& name);
};

}  // namespace asedio
