// The bot: a player made of code that plays the match headless through the inputs a person uses.
//
// Each frame, in the input stage, it looks at the match as a player would see it and feeds the
// virtual look axes, the movement axes and "Fire1" (and presses UI buttons by pointer) — it never
// calls the game's components to act. It aims at heads, keeps zombies at a distance inside the
// building, fires when the sights are on a target in line of sight, shops between fights and wears
// the gas mask while radiation lasts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace asedio {

class World;
class SceneObject;
class FirstPersonController;

class Bot : public WorldSystem {
 public:
  explicit Bot(World& world) : world_(world) {}

  void inputStep() override;

  // What it did, for reports and tests.
  int shotsPressed() const { return shotsPressed_; }
  int shopVisits() const { return shopVisits_; }

 private:
  struct Target {
    SceneObject* zombie = nullptr;
    glm::vec3 aimPoint{0.f};
    float distance = 0.f;
  };
  Target chooseTarget(const glm::vec3& eye) const;
  bool inLineOfSight(const glm::vec3& eye, const glm::vec3& point, const SceneObject& zombie) const;
  void aimAt(FirstPersonController& controller, const glm::vec3& eye, const glm::vec3& point, float& errorDegrees);
  void move(FirstPersonController& controller, const Target& target);
  void feedFire(bool wanted, bool automatic);
  // Between fights: walk to the weapon shop, buy what the money allows, close it. True while busy.
  bool shop(FirstPersonController& controller);
  bool pressButton(const char* objectName);
  void wearMaskInRadiation();
  std::vector<std::string> wishList() const;

  World& world_;
  bool fireHeld_ = false;
  // Degrees the view turned per look unit, learnt from the last frames.
  float yawPerUnit_ = 1.f;
  float pitchPerUnit_ = 1.f;
  glm::vec2 lastUnits_{0.f};
  float lastYaw_ = 0.f;
  float lastPitch_ = 0.f;
  int shotsPressed_ = 0;
  int shopVisits_ = 0;
  int framesInShop_ = 0;
  std::int64_t nextShopFrame_ = 0;
  std::int64_t nextMaskFrame_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace asedio
