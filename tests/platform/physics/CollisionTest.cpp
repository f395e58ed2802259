// Collision reports: the first contact of a dynamic body, told to both sides, and when none is due.
#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace asedio::test {
namespace {

// The ball's underside starts 1.75 m above the floor and 120 steps are 2.4 s, enough to land and
// lie still. Both ears hear the same contact, each from its own side.
TEST_F(PhysicsTest, CollisionEnterTellsBothSidesOnceWithTheOtherPartyAndTheContact) {
  Rigidbody& ball = boxBody("ball", {0.f, 2.f, 0.f}, glm::vec3(0.5f), 2.f);
  Ear& ballEar = ball.object().addComponent<Ear>();
  Ear& floorEar = floor->addComponent<Ear>();
  steps(120);
  ASSERT_EQ(ballEar.count("hit:Floor"), 1) << "resting on the floor is one contact, not one per step";
  ASSERT_EQ(floorEar.count("hit:ball"), 1);

  const Collision& seenByBall = ballEar.lastCollision;
  EXPECT_EQ(seenByBall.collider, floor->getComponent<BoxCollider>());
  // The floor has a collider but no Rigidbody, so there is no body to name.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_EQ(seenByBall.thisCollider, ball.object().getComponent<BoxCollider>());
  // Stops the test before contact(0) is read from an empty report.
  ASSERT_GT(seenByBall.contactCount, 0);
  EXPECT_NEAR(seenByBall.contact(0).normal.y, 1.f, 1e-3f) << "from the floor towards the ball";
  EXPECT_NEAR(seenByBall.contact(0).point.y, 0.f, 0.1f) << "about the floor's top, give or take this step's sinking";
  EXPECT_LT(seenByBall.relativeVelocity.y, -3.f) << "it was falling at the floor";

  // For the other side the normal and the relative velocity change sign, and the ball's body is
  // now the other party.
  const Collision& seenByFloor = floorEar.lastCollision;
  EXPECT_EQ(seenByFloor.rigidbody, &ball);
  EXPECT_NEAR(seenByFloor.contact(0).normal.y, -1.f, 1e-3f);
  EXPECT_GT(seenByFloor.relativeVelocity.y, 3.f);
}

// At 0.1 m per step the mover's front, starting at z = 0.5, reaches the wall's face at 4.75 in
// step 43. It ends at z = 6, beyond the wall, since nothing holds a kinematic body back.
TEST_F(PhysicsTest, KinematicBodyAgainstSceneryHasNoCollisionToReport) {
  Rigidbody& mover = boxBody("mover", {0.f, 0.5f, 0.f});
  mover.setKinematic(true);
  mover.object().addComponent<Slide>().perStep = {0.f, 0.f, 0.1f};
  Ear& ear = mover.object().addComponent<Ear>();
  steps(60);  // scrapes the floor and runs into the wall
  EXPECT_TRUE(ear.heard.empty());
}

TEST_F(PhysicsTest, DetectCollisionsOffTouchesAndReportsNothing) {
  Rigidbody& coin = boxBody("coin", {0.f, 1.f, 0.f}, glm::vec3(0.2f));
  Ear& ear = coin.object().addComponent<Ear>();
  coin.setDetectCollisions(false);
  steps(60);
  // The floor fills y = -1 to 0, so a centre below -1 has gone right through it.
  EXPECT_LT(coin.position().y, -1.f) << "falls through the floor";
  EXPECT_TRUE(ear.heard.empty());
}

TEST_F(PhysicsTest, ABodyLandingOnAMeshFloorReportsIt) {
  // With the floor's box off, the mesh is the only thing that can stop the ball. Its top is at
  // -0.5 + 0.5 = 0, so the 0.5 m ball rests at 0.25.
  floor->getComponent<BoxCollider>()->setEnabled(false);
  SceneObject& ground = world.createObject("Ground");
  ground.addComponent<MeshCollider>(Mesh::box({40.f, 1.f, 40.f}, {0.f, -0.5f, 0.f}));
  Rigidbody& ball = boxBody("ball", {0.f, 2.f, 0.f}, glm::vec3(0.5f));
  Ear& ear = ball.object().addComponent<Ear>();
  steps(100);
  EXPECT_NEAR(ball.position().y, 0.25f, 0.02f);
  EXPECT_EQ(ear.count("hit:Ground"), 1);
}

}  // namespace
}  // namespace asedio::test
