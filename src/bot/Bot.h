// The bot: a player made of code that plays the match headless through the inputs a person uses.
//
// Each frame, in the input stage, it looks at the match as a player would see it and feeds the
// virtual look axes, the movement axes and "Fire1", and taps UI controls by pointer (the shop and
// black-market access, their buttons, the weapon switch, the mask, the pause menu). It never calls
// the game's components to act. It aims at heads with a person's reaction time, tracking speed and
// unsteady hand (an error in degrees), backs off and strafes in a fight as well as its skill allows,
// fires when the sights are on a target in line of sight, walks over dropped coins when nothing
// presses it, shops between fights with a plan (a better gun when it can afford one, ammunition and
// health when low, the mask before the radioactive wave), goes on from the shop to the black market
// when it is open, switches to its other gun when the one in hand runs dry and wears the gas mask
// while radiation lasts. It counts its own shots as it sees them land: head, body or nothing. Its own random generator (seeded from the world's seed) keeps the
// match's draws untouched and the match reproducible.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bot/BotSkill.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace asedio {

class World;
class SceneObject;
class FirstPersonController;
class GameManager;

class Bot : public WorldSystem {
 public:
  explicit Bot(World& world, BotSkill skill = {});

  void inputStep() override;

  // What it did, for reports and tests.
  int shotsPressed() const { return shotsPressed_; }
  int shopVisits() const { return shopVisits_; }
  int blackMarketVisits() const { return blackMarketVisits_; }
  int videosWatched() const { return videosWatched_; }
  int weaponSwitches() const { return weaponSwitches_; }
  int pauseVisits() const { return pauseVisits_; }
  int headShots() const { return headShots_; }
  int bodyShots() const { return bodyShots_; }
  int misses() const { return misses_; }
  int coinsWalkedTo() const { return coinsWalkedTo_; }
  const BotSkill& skill() const { return skill_; }

 private:
  struct Target {
    SceneObject* zombie = nullptr;
    glm::vec3 aimPoint{0.f};
    float distance = 0.f;
  };
  // Aiming (BotAim.cpp).
  Target chooseTarget(const glm::vec3& eye) const;
  bool inLineOfSight(const glm::vec3& eye, const glm::vec3& point, const SceneObject& zombie) const;
  void aimAt(FirstPersonController& controller, const glm::vec3& eye, const glm::vec3& point, float& errorDegrees);
  void holdLook();
  void followTarget(const Target& target);
  // 1 when fresh, 2 after skill_.tiresAfterMinutes of play, and on.
  float tiredness() const;

  // Moving and the trigger (Bot.cpp).
  void move(FirstPersonController& controller, const Target& target, const glm::vec3& eye);
  bool fightMoves(FirstPersonController& controller, const Target& target, glm::vec3& wish);
  bool goForCoin(FirstPersonController& controller, const glm::vec3& eye);
  void setMoveAxes(FirstPersonController& controller, glm::vec3 direction);
  bool roomTowards(const FirstPersonController& controller, const glm::vec3& direction) const;
  // Where its shots land, as it sees them (BotAim.cpp).
  enum class ShotLanding { Miss, Body, Head };
  void foreseeShot(const glm::vec3& eye, const FirstPersonController& controller, float range);
  void countLastShot();
  void walkTowards(FirstPersonController& controller, glm::vec3 to);
  void feedFire(bool wanted, bool automatic);
  bool pressButton(const char* objectName);
  bool visible(const char* objectName) const;
  bool fightGoingOn() const;
  void wearMaskInRadiation(GameManager& game);
  void switchWeaponWhenDry();
  bool visitPauseMenu();

  // Shopping (BotShopping.cpp): true while it keeps the bot busy.
  bool shop(FirstPersonController& controller, GameManager& game);
  bool blackMarket(GameManager& game);
  bool blackMarketOpen(GameManager& game) const;
  std::vector<std::string> wishList(GameManager& game) const;

  World& world_;
  BotSkill skill_;
  Random random_;
  std::int64_t frame_ = 0;
  bool fireHeld_ = false;

  // Degrees the view turned per look unit, learnt from the last frames.
  float yawPerUnit_ = 1.f;
  float pitchPerUnit_ = 1.f;
  glm::vec2 lastUnits_{0.f};
  float lastYaw_ = 0.f;
  float lastPitch_ = 0.f;

  // The zombie in the sights, how long it has been there and how far off it (yaw, pitch in degrees)
  // the hand settles.
  Ref<SceneObject> sighted_;
  int framesOnTarget_ = 0;
  glm::vec2 aimOffset_{0.f};
  glm::vec2 lastTowards_{0.f};  // yaw and pitch towards the target at the last frame

  // The gun in hand and its rounds at the last frame: a round fewer is a shot that left.
  std::string lastWeapon_;
  int lastRounds_ = -1;
  ShotLanding foreseen_ = ShotLanding::Miss;
  bool foreseenOnTarget_ = false;  // the sights, after this frame's turn, lie on the target

  // Sidestepping in a fight: which way, until when, and whether at all this stretch.
  float strafeSide_ = 1.f;
  bool strafing_ = false;
  std::int64_t nextStrafeChange_ = 0;

  // Getting nowhere while walking, and the sidestep out of it.
  glm::vec3 lastPosition_{0.f};
  int stuckFrames_ = 0;
  std::int64_t sidewaysUntil_ = 0;
  float sidewaysSide_ = 1.f;

  // The coin it walks to, since when, and the coins it gave up on (out of reach behind something).
  Ref<SceneObject> coin_;
  std::int64_t coinSince_ = 0;
  std::vector<Ref<SceneObject>> coinsGivenUp_;

  int framesInShop_ = 0;
  std::int64_t nextShopFrame_ = 0;
  int framesInBlackMarket_ = 0;
  bool videoAsked_ = false;  // this visit's video was started
  int videoWave_ = 1;        // the wave of the last trip for the money video: one trip a wave
  bool onToBlackMarket_ = false;  // decided, this shop visit, to go on to the black market
  std::int64_t nextBlackMarketFrame_ = 0;
  std::int64_t nextMaskFrame_ = 0;
  std::int64_t nextSwitchFrame_ = 0;
  int pauseFrames_ = -1;  // -1: not yet visited; counts frames on the open menu

  int shotsPressed_ = 0;
  int shopVisits_ = 0;
  int blackMarketVisits_ = 0;
  int videosWatched_ = 0;
  int weaponSwitches_ = 0;
  int pauseVisits_ = 0;
  int headShots_ = 0;
  int bodyShots_ = 0;
  int misses_ = 0;
  int coinsWalkedTo_ = 0;
};

}  // namespace asedio
