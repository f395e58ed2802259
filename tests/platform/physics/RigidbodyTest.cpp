// Rigid bodies on the test floor: falling and resting, force modes, explosions, kinematic bodies,
// and bodies leaving no trace in Bullet once removed.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace asedio::test {
namespace {

// Adds nothing to PhysicsTest; it gives the plain tests below a suite name of their own.
class PhysicsRigidbody : public PhysicsTest {};

// One shape to drop and where it should end up.
struct DropCase {
  // Picks the collider in the test body and also ends the test's name, so it may hold only
  // letters, digits and underscores.
  const char* shape;
  float restHeight;  // the body's origin once it lies on the floor
};

// Joins the walled floor to a DropCase; gtest builds a fresh fixture, and so a fresh world, for
// each case.
class PhysicsDrop : public PhysicsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PhysicsDrop, LandsOnTheFloorAndComesToRest) {
  const DropCase& c = GetParam();
  SceneObject& o = world.createObject("dropped");
  // Its lowest point starts 2 m above the floor.
  o.transform().setPosition({0.f, 2.f + c.restHeight, 0.f});
  auto& body = o.addComponent<Rigidbody>();
  // A std::string, so that == below compares the text and not two pointers.
  std::string shape = c.shape;
  if (shape == "box") o.addComponent<BoxCollider>(glm::vec3(1.f, 1.f, 1.f));
  if (shape == "sphere") o.addComponent<SphereCollider>(0.5f);
  if (shape == "capsule") {
    o.addComponent<CapsuleCollider>(0.4f, 1.8f);
    // Keeps the capsule upright. Toppled over, it would lie at its radius, 0.4, and not at half
    // its height, 0.9.
    body.setConstraints(RigidbodyConstraints::FreezeRotation);
  }
  steps(25);
  // The origins start at 2.5 or 2.9, so below 2 means at least half a metre fallen in half a
  // second.
  EXPECT_LT(o.transform().position().y, 2.f) << "it falls";
  steps(175);
  EXPECT_NEAR(o.transform().position().y, c.restHeight, 0.02f);
  EXPECT_NEAR(o.transform().position().x, 0.f, 0.02f);
  EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

// Each rest height is the distance from the shape's centre to its lowest point: half the box's
// side, the sphere's radius, half the capsule's full height.
INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsDrop,
                         ::testing::Values(DropCase{"box", 0.5f}, DropCase{"sphere", 0.5f}, DropCase{"capsule", 0.9f}),
                         [](const auto& info) { return std::string(info.param.shape); });

// A push and the velocity it should leave on a body at rest.
struct ForceCase {
  const char* name;
  ForceMode mode;
  glm::vec3 force;
  bool needsStep;      // Force and Acceleration act over the next step
  glm::vec3 expected;  // velocity of a 2 kg body once applied
};

class PhysicsForceMode : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Gravity is off and the body hangs at 10 m, clear of the floor, so the push alone can change its
// velocity.
TEST_P(PhysicsForceMode, ChangeVelocityAsTheirUnitsSay) {
  const ForceCase& c = GetParam();
  Rigidbody& body = boxBody("pushed", {0.f, 10.f, 0.f}, glm::vec3(1.f), 2.f);
  body.setUseGravity(false);
  body.AddForce(c.force, c.mode);
  if (c.needsStep) {
    // Exactly zero: a push that acts over time is only stored until the step runs.
    EXPECT_EQ(body.velocity(), glm::vec3(0.f)) << "not before the step";
    steps(1);
  }
  glm::vec3 v = body.velocity();
  EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
}

// The cases come in pairs with the same push, one heeding the 2 kg and one not. 6 along z gives 3
// as an impulse and 6 as a velocity change; 100 along x for 0.02 s gives 1 as a force and 2 as an
// acceleration.
INSTANTIATE_TEST_SUITE_P(
    Modes, PhysicsForceMode,
    ::testing::Values(
        // An impulse of m·v gives v.
        ForceCase{"Impulse", ForceMode::Impulse, {0.f, 0.f, 6.f}, false, {0.f, 0.f, 3.f}},
        ForceCase{"VelocityChangeIgnoresMass", ForceMode::VelocityChange, {0.f, 0.f, 6.f}, false, {0.f, 0.f, 6.f}},
        // 100 N on 2 kg for 0.02 s.
        ForceCase{"Force", ForceMode::Force, {100.f, 0.f, 0.f}, true, {1.f, 0.f, 0.f}},
        ForceCase{"AccelerationIgnoresMass", ForceMode::Acceleration, {100.f, 0.f, 0.f}, true, {2.f, 0.f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// 50 on 1 kg for 0.02 s gives 1 m/s. If the force stayed on for all three steps the speed would be
// 3.
TEST_F(PhysicsRigidbody, ForceIsSpentInOneStep) {
  Rigidbody& body = boxBody("pushed", {0.f, 10.f, 0.f});
  body.setUseGravity(false);
  body.AddForce({50.f, 0.f, 0.f});
  steps(3);
  EXPECT_NEAR(body.velocity().x, 1.f, 1e-4f);
}

// The share felt is 1 - distance / 4, measured to the body's centre and not its near face: at 1 m,
// 8 * 3/4 = 6 m/s on 1 kg. At 5 m the same line would give -1/4, a pull inwards, so it has to stop
// at zero.
TEST_F(PhysicsRigidbody, ExplosionFallsOffLinearlyAndStopsAtItsRadius) {
  // Bodies east of the blast at 1, 2 and 3 m feel 3/4, 1/2 and 1/4 of it; one at 5 m nothing.
  const glm::vec3 blast(0.f, 10.f, 0.f);
  const float distances[] = {1.f, 2.f, 3.f, 5.f};
  const float expectedSpeed[] = {6.f, 4.f, 2.f, 0.f};
  for (int i = 0; i < 4; ++i) {
    // Each body and its blast sit 10 m further along z, out of reach of the other blasts.
    Rigidbody& body = boxBody("b" + std::to_string(i), blast + glm::vec3(distances[i], 0.f, 10.f * i), glm::vec3(0.5f));
    body.setUseGravity(false);
    body.AddExplosionForce(8.f, blast + glm::vec3(0.f, 0.f, 10.f * i), 4.f, 0.f, ForceMode::Impulse);
    glm::vec3 v = body.velocity();
    EXPECT_NEAR(glm::length(v), expectedSpeed[i], 1e-4f) << "at " << distances[i] << " m";
    // A body that was not pushed has no direction to check.
    if (expectedSpeed[i] > 0.f) {
      EXPECT_GT(v.x, 0.f) << "pushed away from the centre";
    }
  }
}

// The modifier lowers the centre for the direction only. The body is 2 m away, so the speed is 10
// * (1 - 2/4) = 5; measured from the lowered centre, about 2.83 m away, it would be about 2.9.
TEST_F(PhysicsRigidbody, ExplosionUpwardsModifierLiftsAsWellAsPushes) {
  Rigidbody& body = boxBody("lifted", {2.f, 10.f, 0.f}, glm::vec3(0.5f));
  body.setUseGravity(false);
  body.AddExplosionForce(10.f, {0.f, 10.f, 0.f}, 4.f, 2.f, ForceMode::VelocityChange);
  glm::vec3 v = body.velocity();
  EXPECT_NEAR(glm::length(v), 5.f, 1e-4f) << "the fall-off uses the true distance";
  EXPECT_NEAR(v.x, v.y, 1e-4f) << "seen from 2 m below the centre, the push points 45 degrees up";
}

// A fall-off over radius 0 would divide by zero. No step runs, so gravity adds nothing and the
// velocity can be compared exactly.
TEST_F(PhysicsRigidbody, ExplosionWithNoRadiusIsRefused) {
  LogCapture capture(world.log());
  Rigidbody& body = boxBody("b", {0.f, 10.f, 0.f});
  body.AddExplosionForce(10.f, {0.f, 9.f, 0.f}, 0.f, 0.f, ForceMode::VelocityChange);
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));
  EXPECT_TRUE(loggedPart(capture, "radius above 0"));
}

TEST_F(PhysicsRigidbody, ForcesGivenBeforeTheBodyJoinsAreKept) {
  // A coin pushes itself in onCreate, which may run before its body's own onEnable.
  struct Hop : Component {
    // Dereferences the body without a check, so a Rigidbody must be on the object by the time this
    // runs.
    void onCreate() override { getComponent<Rigidbody>()->AddForce({0.f, 3.f, 0.f}, ForceMode::VelocityChange); }
  };
  SceneObject& o = world.createObject("coin");
  o.transform().setPosition({0.f, 1.f, 0.f});
  {
    // The scope has to hold onCreate back until it closes, because Hop is added before the
    // Rigidbody it looks up.
    World::BuildScope scope(world);
    o.addComponent<Hop>();
    o.addComponent<Rigidbody>();
    o.addComponent<SphereCollider>(0.1f);
  }
  // Read before any step, so gravity has not yet taken anything off the 3 m/s.
  EXPECT_NEAR(o.getComponent<Rigidbody>()->velocity().y, 3.f, 1e-5f);
  steps(5);
  // Five steps at 3 m/s would climb 0.3 m to 1.3; the limit of 1.2 leaves room for gravity's
  // share.
  EXPECT_GT(o.transform().position().y, 1.2f);
}

// Each step multiplies velocity by 1 - 2 * 0.02 = 0.96, so 10 becomes 9.6 and then 9.216. A smooth
// exponential decay would give about 9.231 and fail the tolerance.
TEST_F(PhysicsRigidbody, DragScalesVelocityEachStep) {
  Rigidbody& body = boxBody("slowed", {0.f, 10.f, 0.f});
  body.setUseGravity(false);
  body.setDrag(2.f);
  body.setVelocity({10.f, 0.f, 0.f});
  steps(2);
  EXPECT_NEAR(body.velocity().x, 10.f * 0.96f * 0.96f, 1e-4f);
}

// A refused setter returns false and changes nothing: the mass stays at the 3 kg given and the
// drag at its starting 0. Zero must not reach Bullet as a mass, because there it marks a body that
// never moves.
TEST_F(PhysicsRigidbody, BadSettingsAreRefusedAndTheOldValueStays) {
  LogCapture capture(world.log());
  Rigidbody& body = boxBody("b", {0.f, 10.f, 0.f}, glm::vec3(1.f), 3.f);
  EXPECT_FALSE(body.setMass(0.f));
  EXPECT_FALSE(body.setMass(std::nanf("")));
  EXPECT_FALSE(body.setDrag(-1.f));
  EXPECT_EQ(body.mass(), 3.f);
  EXPECT_EQ(body.drag(), 0.f);
  EXPECT_TRUE(loggedPart(capture, "mass"));
}

TEST_F(PhysicsRigidbody, KinematicBodyFollowsItsTransformAndPushesNothingBack) {
  Rigidbody& mover = boxBody("mover", {-3.f, 0.5f, 0.f});
  mover.setKinematic(true);
  auto& slide = mover.object().addComponent<Slide>();
  slide.perStep = {0.05f, 0.f, 0.f};
  Rigidbody& crate = boxBody("crate", {0.f, 0.5f, 0.f});
  // The faces start 2 m apart and close at 0.05 m per step, so they meet after about 40 steps and
  // the last 20 push the crate about 1 m.
  steps(60);
  // Exactly where game code put it: no gravity, no push back from the crate.
  glm::vec3 p = mover.object().transform().position();
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_NEAR(p.x, -3.f + 60 * 0.05f, 1e-4f);
  EXPECT_FLOAT_EQ(p.z, 0.f);
  // Nobody set this velocity; it is the distance moved in a step over the step's time, 2.5 m/s.
  EXPECT_NEAR(mover.velocity().x, 0.05f / 0.02f, 1e-3f) << "Bullet sees the sweep as velocity";
  // The crate was pushed ahead of it.
  EXPECT_GT(crate.object().transform().position().x, p.x + 0.9f);
}

TEST_F(PhysicsRigidbody, KinematicBodyHangsInTheAirUntilMadeDynamic) {
  Rigidbody& body = boxBody("held", {0.f, 3.f, 0.f});
  body.setKinematic(true);
  steps(20);
  EXPECT_FLOAT_EQ(body.position().y, 3.f);
  // The body is let go at rest, so gravity alone brings it down.
  body.setVelocity(glm::vec3(0.f));
  body.setKinematic(false);
  steps(100);
  EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
}

// A dynamic body normally writes its pose to the transform, so a move made by game code must win
// over the pose from the last step. If it did not, x would go back to 0.
TEST_F(PhysicsRigidbody, MovingADynamicBodysTransformTeleportsIt) {
  Rigidbody& body = boxBody("b", {0.f, 0.5f, 0.f});
  steps(10);
  body.object().transform().setPosition({3.f, 0.5f, -2.f});
  steps(10);
  EXPECT_NEAR(body.position().x, 3.f, 0.01f);
  EXPECT_NEAR(body.position().z, -2.f, 0.01f);
  body.MovePosition({-3.f, 0.5f, 1.f});
  // One step is enough for the full 6 m: MovePosition jumps there and does not travel.
  steps(1);
  EXPECT_NEAR(body.position().x, -3.f, 0.01f);
}

TEST_F(PhysicsRigidbody, ChildCollidersMakeOneCompoundBody) {
  // A zombie-like body: the body on the root, a capsule on it, a box on a child above.
  SceneObject& root = world.createObject("zombie");
  // The capsule spans 0 to 1.6 above the root, so once landed the root's own origin is at y = 0.
  root.transform().setPosition({0.f, 3.f, 0.f});
  auto& body = root.addComponent<Rigidbody>();
  body.setConstraints(RigidbodyConstraints::FreezeRotation);
  root.addComponent<CapsuleCollider>(0.3f, 1.6f, CapsuleDirection::Y, glm::vec3(0.f, 0.8f, 0.f));
  SceneObject& head = world.createObject("HeadZombi", &root);
  head.transform().setLocalPosition({0.f, 1.8f, 0.f});
  auto& headBox = head.addComponent<BoxCollider>(glm::vec3(0.4f));
  steps(150);
  // The head has no Rigidbody of its own and takes the one on its parent.
  EXPECT_EQ(headBox.attachedRigidbody(), &body);
  EXPECT_EQ(physics.bodyCount(), 1);
  // The capsule's foot rests on the floor and the head rides along.
  EXPECT_NEAR(root.transform().position().y, 0.f, 0.02f);
  EXPECT_NEAR(head.transform().position().y, 1.8f, 0.02f);
  // Floor, wall and the body: the head is part of the body, not an object of its own.
  EXPECT_EQ(physics.collisionObjectCount(), 3);
}

// Mixes dynamic and kinematic bodies, some with a trigger as well, so that every kind has to be
// taken out again.
TEST_F(PhysicsRigidbody, AThousandBodiesCreatedAndRemovedLeaveBulletEmpty) {
  steps(1);
  const int sceneryObjects = physics.collisionObjectCount();
  ASSERT_EQ(sceneryObjects, 2);
  std::vector<SceneObject*> made;
  for (int i = 0; i < 1000; ++i) {
    // Rows of 20, 1 m apart both ways, so the 0.5 m boxes do not overlap at the start.
    Rigidbody& b = boxBody("b" + std::to_string(i), {float(i % 20) - 10.f, 1.f + float(i / 20), 0.f}, glm::vec3(0.5f));
    if (i % 3 == 0) b.setKinematic(true);
    if (i % 5 == 0) b.object().addComponent<SphereCollider>(0.3f).setTrigger(true);
    made.push_back(&b.object());
  }
  steps(2);
  EXPECT_EQ(physics.bodyCount(), 1000);
  // A trigger is not part of its body's solid shape but an object of its own, and every fifth body
  // has one: 1000 / 5 = 200.
  EXPECT_EQ(physics.collisionObjectCount(), sceneryObjects + 1000 + 200);
  for (SceneObject* o : made) world.destroy(*o);
  steps(1);
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(physics.collisionObjectCount(), sceneryObjects);
  EXPECT_EQ(physics.colliderCount(), 2);
  // A pair left behind would still refer to an object that is gone.
  EXPECT_EQ(physics.activePairCount(), 0);
}

TEST_F(PhysicsRigidbody, RemovingTheBodyLeavesItsColliderAsScenery) {
  Rigidbody& body = boxBody("b", {0.f, 3.f, 0.f});
  steps(2);
  // Fetched before the destroy, as `body` must not be used after it.
  auto* box = body.object().getComponent<BoxCollider>();
  // Destroys the component alone; its object and the box collider live on.
  world.destroy(body);
  steps(20);
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  float y = box->object().transform().position().y;
  steps(20);
  // Compared exactly, since nothing should write to the transform any more.
  EXPECT_EQ(box->object().transform().position().y, y) << "scenery does not fall";
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.collider, box);
}

TEST_F(PhysicsRigidbody, HiddenBodyLeavesTheWorldAndComesBackWhereItsTransformIs) {
  Rigidbody& body = boxBody("b", {0.f, 0.5f, 0.f});
  steps(5);
  body.object().setActive(false);
  // Checked without a step: hiding takes effect at once, and the collider leaves along with the
  // body, so only floor and wall remain.
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(physics.collisionObjectCount(), 2);
  body.object().transform().setPosition({2.f, 4.f, 0.f});
  body.object().setActive(true);
  // It comes back at the height of 4 set while hidden and falls to 0.5, so it is simulated again
  // and not just shown.
  steps(100);
  EXPECT_EQ(physics.bodyCount(), 1);
  EXPECT_NEAR(body.position().x, 2.f, 0.01f);
  EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
}

// Forward is +z, which a 90 degree turn about y brings onto +x; it is right without a step.
TEST_F(PhysicsRigidbody, ForwardIsTheObjectsForward) {
  Rigidbody& body = boxBody("b", {0.f, 0.5f, 0.f});
  body.object().transform().setEulerAngles({0.f, 90.f, 0.f});
  EXPECT_NEAR(body.forward().x, 1.f, 1e-5f);
  EXPECT_NEAR(body.forward().z, 0.f, 1e-5f);
}

TEST_F(PhysicsRigidbody, TemplatesCopyTheSettingsAndEachCopyIsABodyOfItsOwn) {
  SceneObject& tpl = world.createTemplate("coin");
  auto& b = tpl.addComponent<Rigidbody>();
  b.setMass(0.25f);
  b.setDrag(0.5f);
  tpl.addComponent<SphereCollider>(0.2f);
  EXPECT_EQ(physics.bodyCount(), 0) << "templates are not in the world";
  // glm takes w first, so this quaternion is no rotation.
  SceneObject& one = world.instantiate(tpl, {0.f, 2.f, 0.f}, glm::quat(1, 0, 0, 0));
  SceneObject& two = world.instantiate(tpl, {1.f, 2.f, 0.f}, glm::quat(1, 0, 0, 0));
  steps(1);
  EXPECT_EQ(physics.bodyCount(), 2);
  EXPECT_EQ(one.getComponent<Rigidbody>()->mass(), 0.25f);
  EXPECT_EQ(two.getComponent<Rigidbody>()->drag(), 0.5f);
  // Each copied collider must find the body on its own copy; a pointer carried over from the
  // template would make the two equal.
  EXPECT_NE(one.getComponent<SphereCollider>()->attachedRigidbody(), two.getComponent<SphereCollider>()->attachedRigidbody());
}

}  // namespace
}  // namespace asedio::test
