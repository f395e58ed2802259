// Ray casts: the layer mask, triggers passed through, the parts of a body, and what a hit says.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace asedio::test {
namespace {

class PhysicsRaycast : public PhysicsTest {
 protected:
  // Along +z from the origin at head height (y = 1.5): a trigger on a shot layer at z = 1, a
  // crate on the default layer at z = 2, a zombie at z = 3 (head box on "HeadZombi", body box on
  // "BodyZombi", both children of its body) and the wall on "Escenario" at z = 4.75.
  const glm::vec3 eye{0.f, 1.5f, 0.f};
  const glm::vec3 ahead{0.f, 0.f, 1.f};
  std::uint32_t shotMask = 0;
  SceneObject* zombie = nullptr;
  BoxCollider* head = nullptr;
  BoxCollider* bodyBox = nullptr;
  BoxCollider* crate = nullptr;

  void SetUp() override {
    shotMask = world.layers().mask({"HeadZombi", "BodyZombi", "Escenario"});
    SceneObject& volume = triggerVolume("volume", {0.f, 1.5f, 1.f}, {1.f, 3.f, 0.5f});
    volume.setLayer(kBodyZombi);
    SceneObject& c = scenery("crate", {0.f, 1.f, 2.f}, {1.f, 2.f, 0.5f});
    c.setLayer(0);
    c.tag = "Untagged";
    crate = c.getComponent<BoxCollider>();

    zombie = &world.createObject("Zombi");
    zombie->transform().setPosition({0.f, 0.f, 3.f});
    zombie->addComponent<Rigidbody>().setKinematic(true);
    zombie->addComponent<CapsuleCollider>(0.3f, 1.8f, CapsuleDirection::Y, glm::vec3(0.f, 0.9f, 0.f));
    SceneObject& h = world.createObject("HeadZombi", zombie);
    h.tag = "HeadZombi";
    h.setLayer(kHeadZombi);
    h.transform().setLocalPosition({0.f, 1.5f, 0.f});
    head = &h.addComponent<BoxCollider>(glm::vec3(0.8f, 0.4f, 0.8f));
    SceneObject& b = world.createObject("BodyZombi", zombie);
    b.setLayer(kBodyZombi);
    b.transform().setLocalPosition({0.f, 0.8f, 0.f});
    bodyBox = &b.addComponent<BoxCollider>(glm::vec3(0.8f, 1.f, 0.8f));
  }
};

TEST_F(PhysicsRaycast, MaskedRayHitsTheFirstColliderOfItsLayersThroughTriggersAndOtherLayers) {
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast(eye, ahead, hit, 100.f, shotMask));
  EXPECT_EQ(hit.collider, head);
  EXPECT_EQ(hit.object().tag, "HeadZombi");
  EXPECT_EQ(hit.object().layer(), kHeadZombi);
  EXPECT_EQ(hit.rigidbody, zombie->getComponent<Rigidbody>());
  EXPECT_NEAR(hit.distance, 2.6f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 2.6f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
}

TEST_F(PhysicsRaycast, WhatTheMaskLeavesDecidesTheHit) {
  struct Case {
    std::uint32_t mask;
    glm::vec3 from;
    const char* expected;  // object name, or "" for no hit
    float distance;
  };
  const Case cases[] = {
      {world.layers().mask({"Escenario"}), eye, "Wall", 4.75f},
      {world.layers().mask({"BodyZombi"}), {0.f, 1.f, 0.f}, "BodyZombi", 2.6f},
      {world.layers().mask({"BodyZombi"}), eye, "", 0.f},  // above the body box, past the volume
      {1u << 0, eye, "crate", 1.75f},                      // the crate's layer; the zombie's capsule sits lower
      {PhysicsWorld::kAllLayers, eye, "crate", 1.75f},
      {0u, eye, "", 0.f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = physics.raycast(c.from, ahead, hit, 100.f, c.mask);
    if (std::string(c.expected).empty()) {
      EXPECT_FALSE(found) << "mask " << c.mask;
      continue;
    }
    ASSERT_TRUE(found) << "mask " << c.mask;
    EXPECT_EQ(hit.object().name, c.expected) << "mask " << c.mask;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << "mask " << c.mask;
  }
}

TEST_F(PhysicsRaycast, MaxDistanceStopsTheRay) {
  RaycastHit hit;
  EXPECT_FALSE(physics.raycast(eye, ahead, hit, 2.5f, shotMask));
  EXPECT_TRUE(physics.raycast(eye, ahead, hit, 2.7f, shotMask));
}

TEST_F(PhysicsRaycast, RaycastAllListsEverySolidHitNearestFirst) {
  std::vector<RaycastHit> hits = physics.raycastAll({0.f, 1.f, 0.f}, ahead * 3.f);
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.object().name);
  // The capsule (the zombie's own object) and the body box both lie on the ray; the volume does not count.
  EXPECT_EQ(names, (std::vector<std::string>{"crate", "BodyZombi", "Zombi", "Wall"}));
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);

  std::vector<RaycastHit> kept(7);
  EXPECT_EQ(physics.raycastAll({0.f, 1.f, 0.f}, ahead, kept, 100.f, shotMask), 2) << "body box and wall";
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].collider, bodyBox);
}

TEST_F(PhysicsRaycast, DisabledCollidersAreNotHit) {
  head->setEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast(eye, ahead, hit, 100.f, shotMask));
  EXPECT_EQ(hit.object().name, "Wall");
  head->setEnabled(true);
  ASSERT_TRUE(physics.raycast(eye, ahead, hit, 100.f, shotMask));
  EXPECT_EQ(hit.collider, head);
}

TEST_F(PhysicsRaycast, RaysSeeWhereThingsWereMovedThisTick) {
  // A nav agent moved the kinematic zombie after the last step; the shot must see it there.
  steps(1);
  zombie->transform().setPosition({3.f, 0.f, 3.f});
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast(eye, ahead, hit, 100.f, shotMask));
  EXPECT_EQ(hit.object().name, "Wall");
  ASSERT_TRUE(physics.raycast({3.f, 1.5f, 0.f}, ahead, hit, 100.f, shotMask));
  EXPECT_EQ(hit.collider, head);
}

// A ray brings in only what its layers can hit; whatever else moved is brought in by the first ray
// that can hit it, in either order, in the same tick.
TEST_F(PhysicsRaycast, RaysOnOneLayerSeeMovesOnItWhateverOtherLayersWereCastFirst) {
  const std::uint32_t headOnly = world.layers().mask({"HeadZombi"});
  const std::uint32_t sceneryOnly = world.layers().mask({"Escenario"});
  for (bool headsFirst : {true, false}) {
    steps(1);
    const float z = headsFirst ? 3.5f : 3.f;
    zombie->transform().setPosition({3.f, 0.f, z});
    wall->transform().setPosition({3.f, 1.5f, headsFirst ? 6.f : 5.f});
    RaycastHit hit;
    auto castHead = [&] {
      ASSERT_TRUE(physics.raycast({3.f, 1.5f, 0.f}, ahead, hit, 100.f, headOnly));
      EXPECT_EQ(hit.collider, head);
      EXPECT_NEAR(hit.point.z, z - 0.4f, 1e-3f) << headsFirst;
    };
    auto castWall = [&] {
      ASSERT_TRUE(physics.raycast({3.f, 1.5f, 0.f}, ahead, hit, 100.f, sceneryOnly));
      EXPECT_EQ(hit.object().name, "Wall");
      EXPECT_NEAR(hit.point.z, (headsFirst ? 6.f : 5.f) - 0.25f, 1e-3f) << headsFirst;
    };
    if (headsFirst) {
      castHead();
      castWall();
    } else {
      castWall();
      castHead();
    }
    // And a ray on every layer sees both, nearest first.
    ASSERT_TRUE(physics.raycast({3.f, 1.5f, 0.f}, ahead, hit, 100.f, shotMask));
    EXPECT_EQ(hit.collider, head);
  }
}

// Scenery that has stood still for a few steps is kept apart from what moves, and a ray that can
// hit only scenery looks there alone: it must still see at once whatever came onto its layers
// since, whether scenery moved or new, a body's part that changed layer, or a part added to a body.
TEST_F(PhysicsRaycast, SceneryRaysSeeAtOnceWhatCameOntoTheirLayersWhileTheSceneryStoodStill) {
  const std::uint32_t sceneryOnly = world.layers().mask({"Escenario"});
  auto sceneryHit = [&](glm::vec3 from) -> std::string {
    RaycastHit hit;
    return physics.raycast(from, ahead, hit, 100.f, sceneryOnly) ? hit.object().name : "";
  };
  steps(4);
  EXPECT_EQ(sceneryHit(eye), "Wall");
  steps(1);
  wall->transform().setPosition({20.f, 1.5f, 5.f});
  EXPECT_EQ(sceneryHit(eye), "");
  EXPECT_EQ(sceneryHit({20.f, 1.5f, 0.f}), "Wall");

  steps(5);
  scenery("Post", {0.f, 2.5f, 3.8f}, {0.5f, 1.f, 0.5f});
  EXPECT_EQ(sceneryHit({0.f, 2.5f, 0.f}), "Post");

  steps(5);
  EXPECT_EQ(sceneryHit({0.f, 1.f, 0.f}), "");
  bodyBox->object().setLayer(kEscenario);
  EXPECT_EQ(sceneryHit({0.f, 1.f, 0.f}), "BodyZombi");
  bodyBox->object().setLayer(kBodyZombi);
  EXPECT_EQ(sceneryHit({0.f, 1.f, 0.f}), "");

  SceneObject& arm = world.createObject("Arm", zombie);
  arm.setLayer(kEscenario);
  arm.transform().setLocalPosition({0.f, 0.1f, -0.6f});
  auto& armBox = arm.addComponent<BoxCollider>(glm::vec3(0.2f));
  armBox.setEnabled(false);
  steps(5);
  EXPECT_EQ(sceneryHit({0.f, 0.1f, 0.f}), "");
  armBox.setEnabled(true);
  EXPECT_EQ(sceneryHit({0.f, 0.1f, 0.f}), "Arm");
  EXPECT_EQ(armBox.attachedRigidbody(), zombie->getComponent<Rigidbody>());
}

TEST_F(PhysicsRaycast, RaysSeeDynamicBodiesWhereTheLastStepLeftThem) {
  Rigidbody& falling = boxBody("falling", {-5.f, 3.f, 2.f}, glm::vec3(0.5f));
  falling.object().setLayer(kBodyZombi);
  steps(20);
  float y = falling.position().y;
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({-5.f, 10.f, 2.f}, {0.f, -1.f, 0.f}, hit, 100.f, shotMask));
  EXPECT_EQ(hit.rigidbody, &falling);
  EXPECT_NEAR(hit.point.y, y + 0.25f, 1e-3f);
}

TEST_F(PhysicsRaycast, BadRaysHitNothing) {
  RaycastHit hit;
  EXPECT_FALSE(physics.raycast(eye, glm::vec3(0.f), hit));
  EXPECT_FALSE(physics.raycast(eye, ahead, hit, 0.f));
  EXPECT_FALSE(physics.raycast(eye, ahead, hit, -1.f));
  EXPECT_FALSE(physics.raycast(glm::vec3(std::nanf("")), ahead, hit));
}

TEST_F(PhysicsRaycast, ARayStartingInsideAColliderDoesNotHitIt) {
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.f, 1.5f, 3.f}, ahead, hit, 100.f, shotMask));
  EXPECT_EQ(hit.object().name, "Wall");
}

TEST_F(PhysicsTest, MeshSceneryIsHitFromAboveWithAnUpwardNormal) {
  SceneObject& ramp = world.createObject("Ramp");
  ramp.setLayer(kEscenario);
  ramp.transform().setPosition({10.f, 0.f, 0.f});
  ramp.addComponent<MeshCollider>(Mesh::box({2.f, 2.f, 2.f}, {0.f, 1.f, 0.f}));
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({10.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.object().name, "Ramp");
  EXPECT_NEAR(hit.point.y, 2.f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, StaticColliderFollowsItsTransform) {
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.f, 1.5f, 0.f}, {0.f, 0.f, 1.f}, hit));
  EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
  wall->transform().setPosition({0.f, 1.5f, 8.f});
  steps(1);
  ASSERT_TRUE(physics.raycast({0.f, 1.5f, 0.f}, {0.f, 0.f, 1.f}, hit));
  EXPECT_NEAR(hit.distance, 7.75f, 1e-3f);
}

}  // namespace
}  // namespace asedio::test
