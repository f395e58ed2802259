// Playing clips: replacing, replaying the playing clip, clips started by marks, pause, and removal.
#include <gtest/gtest.h>

#include "platform/anim/ClipProbe.h"

namespace asedio::test {
namespace {

// Stands in for the zombie's behaviour: its exit mark starts the walk, as EstamosFuera does.
class Walker : public Component {
 public:
  // Replaces the playing clip from inside one of its own marks, so the player's clip changes while
  // that clip's marks are still being fired. It needs an Animation on the same object with "andar"
  // listed.
  void EstamosFuera() { getComponent<Animation>()->Play("andar"); }
  // Destroys the object at once, in the middle of its own clip's frame, so the Animation and the
  // probe go with it.
  void Desaparece() { world().destroyImmediate(object()); }
};

// Four frames of 0.125 s put the clip at 0.5 s before the second Play. A restart there would fire
// the start mark again on frame 5 and move the 1 s mark from frame 8 to frame 12.
TEST(AnimClipPlay, PlayingTheClipAlreadyPlayingChangesNothing) {
  World world(eighthSecondFrames());
  auto salir = AnimationClip::create("salir", 2.f);
  salir->addEvent<ClipProbe>(0.f, "Salir", &ClipProbe::Salir);
  salir->addEvent<ClipProbe>(1.f, "Andar", &ClipProbe::Andar);
  Player p = makePlayer(world, {salir});
  AnimationState& state = *(*p.animation)["salir"];
  state.speed = 1.f;
  p.animation->Play("salir");
  world.runFrames(4);
  ASSERT_FLOAT_EQ(state.time, 0.5f);

  EXPECT_TRUE(p.animation->Play("salir"));
  EXPECT_FLOAT_EQ(state.time, 0.5f) << "time not reset";
  EXPECT_FLOAT_EQ(state.speed, 1.f);
  world.runFrames(20);

  EXPECT_EQ(p.probe->framesOf("Salir"), std::vector<std::int64_t>{1}) << "the start mark does not fire again";
  EXPECT_EQ(p.probe->framesOf("Andar"), std::vector<std::int64_t>{8}) << "later marks keep their original frame";
}

TEST(AnimClipPlay, PlayingAnotherClipReplacesTheCurrentOne) {
  World world(eighthSecondFrames());
  auto andar = AnimationClip::create("andar", 1.f, WrapMode::Loop);
  andar->addEvent<ClipProbe>(0.75f, "Andar", &ClipProbe::Andar);
  auto saltar = AnimationClip::create("saltar", 1.f);
  saltar->addEvent<ClipProbe>(0.5f, "Salir", &ClipProbe::Salir);
  Player p = makePlayer(world, {andar, saltar});
  p.animation->Play("andar");
  world.runFrames(4);

  EXPECT_TRUE(p.animation->Play("saltar"));
  EXPECT_FALSE(p.animation->isPlaying("andar"));
  // Being replaced also rewinds a clip: "andar" had reached 0.5 s.
  EXPECT_FLOAT_EQ((*p.animation)["andar"]->time, 0.f);
  EXPECT_TRUE(p.animation->isPlaying("saltar"));
  EXPECT_EQ(p.animation->playingState()->name, "saltar");
  world.runFrames(20);

  // Had the loop gone on, its 0.75 s mark would have fired on frame 6.
  EXPECT_EQ(p.probe->count("Andar"), 0) << "the replaced clip never reached its mark";
  // "saltar" first advances on frame 5, so it reaches 0.5 s on frame 8.
  EXPECT_EQ(p.probe->framesOf("Salir"), std::vector<std::int64_t>{8});
}

TEST(AnimClipPlay, UnknownClipIsRefusedAndTheCurrentOneGoesOn) {
  World world(eighthSecondFrames());
  LogCapture capture(world.log());
  Player p = makePlayer(world, {AnimationClip::create("andar", 1.f, WrapMode::Loop)});
  p.animation->Play("andar");
  // The refusal shows both in the return value and in the log, which is why the capture is set up
  // before this call.
  EXPECT_FALSE(p.animation->Play("volar"));
  EXPECT_TRUE(p.animation->isPlaying("andar"));
  EXPECT_TRUE(capture.contains("Animation on 'Zombie': no clip named 'volar'; nothing played"));
}

TEST(AnimClipPlay, MarkThatStartsAnotherClipEndsItsOwnClipsFrame) {
  World world(eighthSecondFrames());
  auto salir = AnimationClip::create("salir", 1.f);
  // Both marks are due at 1 s and fire in the order added, so this one has to be added first for
  // the test to show that the second is dropped.
  salir->addEvent<Walker>(1.f, "EstamosFuera", &Walker::EstamosFuera);
  salir->addEvent<ClipProbe>(1.f, "Salir", &ClipProbe::Salir);
  auto andar = AnimationClip::create("andar", 1.f, WrapMode::Loop);
  andar->addEvent<ClipProbe>(0.f, "Andar", &ClipProbe::Andar);
  Player p = makePlayer(world, {salir, andar});
  // The mark looks for its receiver when it fires, so adding Walker after the clip is listed is
  // early enough.
  p.object->addComponent<Walker>();
  p.animation->Play("salir");

  world.runFrames(8);
  EXPECT_TRUE(p.animation->isPlaying("andar"));
  EXPECT_FALSE(p.animation->isPlaying("salir"));
  EXPECT_EQ(p.probe->count("Salir"), 0) << "a mark after the one that replaced its clip does not fire";
  EXPECT_EQ(p.probe->count("Andar"), 0) << "the new clip starts on the next frame";
  world.runFrames(1);
  EXPECT_EQ(p.probe->framesOf("Andar"), std::vector<std::int64_t>{9});
  // One frame of 0.125 s: no time is carried over from "salir".
  EXPECT_FLOAT_EQ((*p.animation)["andar"]->time, 0.125f);
}

TEST(AnimClipPlay, ClipsStandStillWhilePausedOrDisabled) {
  World world(eighthSecondFrames());
  auto salir = AnimationClip::create("salir", 2.f);
  salir->addEvent<ClipProbe>(1.f, "Salir", &ClipProbe::Salir);
  Player p = makePlayer(world, {salir});
  p.animation->Play("salir");
  world.runFrames(4);

  world.time().setTimeScale(0.f);
  // Frames are still counted at time scale zero, though no game time passes.
  world.runFrames(100);
  EXPECT_FLOAT_EQ((*p.animation)["salir"]->time, 0.5f);
  EXPECT_EQ(p.probe->count("Salir"), 0);

  world.time().setTimeScale(1.f);
  p.animation->setEnabled(false);
  // A disabled player leaves the system's count, and enabling it again resumes the clip without
  // another Play.
  EXPECT_EQ(world.system<AnimationSystem>().animationCount(), 0);
  world.runFrames(100);
  EXPECT_FLOAT_EQ((*p.animation)["salir"]->time, 0.5f);

  p.animation->setEnabled(true);
  world.runFrames(4);
  // 4 playing, 100 paused, 100 disabled and 4 more playing frames make 208.
  EXPECT_EQ(p.probe->framesOf("Salir"), std::vector<std::int64_t>{208}) << "four more playing frames reach 1 s";
}

TEST(AnimClipPlay, MarkThatRemovesItsObjectStopsTheClip) {
  World world(eighthSecondFrames());
  auto explota = AnimationClip::create("explota", 1.f);
  explota->addEvent<Walker>(0.5f, "Desaparece", &Walker::Desaparece);
  explota->addEvent<ClipProbe>(0.5f, "Salir", &ClipProbe::Salir);
  Player p = makePlayer(world, {explota});
  p.object->addComponent<Walker>();
  // The pointers in p dangle once the mark has fired on frame 4, so the checks below use this
  // reference, which turns false on destruction, and the system's count.
  Ref<SceneObject> zombie(p.object);
  p.animation->Play("explota");
  world.runFrames(8);
  EXPECT_FALSE(zombie);
  EXPECT_EQ(world.system<AnimationSystem>().animationCount(), 0);
}

TEST(AnimClipPlay, PlayAutomaticallyStartsTheDefaultClipUnlessOneAlreadyPlays) {
  // Plays "salir" at creation, as the zombie's behaviour does.
  struct Exit : Component {
    void onCreate() override { getComponent<Animation>()->Play("salir"); }
  };
  World world(eighthSecondFrames());
  auto salir = AnimationClip::create("salir", 1.f);
  auto idle = AnimationClip::create("idle", 1.f, WrapMode::Loop);

  SceneObject& plain = world.createObject("plain");
  auto& a = plain.addComponent<Animation>();
  // Set after addComponent has returned and never passed to addClip, so the automatic start has to
  // read the field later and list the clip itself.
  a.clip = idle;
  SceneObject& zombie = world.createObject("zombie");
  auto& b = zombie.addComponent<Animation>();
  b.clip = idle;
  // Listed before Exit is added, because Exit plays it by name.
  b.addClip(salir);
  zombie.addComponent<Exit>();
  world.runFrames(1);

  EXPECT_TRUE(a.isPlaying("idle")) << "the default clip is listed and played";
  EXPECT_EQ(a.clipCount(), 1);
  EXPECT_TRUE(b.isPlaying("salir"));
  EXPECT_FALSE(b.isPlaying("idle"));
}

}  // namespace
}  // namespace asedio::test
