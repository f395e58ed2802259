// The HUD's real-time clip player: marks fire on real time while the match is paused, once each,
// again after the object is shown anew, and not after a mark has hidden the object.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/UnscaledClipPlayer.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/World.h"

namespace asedio {
namespace {

// Records the marks it hears, with the frame they came at.
class Marks : public Component {
 public:
  std::vector<std::pair<std::string, std::int64_t>>* heard = nullptr;
  bool hideOnMiddle = false;
  void begin() { note("begin"); }
  void middle() {
    note("middle");
    if (hideOnMiddle) object().setActive(false);
  }
  void end() { note("end"); }

 private:
  void note(const char* what) { heard->emplace_back(what, world().time().frameCount()); }
};

struct Rig {
  World world;
  std::vector<std::pair<std::string, std::int64_t>> heard;
  SceneObject* object = nullptr;
  UnscaledClipPlayer* player = nullptr;
  Marks* marks = nullptr;

  Rig() {
    World::BuildScope scope(world);
    object = &world.createObject("Animacion");
    marks = &object->addComponent<Marks>();
    marks->heard = &heard;
    auto clip = AnimationClip::create("premio", 1.f);
    clip->addEvent<Marks>(0.f, "begin", &Marks::begin);
    clip->addEvent<Marks>(0.5f, "middle", &Marks::middle);
    clip->addEvent<Marks>(1.f, "end", &Marks::end);
    player = &object->addComponent<UnscaledClipPlayer>();
    player->clip = clip;
    object->setActive(false);
  }
};

TEST(UnscaledClipPlayer, MarksFireOnRealTimeWhileThePauseHoldsGameTime) {
  Rig rig;
  rig.world.time().setTimeScale(0.f);
  const auto start = rig.world.time().frameCount();
  rig.object->setActive(true);
  rig.world.runFrames(120);
  ASSERT_EQ(rig.heard.size(), 3u);
  // 60 frames a second: the first advance includes 0, the middle after 30 frames, the end after 60.
  EXPECT_EQ(rig.heard[0].first, "begin");
  EXPECT_EQ(rig.heard[1].first, "middle");
  EXPECT_EQ(rig.heard[2].first, "end");
  EXPECT_EQ(rig.heard[0].second - start, 1);
  EXPECT_NEAR(static_cast<double>(rig.heard[1].second - start), 30.0, 1.0);
  EXPECT_NEAR(static_cast<double>(rig.heard[2].second - start), 60.0, 1.0);
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_FLOAT_EQ(rig.player->tiempo(), 1.f);
}

TEST(UnscaledClipPlayer, ShowingTheObjectAgainPlaysTheClipAgain) {
  Rig rig;
  rig.object->setActive(true);
  rig.world.runFrames(90);
  rig.object->setActive(false);
  rig.world.runFrames(30);
  EXPECT_EQ(rig.heard.size(), 3u) << "nothing plays while hidden";
  rig.object->setActive(true);
  rig.world.runFrames(90);
  EXPECT_EQ(rig.heard.size(), 6u);
}

TEST(UnscaledClipPlayer, MarkThatHidesTheObjectDropsTheRestOfTheClip) {
  Rig rig;
  rig.marks->hideOnMiddle = true;
  rig.player->speed = 4.f;  // the whole clip within one long frame's reach
  rig.object->setActive(true);
  rig.world.step(0.3f);
  ASSERT_EQ(rig.heard.size(), 2u);
  EXPECT_EQ(rig.heard[1].first, "middle");
  rig.world.runFrames(60);
  EXPECT_EQ(rig.heard.size(), 2u) << "the end mark never fires for a hidden clip";
}

TEST(UnscaledClipPlayer, ScalesFromItsStartToItsEndOverTheClip) {
  Rig rig;
  rig.player->animaEscala = true;
  rig.player->escalaInicial = glm::vec3(0.2f);
  rig.player->escalaFinal = glm::vec3(1.f);
  rig.object->setActive(true);
  EXPECT_FLOAT_EQ(rig.object->transform().localScale().x, 0.2f);
  rig.world.runFrames(30);
  EXPECT_NEAR(rig.object->transform().localScale().x, 0.6f, 0.02f);
  rig.world.runFrames(60);
  EXPECT_FLOAT_EQ(rig.object->transform().localScale().x, 1.f);
}

}  // namespace
}  // namespace asedio
