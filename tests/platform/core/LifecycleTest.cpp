// Object lifetime: hook order, onStart before the first tick, removal and Refs, activation.
#include <gtest/gtest.h>

#include "platform/core/Recorder.h"

namespace asedio::test {
namespace {

// Follows objects from creation to removal and checks when their hooks run and when references to
// them turn empty. Most of the evidence comes from Recorder, whose journal lists the hooks in the
// order they ran. Outside a build scope onCreate and onEnable run inside addComponent, onStart
// waits for a later step, and destroy() takes effect at the end of a frame. Tests therefore read
// the journal right after a call for what is immediate, and after a step for what is deferred.
TEST(Lifecycle, BuildScopeDefersCreateUntilFieldsAreSet) {
  World world;
  std::string seenAtCreate;
  struct Reads : Component {
    std::string value = "default";
    std::string* seen = nullptr;
    // Writes through a pointer that is null until the test sets it, so this hook must not run
    // inside addComponent. The build scope below holds it back until the fields are filled in.
    void onCreate() override { *seen = value; }
  };
  {
    World::BuildScope scope(world);
    auto& r = world.createObject("o").addComponent<Reads>();
    r.seen = &seenAtCreate;
    r.value = "from the builder";
  }
  EXPECT_EQ(seenAtCreate, "from the builder");
}

TEST(Lifecycle, HooksRunInOrderAndStartPrecedesFirstTick) {
  World world;
  auto& rec = world.createObject("o").addComponent<Recorder>();
  // Created outside a build scope: onCreate and onEnable at once, nothing else yet.
  EXPECT_EQ(*rec.journal, (Journal{"r:create", "r:enable"}));
  world.step(0.02f);
  // Checked first because the indexed reads below need four entries. Entries 0 and 1 are the
  // create and enable already seen above.
  ASSERT_GE(rec.journal->size(), 4u);
  EXPECT_EQ((*rec.journal)[2], "r:start");
  EXPECT_EQ((*rec.journal)[3], "r:physics");
  EXPECT_EQ(rec.journal->back(), "r:frame");
}

TEST(Lifecycle, ObjectCreatedDuringFrameStartsBeforeItsOwnFirstTick) {
  World world;
  auto journal = std::make_shared<Journal>();
  struct Spawner : Component {
    std::shared_ptr<Journal> journal;
    bool done = false;
    void onFrame() override {
      // Spawns a single child; without the flag the second step would add another.
      if (done) return;
      done = true;
      auto& child = world().createObject("child").addComponent<Recorder>();
      // The child's create and enable entries went to its own journal before this line, so the
      // shared one begins with what the frame loop does to it.
      child.journal = journal;
      child.label = "child";
    }
  };
  world.createObject("spawner").addComponent<Spawner>().journal = journal;
  world.step(1.f / 60.f);
  // The newcomer has been created but not ticked in the frame that made it.
  EXPECT_EQ(countOf(*journal, "child:frame"), 0);
  world.step(1.f / 60.f);
  auto start = std::find(journal->begin(), journal->end(), "child:start");
  auto frame = std::find(journal->begin(), journal->end(), "child:frame");
  // Both entries must exist before their order means anything: a missing one would give end(),
  // which still compares as a position.
  ASSERT_NE(start, journal->end());
  ASSERT_NE(frame, journal->end());
  EXPECT_LT(start, frame);
}

TEST(Lifecycle, DestroyAtFrameEndEmptiesRefsAndRunsOnDestroy) {
  World world;
  SceneObject& o = world.createObject("doomed");
  auto& rec = o.addComponent<Recorder>();
  // Shares ownership of the journal, because the recorder is gone by the time its disable and
  // destroy entries are counted.
  auto journal = rec.journal;
  Ref<SceneObject> objectRef(o);
  Ref<Recorder> componentRef(rec);
  world.destroy(o);
  EXPECT_TRUE(objectRef) << "removal waits for the end of the frame";
  world.step(1.f / 60.f);
  EXPECT_FALSE(objectRef);
  // The component goes with its object, so a Ref to either one turns empty.
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.get(), nullptr);
  EXPECT_EQ(countOf(*journal, "r:disable"), 1);
  EXPECT_EQ(countOf(*journal, "r:destroy"), 1);
  EXPECT_EQ(world.findObject("doomed"), nullptr);
}

TEST(Lifecycle, DestroyingAParentTakesItsChildren) {
  World world;
  SceneObject& parent = world.createObject("parent");
  SceneObject& child = world.createObject("child", &parent);
  // Holding the journal keeps it readable after the child is destroyed.
  auto journal = child.addComponent<Recorder>().journal;
  Ref<SceneObject> childRef(child);
  // Takes effect within the call, so the child's Ref is empty with no step in between.
  world.destroyImmediate(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(countOf(*journal, "r:destroy"), 1);
  world.step();
  EXPECT_EQ(world.liveObjectCount(), 0);
}

TEST(Lifecycle, HidingAnObjectDisablesItsTreeAndStopsTicks) {
  World world;
  SceneObject& parent = world.createObject("parent");
  SceneObject& child = world.createObject("child", &parent);
  auto& rec = child.addComponent<Recorder>();
  // Lets onStart and a first tick happen before hiding, so the later count can show that onStart
  // is not repeated.
  world.step();
  int frames = rec.frames;
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The disable entry is there before another step runs, and it reaches a child whose own active
  // flag was not touched.
  EXPECT_EQ(rec.journal->back(), "r:disable");
  world.runFrames(3);
  EXPECT_EQ(rec.frames, frames);
  parent.setActive(true);
  EXPECT_EQ(rec.journal->back(), "r:enable");
  world.step();
  EXPECT_EQ(rec.frames, frames + 1);
  EXPECT_EQ(countOf(*rec.journal, "r:start"), 1) << "onStart runs once in a lifetime";
}

TEST(Lifecycle, ComponentOnInactiveObjectIsCreatedOnFirstActivation) {
  World world;
  SceneObject& o = world.createObject("hidden");
  // Hidden before the component is added, so addComponent runs no hooks and the journal stays
  // empty until activation.
  o.setActive(false);
  auto& rec = o.addComponent<Recorder>();
  EXPECT_TRUE(rec.journal->empty());
  o.setActive(true);
  EXPECT_EQ(*rec.journal, (Journal{"r:create", "r:enable"}));
}

TEST(Lifecycle, DelayedRemovalCountsGameTimeAndStandsStillWhenPaused) {
  World world;
  SceneObject& coin = world.createObject("coin");
  Ref<SceneObject> ref(coin);
  world.destroy(coin, 1.f);
  world.runFrames(30);  // half a second
  EXPECT_TRUE(ref);
  world.time().setTimeScale(0.f);
  world.runFrames(600);  // ten real seconds, no game time
  EXPECT_TRUE(ref);
  world.time().setTimeScale(1.f);
  // 30 + 29 = 59 frames of 1/60 s, still short of the one-second delay because the 600 paused
  // frames did not count.
  world.runFrames(29);
  EXPECT_TRUE(ref);
  // Frame 60 completes the second, and one more leaves room for rounding in the summed frame
  // times.
  world.runFrames(2);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, LookupsFindComponentsAndObjects) {
  World world;
  struct Health : Component {};
  struct Marker : Component {};
  SceneObject& zombie = world.createObject("Zombi");
  SceneObject& body = world.createObject("BodyZombi", &zombie);
  SceneObject& head = world.createObject("HeadZombi", &body);
  head.addComponent<Marker>();
  zombie.addComponent<Health>();
  EXPECT_EQ(head.getComponentInParent<Health>(), zombie.getComponent<Health>());
  EXPECT_EQ(zombie.getComponentInChildren<Marker>(), head.getComponent<Marker>());
  // A path with slashes goes down one level per name, starting at the children of the object
  // asked.
  EXPECT_EQ(zombie.findChild("BodyZombi/HeadZombi"), &head);
  EXPECT_EQ(zombie.findChild("HeadZombi"), nullptr) << "findChild looks at children, not grandchildren";
  EXPECT_EQ(zombie.findDescendant("HeadZombi"), &head);
  EXPECT_EQ(world.findObject("BodyZombi"), &body);
  EXPECT_EQ(world.findFirst<Marker>(), head.getComponent<Marker>());
  // The marker sits on the head below the body, so hiding the body hides it too.
  body.setActive(false);
  EXPECT_EQ(world.findFirst<Marker>(), nullptr) << "searches skip hidden objects";
  EXPECT_NE(world.findFirst<Marker>(true), nullptr);
}

}  // namespace
}  // namespace asedio::test
