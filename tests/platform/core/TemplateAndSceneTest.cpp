// Templates and their copies, and the scene registry with kept objects and background loads.
#include <gtest/gtest.h>

#include "platform/core/Recorder.h"

namespace asedio::test {
namespace {

// Runs small worlds to pin down three things: what a copy takes from its template, how transforms
// compose, and when a scene switch replaces objects. Zombie carries one reference into the
// template and one out of it, so a copy shows how each kind is treated. The Scenes fixture
// registers two builders, and its tests load them at once, at the end of a frame or over several
// steps. World::step drives the deferred loads, so a test that asks for one must step before it
// looks for the new scene.
struct Zombie : Component {
  float health = 100.f;
  Ref<SceneObject> head;     // inside the template: re-aimed at the copy's head
  Ref<SceneObject> player;   // outside the template: kept
  // Stays at -1 until onCreate runs, so a copy whose onCreate was skipped or late can't pass for a
  // good one.
  float healthAtCreate = -1.f;
  void onCreate() override { healthAtCreate = health; }
};

TEST(Templates, CopyCarriesTemplateValuesAndReaimsInnerRefs) {
  World world;
  SceneObject& player = world.createObject("Player");
  SceneObject& tpl = world.createTemplate("Zombie");
  // Made as a child of the template, which is what counts as inside it when references are
  // re-aimed.
  SceneObject& head = world.createObject("HeadZombi", &tpl);
  head.transform().setLocalPosition({0, 1.7f, 0});
  auto& z = tpl.addComponent<Zombie>();
  z.head = &head;
  z.player = &player;

  z.health = 250.f;  // a spawner writes into the template before each copy
  SceneObject& first = world.instantiate(tpl, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  z.health = 400.f;
  SceneObject& second = world.instantiate(tpl, {-5, 0, 0}, glm::quat(1, 0, 0, 0));

  auto* a = first.getComponent<Zombie>();
  auto* b = second.getComponent<Zombie>();
  EXPECT_EQ(a->healthAtCreate, 250.f) << "onCreate runs at once and sees the template's values";
  EXPECT_EQ(b->health, 400.f) << "later copies keep the template's latest values";
  EXPECT_EQ(a->head.get(), first.findChild("HeadZombi"));
  EXPECT_NE(a->head.get(), &head);
  EXPECT_EQ(a->player.get(), &player);
  // The head's local offset (0, 1.7, 0) under a copy placed at (5, 0, 0) gives (5, 1.7, 0) in the
  // world.
  EXPECT_NEAR(a->head->transform().position().y, 1.7f, 1e-6);
  EXPECT_NEAR(a->head->transform().position().x, 5.f, 1e-6);
  // The template's Zombie was added before either copy, so a search that included templates could
  // return it instead.
  EXPECT_EQ(world.findFirst<Zombie>(), a) << "templates are never found by searches";
}

TEST(Templates, TemplatesAreNeverTicked) {
  World world;
  SceneObject& tpl = world.createTemplate("t");
  auto& rec = tpl.addComponent<Recorder>();
  world.runFrames(5);
  EXPECT_TRUE(rec.journal->empty());
  SceneObject& copy = world.instantiate(tpl);
  world.runFrames(1);
  // The copy counts 1, not 6: the five frames run before it existed leave no trace in it.
  EXPECT_EQ(copy.getComponent<Recorder>()->frames, 1);
}

TEST(Transforms, AxesAndFrames) {
  World world;
  SceneObject& o = world.createObject("o");
  // Angles are in degrees. An unrotated object faces +Z, and a positive turn about Y swings it
  // towards +X.
  o.transform().setEulerAngles({0, 90, 0});
  EXPECT_NEAR(o.transform().forward().x, 1.f, 1e-5) << "turning right by 90 degrees faces +X";
  o.transform().setPosition({0, 0, 0});
  o.transform().lookAt({0, 0, -10});
  EXPECT_NEAR(o.transform().forward().z, -1.f, 1e-5);
  // Facing -Z by a half turn about Y puts right at -X. A mirrored basis would leave it at +X.
  EXPECT_NEAR(o.transform().right().x, -1.f, 1e-5);
  // A point ahead and to the right, seen from an object facing +Z.
  o.transform().setRotation(glm::quat(1, 0, 0, 0));
  glm::vec3 local = o.transform().inverseTransformDirection({1, 0, 1});
  EXPECT_GT(local.x, 0.f);
  EXPECT_GT(local.z, 0.f);
  // The middle angle is past 180 on purpose: it must come back as 200, not as the equal turn of
  // -160.
  glm::vec3 e = Transform::toEuler(Transform::fromEuler({10, 200, 30}));
  EXPECT_NEAR(e.x, 10.f, 1e-3);
  EXPECT_NEAR(e.y, 200.f, 1e-3);
  EXPECT_NEAR(e.z, 30.f, 1e-3);
}

TEST(Transforms, ChildFollowsParentAndReparentingKeepsWorldPose) {
  World world;
  SceneObject& parent = world.createObject("p");
  SceneObject& child = world.createObject("c", &parent);
  child.transform().setLocalPosition({0, 0, 2});
  parent.transform().setPosition({1, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  // The parent's 90 degree turn takes the local offset (0, 0, 2) to (2, 0, 0), and its position
  // adds 1, giving x = 3.
  EXPECT_NEAR(child.transform().position().x, 3.f, 1e-5);
  // The local pose has to be rewritten on detaching. Left at (0, 0, 2), it would put the child at
  // x = 0.
  child.setParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 3.f, 1e-5);
  // The two calls together would make each object the other's parent. The child is a root by now,
  // so the first may succeed, and the test asks only that they don't both do so.
  EXPECT_FALSE(parent.setParent(&child) && child.setParent(&parent)) << "a cycle is refused";
}

// Registers two scenes as builder functions keyed by index. Nothing is loaded yet, so each test
// picks its own starting scene.
class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    world.registerScene(1, "menu", [](World& w) { w.createObject("MenuObject"); });
    world.registerScene(2, "map", [](World& w) {
      w.createObject("MapObject");
      w.createTemplate("ZombieTemplate");
    });
  }
  World world;
};

TEST_F(Scenes, LoadSceneAtFrameEndKeepsOnlyKeptObjects) {
  world.loadSceneNow(2);
  SceneObject& settings = world.createObject("Settings");
  auto journal = settings.addComponent<Recorder>().journal;
  world.keepAcrossLoads(settings);
  // The reference doubles as a liveness probe: it tests true while the object exists and false
  // once the switch has destroyed it.
  Ref<SceneObject> mapObject(world.findObject("MapObject"));
  ASSERT_TRUE(mapObject);
  EXPECT_TRUE(world.loadScene(1));
  EXPECT_TRUE(mapObject) << "the switch waits for the end of the frame";
  world.step();
  EXPECT_FALSE(mapObject);
  EXPECT_NE(world.findObject("Settings"), nullptr);
  EXPECT_NE(world.findObject("MenuObject"), nullptr);
  EXPECT_EQ(world.loadedSceneIndex(), 1);
  EXPECT_EQ(world.loadedSceneName(), "menu");
  EXPECT_EQ(countOf(*journal, "r:destroy"), 0);
}

TEST_F(Scenes, UnknownSceneIsRefusedWithALogLine) {
  LogCapture capture(world.log());
  EXPECT_FALSE(world.loadScene(9));
  EXPECT_EQ(world.loadSceneAsync(9), nullptr);
  // One error line for each refused call, although one reports by false and the other by a null
  // pointer.
  EXPECT_EQ(capture.errorCount(), 2);
}

TEST_F(Scenes, AsyncLoadReportsProgressThenSwitches) {
  world.loadSceneNow(1);
  auto load = world.loadSceneAsync(2);
  ASSERT_NE(load, nullptr);
  std::vector<float> progress;
  while (!load->isDone()) {
    // The old scene stays the loaded one through each step until the load says it is done.
    EXPECT_EQ(world.loadedSceneIndex(), 1);
    world.step();
    progress.push_back(load->progress());
    // Bounds the loop, so a load that never finishes fails the test instead of hanging it.
    ASSERT_LT(progress.size(), 100u);
  }
  EXPECT_EQ(world.loadedSceneIndex(), 2);
  EXPECT_EQ(progress.back(), 1.f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // More than one step was needed, so the load was really spread over frames.
  EXPECT_GT(progress.size(), 1u);
  EXPECT_EQ(world.findObject("MenuObject"), nullptr);
  EXPECT_NE(world.findObject("MapObject"), nullptr);
}

}  // namespace
}  // namespace asedio::test
