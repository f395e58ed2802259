// A body's shape in Bullet: its one collider's own shape, or a compound of several, switching as
// colliders come and go; and pass-through groups, bodies that never touch each other.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace asedio::test {
namespace {

struct ShapeCase {
  const char* name;
  bool offCentre;  // the one collider's centre away from the body's origin
  bool second;     // a second collider on a child object
  int compounds;
};

class BodyShape : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Whatever Bullet collides, the body falls and rests where its colliders say, reports its landing
// once naming the collider that touched, and rays name the collider they hit and its body.
TEST_P(BodyShape, RestsReportsAndIsHitTheSameWhateverShapeBulletCollides) {
  const ShapeCase& c = GetParam();
  SceneObject& o = world.createObject("crate");
  o.transform().setPosition({0.f, 3.f, 0.f});
  auto& body = o.addComponent<Rigidbody>();
  auto& box = o.addComponent<BoxCollider>(glm::vec3(1.f));
  if (c.offCentre) box.setCenter({0.f, 0.5f, 0.f});
  BoxCollider* lid = nullptr;
  if (c.second) {
    SceneObject& top = world.createObject("lid", &o);
    top.transform().setLocalPosition({0.f, c.offCentre ? 1.1f : 0.6f, 0.f});
    lid = &top.addComponent<BoxCollider>(glm::vec3(0.6f, 0.2f, 0.6f));
  }
  Ear& ear = o.addComponent<Ear>();
  steps(150);
  EXPECT_EQ(physics.compoundBodyCount(), c.compounds);
  EXPECT_NEAR(body.position().y, c.offCentre ? 0.f : 0.5f, 0.02f) << "the box's bottom on the floor";
  EXPECT_EQ(ear.count("hit:Floor"), 1);
  EXPECT_EQ(ear.lastCollision.thisCollider, &box);

  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.2f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.collider, lid ? static_cast<Collider*>(lid) : &box);
  EXPECT_EQ(hit.rigidbody, &body);
  ASSERT_TRUE(physics.raycast({0.45f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.collider, &box) << "beside the lid the ray reaches the box";
  EXPECT_NEAR(hit.point.y, 1.f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BodyShape,
                         ::testing::Values(ShapeCase{"OneAtTheOrigin", false, false, 0},
                                           ShapeCase{"OneOffCentre", true, false, 1},
                                           ShapeCase{"Two", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ABodyChangesShapeAsItsCollidersComeAndGo) {
  Rigidbody& crate = boxBody("crate", {0.f, 0.5f, 0.f});
  SceneObject& top = world.createObject("lid", &crate.object());
  top.transform().setLocalPosition({0.f, 0.6f, 0.f});
  auto& lid = top.addComponent<BoxCollider>(glm::vec3(0.6f, 0.2f, 0.6f));
  steps(5);
  EXPECT_EQ(physics.compoundBodyCount(), 1);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.collider, &lid);

  lid.setEnabled(false);
  steps(5);
  EXPECT_EQ(physics.compoundBodyCount(), 0);
  ASSERT_TRUE(physics.raycast({0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.collider, crate.object().getComponent<BoxCollider>());
  EXPECT_NEAR(hit.point.y, 1.f, 0.02f);

  // The last collider gone, the body holds nothing and falls through the floor.
  crate.object().getComponent<BoxCollider>()->setEnabled(false);
  crate.wakeUp();
  steps(30);
  EXPECT_EQ(physics.compoundBodyCount(), 1) << "an empty body is an empty compound";
  EXPECT_LT(crate.position().y, 0.f);
  EXPECT_FALSE(physics.raycast({0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit, 4.9f));
}

// Two weightless crates floating 2 m up, slid into each other, each starting 1.5 m from the middle.
class PassThrough : public PhysicsTest {
 protected:
  Rigidbody* left = nullptr;
  Rigidbody* right = nullptr;
  Ear* leftEar = nullptr;
  void SetUp() override {
    left = &boxBody("left", {-1.5f, 2.f, 0.f});
    right = &boxBody("right", {1.5f, 2.f, 0.f});
    leftEar = &left->object().addComponent<Ear>();
    for (Rigidbody* b : {left, right}) {
      b->setUseGravity(false);
      b->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY |
                        RigidbodyConstraints::FreezeRotationZ);
    }
  }
  void push() {
    left->setVelocity({3.f, 0.f, 0.f});
    right->setVelocity({-3.f, 0.f, 0.f});
  }
};

TEST_F(PassThrough, BodiesOfOneGroupPassThroughEachOtherAndAreStillHitByRays) {
  left->setPassThroughGroup(1);
  right->setPassThroughGroup(1);
  push();
  steps(25);  // half a second: 1.5 m each, so they stand where the other started from the middle
  EXPECT_GT(left->position().x, -0.2f);
  EXPECT_LT(right->position().x, 0.2f);
  EXPECT_EQ(leftEar->count("hit:right"), 0);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({right->position().x, 5.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_TRUE(hit.rigidbody == right || hit.rigidbody == left) << "rays still hit them";
}

TEST_F(PassThrough, OtherGroupsAndNoGroupTouch) {
  for (auto [a, b] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 2}}) {
    left->transform().setPosition({-1.5f, 2.f, 0.f});
    right->transform().setPosition({1.5f, 2.f, 0.f});
    left->setPassThroughGroup(a);
    right->setPassThroughGroup(b);
    leftEar->heard.clear();
    push();
    steps(25);
    EXPECT_LT(left->position().x, right->position().x - 0.95f) << a << "/" << b;
    EXPECT_EQ(leftEar->count("hit:right"), 1) << a << "/" << b;
  }
}

TEST_F(PassThrough, LeavingTheGroupWhileOverlappingPushesApartAtOnce) {
  left->setPassThroughGroup(1);
  right->setPassThroughGroup(1);
  left->transform().setPosition({-0.2f, 2.f, 0.f});
  right->transform().setPosition({0.2f, 2.f, 0.f});
  steps(3);
  EXPECT_EQ(leftEar->count("hit:right"), 0);
  EXPECT_NEAR(right->position().x - left->position().x, 0.4f, 0.01f) << "overlapping, standing still";
  right->setPassThroughGroup(0);
  steps(30);
  EXPECT_GT(right->position().x - left->position().x, 0.9f) << "pushed apart without either moving first";
  EXPECT_EQ(leftEar->count("hit:right"), 1);
}

TEST_F(PassThrough, ANegativeGroupIsRefused) {
  LogCapture capture(world.log());
  left->setPassThroughGroup(-1);
  EXPECT_EQ(left->passThroughGroup(), 0);
  EXPECT_TRUE(loggedPart(capture, "pass-through group -1 refused"));
}

}  // namespace
}  // namespace asedio::test
