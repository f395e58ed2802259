// The run-long online clients (adverts and games service) and the main menu's games-service buttons.
#pragma once

namespace asedio {

class World;
class SceneObject;
class AdsAdmob;
class SocialGooglePlay;
class ManagerGoogle;

struct OnlineServices {
  AdsAdmob* ads = nullptr;
  SocialGooglePlay* social = nullptr;
};

// Objects "AdsAdmob" and "SocialGooglePlay", configured from AdsConfig.h. The first scene that has
// them keeps them for the run; the copies a later scene brings remove themselves before their first
// tick, so every scene that may be the first to load can call this.
OnlineServices addOnlineServices(World& world);

// The menu's sign-in, sign-out, leaderboard and achievements buttons under `canvas` (top right),
// with the ManagerGoogle that shows them by the connected flag and forwards their presses.
ManagerGoogle& buildGoogleMenuButtons(World& world, SceneObject& canvas);

}  // namespace asedio
