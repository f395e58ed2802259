// A template's clips are shared by its copies, but each copy's marks call that copy's own components.
#include <gtest/gtest.h>

#include "platform/anim/ClipProbe.h"

namespace asedio::test {
namespace {

TEST(AnimClipCopies, EachCopyCallsItsOwnComponentsAtItsOwnPace) {
  World world(eighthSecondFrames());
  auto salir = AnimationClip::create("salir", 1.f);
  salir->addEvent<ClipProbe>(0.5f, "Salir", &ClipProbe::Salir);

  SceneObject& tpl = world.createTemplate("Zombie");
  auto& animation = tpl.addComponent<Animation>();
  animation.clip = salir;  // played automatically by every copy
  animation.addClip(salir);
  animation["salir"]->speed = 2.f;
  auto& templateProbe = tpl.addComponent<ClipProbe>();

  SceneObject& first = world.instantiate(tpl);
  world.runFrames(1);
  SceneObject& second = world.instantiate(tpl);
  world.runFrames(8);

  auto* a = first.getComponent<ClipProbe>();
  auto* b = second.getComponent<ClipProbe>();
  // Speed 2 from the template's state: 0.5 s of clip in 2 frames, counted from each copy's start.
  EXPECT_EQ(a->framesOf("Salir"), std::vector<std::int64_t>{2});
  EXPECT_EQ(b->framesOf("Salir"), std::vector<std::int64_t>{3});
  EXPECT_TRUE(templateProbe.calls.empty()) << "the template is never called";
  EXPECT_EQ(first.getComponent<Animation>()->state("salir")->clip, salir) << "the clip is shared";
  EXPECT_FALSE(animation.isPlaying()) << "the template itself never plays";
}

TEST(AnimClipCopies, CopyOfAPlayingObjectStartsWithNothingPlaying) {
  World world(eighthSecondFrames());
  auto andar = AnimationClip::create("andar", 1.f, WrapMode::Loop);
  andar->addEvent<ClipProbe>(0.f, "Andar", &ClipProbe::Andar);
  Player p = makePlayer(world, {andar});
  (*p.animation)["andar"]->speed = 1.49f;
  p.animation->Play("andar");
  world.runFrames(3);

  SceneObject& copy = world.instantiate(*p.object);
  copy.getComponent<ClipProbe>()->calls.clear();  // the probe's journal is a plain field and came along
  auto* copied = copy.getComponent<Animation>();
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_FLOAT_EQ(copied->state("andar")->time, 0.f);
  EXPECT_FLOAT_EQ(copied->state("andar")->speed, 1.49f) << "speeds are configuration and are kept";
  copied->Play("andar");
  world.runFrames(1);
  EXPECT_EQ(copy.getComponent<ClipProbe>()->framesOf("Andar"), std::vector<std::int64_t>{4});
  EXPECT_EQ(p.probe->framesOf("Andar"), std::vector<std::int64_t>{1});
}

}  // namespace
}  // namespace asedio::test
