// The bot: a player made of code that plays the match headless through the inputs a person uses.
//
// Each frame, in the input stage, it looks at the match as a player would see it and feeds the
// virtual look axes, the movement axes and "Fire1", and taps UI controls by pointer (the shop and
// black-market access, their buttons, the weapon switch, the mask, the pause menu). It never calls
// the game's components to act. It aims at heads with a person's reaction time and unsteady hand,
// backs off from zombies inside the building, fires when the sights are on a target in line of sight,
// shops between fights (weapons, ammunition, health, the mask, the money video), draws a special
// weapon at the black market, switches to its other gun when the one in hand runs dry and wears the
// gas mask while radiation lasts. Its own random generator (seeded from the world's seed) keeps the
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
  void move(FirstPersonController& controller, const Target& target);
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
  bool blackMarket(FirstPersonController& controller, GameManager& game);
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

  // The zombie in the sights, how long it has been there and where on it the hand drifts.
  Ref<SceneObject> sighted_;
  int framesOnTarget_ = 0;
  glm::vec3 handOffset_{0.f};

  int framesInShop_ = 0;
  std::int64_t nextShopFrame_ = 0;
  int framesInBlackMarket_ = 0;
  bool videoAsked_ = false;  // this visit's video was started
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
};

}  // namespace asedio
