// Renderers and materials: the per-object material copy, its texture offset, and copies of copies.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio::test {
namespace {

// The root belongs to the World, so a ZombieTemplate must not be used after its world is gone. The
// material is the very pointer the renderer holds, which lets tests compare by identity.
struct ZombieTemplate {
  SceneObject* root;
  std::shared_ptr<Material> material;
};

// The renderer goes on a child of the template and not on the root, so copies are read through
// quadOf.
ZombieTemplate makeZombieTemplate(World& world) {
  SceneObject& tpl = world.createTemplate("Zombie");
  SceneObject& quad = world.createObject("Zombi", &tpl);
  auto& renderer = quad.addComponent<MeshRenderer>();
  renderer.mesh = Mesh::quad();
  auto material = Material::create("zombi", "zombi_normal");
  material->mainTextureOffset = {0.f, 0.99f};
  material->mainTextureScale = {0.125f, 0.25f};
  renderer.sharedMaterial = material;
  return {&tpl, material};
}

// There is no null check: the object must have a "Zombi" child with a MeshRenderer, as every copy
// of the template does.
MeshRenderer& quadOf(SceneObject& zombie) { return *zombie.findChild("Zombi")->getComponent<MeshRenderer>(); }

TEST(AnimMaterial, WritingTheOwnMaterialChangesOnlyThatObject) {
  World world;
  ZombieTemplate tpl = makeZombieTemplate(world);
  MeshRenderer& a = quadOf(world.instantiate(*tpl.root));
  MeshRenderer& b = quadOf(world.instantiate(*tpl.root));
  // This has to come before the first material() call, because that call replaces sharedMaterial
  // with an own copy.
  ASSERT_EQ(a.sharedMaterial, tpl.material) << "copies share the template's material until they write";

  a.material().mainTextureOffset = {0.25f, 0.5f};

  EXPECT_EQ(a.material().mainTextureOffset, glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(&a.material(), a.sharedMaterial.get()) << "the own copy is made once and drawn from then on";
  EXPECT_NE(a.sharedMaterial, tpl.material);
  EXPECT_EQ(a.material().name, "zombi (Instance)");
  EXPECT_EQ(a.material().textureName, "zombi_normal");
  EXPECT_EQ(a.material().mainTextureScale, glm::vec2(0.125f, 0.25f));
  EXPECT_EQ(tpl.material->mainTextureOffset, glm::vec2(0.f, 0.99f));
  EXPECT_EQ(b.sharedMaterial, tpl.material);
  // The order matters: b.material() on the next line makes b's own copy, after which this would no
  // longer hold.
  EXPECT_FALSE(b.hasOwnMaterial());
  EXPECT_EQ(b.material().mainTextureOffset, glm::vec2(0.f, 0.99f)) << "the other copy gets its own from the template";
  EXPECT_NE(&b.material(), &a.material());
}

TEST(AnimMaterial, CopyOfAnObjectWithItsOwnMaterialGetsAnotherOwnMaterial) {
  World world;
  ZombieTemplate tpl = makeZombieTemplate(world);
  SceneObject& original = world.instantiate(*tpl.root);
  // Calling material() gives the original its own copy before it is instantiated, which is the
  // case under test.
  quadOf(original).material().color = {1.f, 0.f, 0.f, 1.f};

  MeshRenderer& copy = quadOf(world.instantiate(original));
  EXPECT_TRUE(copy.hasOwnMaterial());
  EXPECT_NE(copy.sharedMaterial, quadOf(original).sharedMaterial);
  EXPECT_EQ(copy.material().color, glm::vec4(1.f, 0.f, 0.f, 1.f)) << "it looks as the original did";
  EXPECT_EQ(copy.material().name, "zombi (Instance)");

  // Written after the copying, so a material still shared by the two would show 0.5, 0.5 in the
  // copy as well.
  quadOf(original).material().mainTextureOffset = {0.5f, 0.5f};
  EXPECT_EQ(copy.material().mainTextureOffset, glm::vec2(0.f, 0.99f));
}

TEST(AnimMaterial, MeshBoundsFollowTheTransform) {
  World world;
  SceneObject& o = world.createObject("bloque");
  o.transform().setPosition({10.f, 0.f, 5.f});
  o.transform().setLocalScale({2.f, 4.f, 1.f});
  auto& renderer = o.addComponent<MeshRenderer>();
  EXPECT_EQ(renderer.bounds().center, glm::vec3(10.f, 0.f, 5.f)) << "without a mesh, a point";
  // A unit box centred at y 0.5 spans 0 to 1 in height. Scaled by 2, 4, 1 and moved to 10, 0, 5,
  // it spans x 9 to 11, y 0 to 4 and z 4.5 to 5.5.
  renderer.mesh = Mesh::box({1.f, 1.f, 1.f}, {0.f, 0.5f, 0.f});
  Bounds b = renderer.bounds();
  EXPECT_NEAR(b.min().x, 9.f, 1e-5f);
  EXPECT_NEAR(b.max().y, 4.f, 1e-5f);
  EXPECT_NEAR(b.size().z, 1.f, 1e-5f);
  EXPECT_TRUE(b.contains({10.f, 2.f, 5.f}));
}

TEST(AnimMaterial, RendererWithoutAMaterialGetsAPlainOne) {
  World world;
  auto& renderer = world.createObject("o").addComponent<MeshRenderer>();
  EXPECT_EQ(renderer.material().color, glm::vec4(1.f));
  EXPECT_TRUE(renderer.material().textureName.empty());
  // No mesh was set either, so being drawn here turns on the enabled switch alone.
  EXPECT_TRUE(renderer.isDrawn());
  renderer.setEnabled(false);
  EXPECT_FALSE(renderer.isDrawn());
}

}  // namespace
}  // namespace asedio::test
