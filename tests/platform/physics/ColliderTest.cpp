// Colliders: their world bounds, and shapes refused with a message naming what was wrong.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace asedio::test {
namespace {

// The indices name vertices 0, 1 and 7, but the mesh has just 0 to 2, so the whole collider is
// turned down.
TEST_F(PhysicsTest, BrokenMeshIsRefusedWithItsName) {
  LogCapture capture(world.log());
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "broken";
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->indices = {0, 1, 7};
  world.createObject("Bad").addComponent<MeshCollider>(mesh);
  steps(1);
  EXPECT_TRUE(loggedPart(capture, "mesh 'broken' refers to vertex 7 of 3"));
  // The two are the fixture's floor and wall: a refused mesh puts nothing into Bullet.
  EXPECT_EQ(physics.collisionObjectCount(), 2);
}

// No step is run, so bounds() has to work from the transform as it stands now.
TEST_F(PhysicsTest, BoundsFollowTheShapeAndTheTransform) {
  SceneObject& o = world.createObject("o");
  o.transform().setPosition({1.f, 2.f, 3.f});
  o.transform().setEulerAngles({0.f, 90.f, 0.f});
  o.transform().setLocalScale({2.f, 2.f, 2.f});
  auto& box = o.addComponent<BoxCollider>(glm::vec3(1.f, 2.f, 3.f), glm::vec3(0.f, 0.5f, 0.f));
  Bounds b = box.bounds();
  // The local centre is scaled before it is added: 2 + 0.5 * 2 = 3.
  EXPECT_NEAR(b.center.y, 3.f, 1e-5f);
  EXPECT_NEAR(b.extents.x, 3.f, 1e-5f) << "the 3 m depth turned onto x and doubled";
  EXPECT_NEAR(b.extents.y, 2.f, 1e-5f);
  EXPECT_NEAR(b.extents.z, 1.f, 1e-5f);
  auto& capsule = o.addComponent<CapsuleCollider>(0.5f, 3.f);
  // Height counts the round caps, so half of 3 doubled is 3, and the radius 0.5 doubled is 1.
  EXPECT_NEAR(capsule.bounds().extents.y, 3.f, 1e-5f);
  EXPECT_NEAR(capsule.bounds().extents.x, 1.f, 1e-5f);
}

TEST_F(PhysicsTest, NegativeSizesAreRefusedAndTheOldShapeStays) {
  LogCapture capture(world.log());
  SceneObject& o = world.createObject("o");
  o.transform().setPosition({0.f, 2.f, 0.f});
  auto& box = o.addComponent<BoxCollider>(glm::vec3(1.f));
  auto& sphere = o.addComponent<SphereCollider>(0.5f);
  auto& capsule = o.addComponent<CapsuleCollider>(0.5f, 2.f);
  EXPECT_FALSE(box.setSize({1.f, -1.f, 1.f}));
  EXPECT_FALSE(sphere.setRadius(-0.1f));
  // NaN compares false with everything, so a plain "below 0" test would let it through.
  EXPECT_FALSE(capsule.setHeight(std::nanf("")));
  EXPECT_EQ(box.size(), glm::vec3(1.f));
  EXPECT_EQ(sphere.radius(), 0.5f);
  EXPECT_EQ(capsule.height(), 2.f);
  EXPECT_TRUE(loggedPart(capture, "BoxCollider 'o': size (1, -1, 1)"));
}

// There is no step between a setter and the next ray, so each change must show at once. The top
// goes from 1 + 1 = 2 to 1 + 2 = 3 with the new height, then to 4 as the centre rises by 1.
TEST_F(PhysicsTest, ResizingALiveColliderRebuildsItsShape) {
  SceneObject& post = scenery("Post", {3.f, 1.f, 0.f}, {1.f, 2.f, 1.f});
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({3.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_NEAR(hit.point.y, 2.f, 1e-3f);
  post.getComponent<BoxCollider>()->setSize({1.f, 4.f, 1.f});
  ASSERT_TRUE(physics.raycast({3.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_NEAR(hit.point.y, 3.f, 1e-3f);
  post.getComponent<BoxCollider>()->setCenter({0.f, 1.f, 0.f});
  ASSERT_TRUE(physics.raycast({3.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit));
  EXPECT_NEAR(hit.point.y, 4.f, 1e-3f);
}

}  // namespace
}  // namespace asedio::test
