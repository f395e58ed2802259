// The frame loop: stage order, fixed physics steps, time scale, and timed sequences.
#include <gtest/gtest.h>

#include "platform/core/Recorder.h"

namespace asedio::test {
namespace {

// Drives World by hand, in single steps or whole seconds, and checks what ran, how often and at
// which game time. StageProbe, Recorder and Sequenced write into one shared journal, which turns
// the order inside a frame into a list that can be compared. The other tests count hooks or
// sequence passes. A sequence is a coroutine that its component starts by name; it runs to its
// first wait and is resumed by later frames, so the expected counts include that first pass.
struct StageProbe : WorldSystem {
  explicit StageProbe(World&) {}
  std::shared_ptr<Journal> journal;
  void inputStep() override { journal->push_back("input"); }
  void physicsStep(float) override { journal->push_back("bullet"); }
  void navigationStep(float) override { journal->push_back("nav"); }
  void clipsStep(float) override { journal->push_back("clips"); }
  void endOfFrame() override { journal->push_back("end"); }
};

struct Sequenced : Component {
  std::shared_ptr<Journal> journal;
  int ticks = 0;
  Sequence run() {
    for (;;) {
      // The wait comes before the entry, so starting the sequence writes nothing; an entry stands
      // for a resumption by the frame loop.
      co_await nextFrame();
      journal->push_back("sequence");
    }
  }
  void onStart() override { startSequence("run", run()); }
};

TEST(Frame, StagesRunInOrder) {
  World world;
  auto journal = std::make_shared<Journal>();
  world.system<StageProbe>().journal = journal;
  auto& rec = world.createObject("o").addComponent<Recorder>();
  // The create and enable entries went into the recorder's own journal, because addComponent ran
  // those hooks before the shared journal was assigned here.
  rec.journal = journal;
  rec.label = "c";
  world.createObject("s").addComponent<Sequenced>().journal = journal;
  // This step gets the onStart hooks out of the way, and clearing the journal removes their
  // entries. The second step then shows a plain frame, and its 0.02 s is just one physics step
  // long.
  world.step(0.02f);
  journal->clear();
  world.step(0.02f);
  EXPECT_EQ(*journal, (Journal{"input", "c:physics", "bullet", "nav", "c:frame", "sequence", "clips", "end"}));
}

TEST(Frame, PhysicsStepsFollowScaledTimeAtFixedRate) {
  World world;
  auto& rec = world.createObject("o").addComponent<Recorder>();
  world.runSeconds(1.f);  // 60 frames of 1/60 s
  EXPECT_EQ(rec.frames, 60);
  // Physics steps are 0.02 s long, so one second holds 50 however many frames it is cut into.
  EXPECT_EQ(rec.physicsSteps, 50);
  world.time().setTimeScale(0.5f);
  world.runSeconds(1.f);
  // One real second at half scale is 0.5 s of game time, which adds 25 steps to the 50.
  EXPECT_EQ(rec.physicsSteps, 75);
}

TEST(Frame, LongFrameIsCappedNotReplayedForever) {
  World world;
  auto& rec = world.createObject("o").addComponent<Recorder>();
  world.step(5.f);
  // A five-second hitch counts as the longest honoured frame: a third of a second, 16 steps.
  EXPECT_EQ(rec.physicsSteps, 16);
  // Game time moves by the whole capped third of a second, while the 16 steps of 0.02 s cover 0.32
  // s of it.
  EXPECT_NEAR(world.time().time(), 1.f / 3.f, 1e-5);
}

TEST(Frame, TimeScaleZeroStopsPhysicsSequencesAndGameTimeButNotFramesOrRealTime) {
  World world;
  struct Waiter : Component {
    int fired = 0;
    Sequence wait() {
      co_await waitSeconds(0.5f);
      ++fired;
    }
    void onStart() override { startSequence("wait", wait()); }
  };
  auto& rec = world.createObject("o").addComponent<Recorder>();
  auto& waiter = world.createObject("w").addComponent<Waiter>();
  // Runs onStart, so the wait is already pending when time is stopped.
  world.step();
  world.time().setTimeScale(0.f);
  int physics = rec.physicsSteps, frames = rec.frames;
  float gameTime = world.time().time(), realTime = world.time().realtimeSinceStartup();
  world.runSeconds(2.f);
  EXPECT_EQ(rec.physicsSteps, physics);
  // Two real seconds still make 120 frames of 1/60 s.
  EXPECT_EQ(rec.frames, frames + 120);
  EXPECT_EQ(world.time().time(), gameTime);
  EXPECT_EQ(world.time().deltaTime(), 0.f);
  EXPECT_NEAR(world.time().realtimeSinceStartup(), realTime + 2.f, 1e-4);
  EXPECT_EQ(waiter.fired, 0);
  world.time().setTimeScale(1.f);
  // Half a second of game time completes the wait; the two seconds at scale zero counted for
  // nothing.
  world.runSeconds(0.5f);
  EXPECT_EQ(waiter.fired, 1);
}

TEST(Frame, NegativeTimeScaleIsRefusedAndKeepsTheOldOne) {
  World world;
  LogCapture capture(world.log());
  world.time().setTimeScale(0.25f);
  // The log is handed to this call alone, and the refusal must write exactly one line to it.
  EXPECT_FALSE(world.time().setTimeScale(-1.f, &world.log()));
  EXPECT_EQ(world.time().timeScale(), 0.25f);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Sequences, RunAtOnceToFirstWaitThenResumeOnGameTime) {
  World world;
  struct Fader : Component {
    std::vector<float> at;
    Sequence fade() {
      for (int i = 0; i < 3; ++i) {
        at.push_back(time().time());
        co_await waitSeconds(0.1f);
      }
      at.push_back(time().time());
    }
  };
  auto& fader = world.createObject("f").addComponent<Fader>();
  fader.startSequence("fade", fader.fade());
  EXPECT_EQ(fader.at.size(), 1u) << "a sequence runs at once up to its first wait";
  EXPECT_TRUE(fader.isSequenceRunning("fade"));
  world.runSeconds(1.f);
  // Three passes of the loop plus the entry after the last wait.
  ASSERT_EQ(fader.at.size(), 4u);
  // A wait ends on a frame, so it may last up to 1/60 s longer than asked.
  for (std::size_t i = 1; i < fader.at.size(); ++i) EXPECT_NEAR(fader.at[i] - fader.at[i - 1], 0.1f, 1.f / 60.f + 1e-4f);
  EXPECT_FALSE(fader.isSequenceRunning("fade"));
}

TEST(Sequences, StopByNameAndEndWithTheirComponent) {
  World world;
  struct Looper : Component {
    // The counter lives in the test and not in the component, so it can still be read after the
    // component has been destroyed. It has to outlive the sequence, which keeps the pointer across
    // its waits.
    Sequence loop(int* count) {
      for (;;) {
        ++*count;
        co_await nextFrame();
      }
    }
  };
  int a = 0, b = 0;
  SceneObject& o = world.createObject("o");
  auto& looper = o.addComponent<Looper>();
  looper.startSequence("a", looper.loop(&a));
  looper.startSequence("b", looper.loop(&b));
  world.runFrames(3);
  // One pass when the sequence started and one for each of the three frames.
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 4);
  looper.stopSequence("a");
  world.runFrames(3);
  EXPECT_EQ(a, 4);
  // Stopping "a" leaves "b" alone: 4 + 3 = 7.
  EXPECT_EQ(b, 7);
  world.destroy(o);
  world.runFrames(3);
  EXPECT_EQ(b, 8) << "the removal frame still resumes it; afterwards it is gone";
}

TEST(Sequences, ASequenceMayStopItself) {
  World world;
  struct SelfStop : Component {
    int passes = 0;
    Sequence run() {
      for (;;) {
        ++passes;
        // The running pass is not cut short: it carries on to the wait below and is not resumed
        // from there. The first pass happens at the start and the second in the first frame, so
        // the other four frames add nothing.
        if (passes == 2) stopSequence("run");
        co_await nextFrame();
      }
    }
  };
  auto& s = world.createObject("o").addComponent<SelfStop>();
  s.startSequence("run", s.run());
  world.runFrames(5);
  EXPECT_EQ(s.passes, 2);
  EXPECT_EQ(s.runningSequenceCount(), 0);
}

TEST(Sequences, HidingTheObjectEndsItsSequences) {
  World world;
  struct Looper : Component {
    int count = 0;
    Sequence loop() {
      for (;;) {
        ++count;
        co_await nextFrame();
      }
    }
  };
  SceneObject& o = world.createObject("o");
  auto& looper = o.addComponent<Looper>();
  looper.startSequence("loop", looper.loop());
  world.runFrames(2);
  o.setActive(false);
  o.setActive(true);
  world.runFrames(2);
  // One pass at the start and two frames make 3. Showing the object again does not restart the
  // sequence, so the last two frames add none.
  EXPECT_EQ(looper.count, 3);
}

TEST(Random, IntegerDrawsExcludeUpperBoundFloatsIncludeBoth) {
  Random random(42);
  bool sawLow = false;
  for (int i = 0; i < 10000; ++i) {
    int v = random.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // Shows that the lower bound can really be drawn, which the range checks alone would not.
    sawLow |= v == 0;
    float f = random.range(0.2f, 1.f);
    ASSERT_GE(f, 0.2f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawLow);
  // Equal bounds return that value, although an excluded upper bound leaves the range empty.
  EXPECT_EQ(random.range(5, 5), 5);
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.nextU32(), b.nextU32()) << "same seed, same sequence";
}

}  // namespace
}  // namespace asedio::test
