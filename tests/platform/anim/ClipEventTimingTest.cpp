// Clip events: each mark fires once at its time scaled by the clip speed, and again every loop cycle.
#include <gtest/gtest.h>

#include "platform/anim/ClipProbe.h"

namespace asedio::test {
namespace {

struct MarkCase {
  float speed;
  float mark;           // seconds into a 2-second Once clip
  std::int64_t frame;   // the first eighth-second frame by whose end speed × game time reaches the mark
};

void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << "speed " << c.speed << ", mark at " << c.mark << " s";
}

class AnimClipEventTiming : public ::testing::TestWithParam<MarkCase> {};

TEST_P(AnimClipEventTiming, MarkFiresOnceWhenScaledTimeReachesIt) {
  const MarkCase c = GetParam();
  World world(eighthSecondFrames());
  auto salir = AnimationClip::create("salir", 2.f);
  salir->addEvent<ClipProbe>(c.mark, "Salir", &ClipProbe::Salir);
  Player p = makePlayer(world, {salir});
  for (AnimationState& s : p.animation->states()) s.speed = c.speed;
  ASSERT_TRUE(p.animation->Play("salir"));

  world.runFrames(64);

  EXPECT_EQ(p.probe->framesOf("Salir"), std::vector<std::int64_t>{c.frame});
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, AnimClipEventTiming,
    ::testing::Values(MarkCase{1.f, 0.5f, 4},      // 0.5 s
                      MarkCase{2.f, 0.5f, 2},      // twice as fast: at half the time
                      MarkCase{0.5f, 0.25f, 4},    // half speed: at twice the time
                      MarkCase{1.49f, 0.8f, 5},    // 0.745 after frame 4, 0.93 after frame 5
                      MarkCase{1.f, 0.f, 1},       // a mark at the start fires on the first advance
                      MarkCase{1.f, 2.f, 16},      // a mark at the end of a Once clip fires
                      MarkCase{4.f, 2.f, 4}));

TEST(AnimClipEvents, OnceClipStopsAtItsEndAfterFiringTheEndMark) {
  World world(eighthSecondFrames());
  auto morir = AnimationClip::create("morir", 1.f);
  morir->addEvent<ClipProbe>(1.f, "EstaMuerto", &ClipProbe::Salir);
  Player p = makePlayer(world, {morir});
  p.animation->Play("morir");

  world.runFrames(7);
  EXPECT_TRUE(p.animation->isPlaying("morir"));
  EXPECT_FLOAT_EQ((*p.animation)["morir"]->time, 0.875f);
  world.runFrames(1);
  EXPECT_FALSE(p.animation->isPlaying("morir"));
  EXPECT_FALSE(p.animation->isPlaying());
  EXPECT_EQ(p.probe->framesOf("Salir"), std::vector<std::int64_t>{8});
  world.runFrames(20);
  EXPECT_EQ(p.probe->count("Salir"), 1) << "a stopped clip fires nothing more";
}

TEST(AnimClipEvents, LoopFiresEveryMarkOnceEachCycle) {
  World world(eighthSecondFrames());
  auto andar = AnimationClip::create("andar", 1.f, WrapMode::Loop);
  andar->addEvent<ClipProbe>(0.f, "Salir", &ClipProbe::Salir);
  andar->addEvent<ClipProbe>(0.5f, "Andar", &ClipProbe::Andar);
  andar->addEvent<ClipProbe>(1.f, "Golpe", &ClipProbe::Golpe, 1);
  Player p = makePlayer(world, {andar});
  p.animation->Play("andar");

  world.runFrames(32);  // four cycles

  // The end of one cycle and the start of the next are the same moment: both marks fire then.
  EXPECT_EQ(p.probe->framesOf("Salir"), (std::vector<std::int64_t>{1, 8, 16, 24, 32}));
  EXPECT_EQ(p.probe->framesOf("Andar"), (std::vector<std::int64_t>{4, 12, 20, 28}));
  EXPECT_EQ(p.probe->framesOf("Golpe 1"), (std::vector<std::int64_t>{8, 16, 24, 32}));
  EXPECT_TRUE(p.animation->isPlaying("andar"));
  EXPECT_FLOAT_EQ((*p.animation)["andar"]->time, 0.f) << "a loop's time wraps into the clip";
}

TEST(AnimClipEvents, CyclesShorterThanAFrameFireAtEveryCrossing) {
  struct Case {
    WrapMode mode;
    int expected;
  };
  for (Case c : {Case{WrapMode::Loop, 8}, Case{WrapMode::ClampForever, 1}, Case{WrapMode::Once, 1}}) {
    World world(eighthSecondFrames());
    auto flash = AnimationClip::create("flash", 0.0625f, c.mode);  // two cycles per frame
    flash->addEvent<ClipProbe>(0.03125f, "Salir", &ClipProbe::Salir);
    Player p = makePlayer(world, {flash});
    p.animation->Play("flash");
    world.runFrames(4);
    EXPECT_EQ(p.probe->count("Salir"), c.expected) << wrapModeName(c.mode);
    EXPECT_EQ(p.animation->isPlaying(), c.mode != WrapMode::Once) << wrapModeName(c.mode);
  }
}

TEST(AnimClipEvents, ArgumentsAndFreeOperationsReachTheReceiver) {
  World world(eighthSecondFrames());
  auto clip = AnimationClip::create("saltar", 1.f);
  clip->addEvent<ClipProbe>(0.25f, "Golpe", &ClipProbe::Golpe, 3)
      .addEvent<ClipProbe>(0.25f, "Dice", &ClipProbe::Dice, "grr")
      .addEvent<ClipProbe>(0.5f, "Velocidad", &ClipProbe::Velocidad, 0.7f);
  std::vector<std::string> seen;
  clip->bindEvent(0.75f, "Cualquiera", [&seen](SceneObject& o) { seen.push_back(o.name); });
  Player p = makePlayer(world, {clip}, "Monje");
  p.animation->Play("saltar");
  world.runFrames(8);

  ASSERT_EQ(p.probe->calls.size(), 3u);
  EXPECT_EQ(p.probe->calls[0].what, "Golpe 3") << "marks at the same time fire in the order added";
  EXPECT_EQ(p.probe->calls[1].what, "Dice grr");
  EXPECT_EQ(p.probe->calls[2].what, "Velocidad " + std::to_string(0.7f));
  EXPECT_EQ(seen, std::vector<std::string>{"Monje"});
  EXPECT_EQ(std::get<int>(clip->events()[0].argument), 3);
  EXPECT_EQ(std::get<std::string>(clip->events()[1].argument), "grr");
}

TEST(AnimClipEvents, MarkWithoutReceiverIsReportedAndSkipped) {
  World world(eighthSecondFrames());
  LogCapture capture(world.log());
  auto clip = AnimationClip::create("salir", 1.f);
  clip->addEvent<ClipProbe>(0.25f, "EstamosFuera", &ClipProbe::Salir);
  SceneObject& o = world.createObject("Zombie");
  auto& animation = o.addComponent<Animation>();
  animation.addClip(clip);
  animation.Play("salir");
  world.runFrames(8);
  EXPECT_EQ(capture.count("Animation on 'Zombie': event 'EstamosFuera' of clip 'salir' has no receiver"), 1);
}

}  // namespace
}  // namespace asedio::test
