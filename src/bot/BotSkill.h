// How well the bot plays, in the terms players differ in: where it aims and how far its hand strays
// from there (in degrees, so a far zombie's head is harder to hit than a near one's, as for a person),
// how long it takes to fire at a new target, how fast its view follows a moving one, when it pulls the
// trigger, how it moves in a fight, how far it goes for a coin and how keen it is on the black market.
// All of it tires as the match goes on: a novice falls in the first half hour, a regular in the
// second, an expert near the hour or later.
//
// The three levels, and what their numbers come to (a head's half width is under a degree at ten
// metres, a few degrees at two):
// - novice: aims at the neck and strays 3.5 degrees (one standard deviation), so most of its hits land
//   on the body; takes half a second to fire at a new target; turns at most 3 degrees a frame and follows a
//   fifth of a moving target's sweep, so it lags behind anything that moves; fires at any part of a
//   zombie in the sights, or with them still 2.5 degrees off; stands and shoots, stepping back only
//   from a zombie at arm's length; goes for coins within 6 metres.
// - regular: aims at the head, strays 1.7 degrees, 0.23 s to react, 5 degrees a frame, follows 60 %
//   of the sweep; beyond 5 metres waits for the sights to reach the head; keeps 3 metres from the
//   zombies inside and sidesteps for 40 % of a fight; coins within 10 metres.
// - expert: 0.8 degrees, 0.12 s, 9 degrees a frame, 90 % of the sweep; always waits for the head;
//   keeps four and a half metres away and strafes most of the fight, changing side as a person
//   dodging does; coins within 14 metres; the keenest on the black market; and it knows the guns: it
//   buys the one that deals the most damage a second, not the dearest.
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
  // Ranks the shop's guns by the damage they deal a second rather than by their price.
  bool knowsTheGuns = false;
  // Game minutes after which its hand strays and its reactions lag twice as much as when fresh; the
  // waves stop growing after a while, and a person does not hold out for ever. [Limit: > 0]
  float tiresAfterMinutes = 15.f;

  // "novice", "regular" or "expert"; none for any other name.
  static std::optional<BotSkill> named(const std::string& name);
};

}  // namespace asedio
