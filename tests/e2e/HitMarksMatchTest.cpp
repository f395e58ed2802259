// A match's hit marks: blows through a window from each side, and the low-health heartbeat.
//
// A zombie hitting through the window ahead, behind, left or right of where the player looks moves
// the arrow to that side and its snarl to that ear.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/hud/HitMarksHud.h"
#include "e2e/MatchWorld.h"
#include "platform/audio/AudioSystem.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/HitIndicator.h"
#include "player/LowHealthWarning.h"

namespace asedio::test {
namespace {

glm::vec2 hitMarksCentreOf(const RectTransform& rect) {
  glm::vec2 sum(0.f);
  for (glm::vec2 c : rect.worldCorners()) sum += c;
  return sum * 0.25f;
}

struct WindowSide {
  const char* where;
  float yaw;      // the player's yaw; the north window lies along +Z
  float bearing;  // where the window then is from the view
};

TEST(HitMarksMatch, TheWindowZombiesBlowShowsAndSoundsFromItsSide) {
  for (const WindowSide& side : {WindowSide{"ahead", 0.f, 0.f}, WindowSide{"right", -90.f, 90.f},
                                 WindowSide{"behind", 180.f, 180.f}, WindowSide{"left", 90.f, 270.f}}) {
    MatchWorld m;
    m.director().forzarUnicaRuta = true;
    m.director().numeroForzarRuta = 0;
    m.player().transform().setPosition({0.f, 0.f, 5.f});
    m.player().getComponent<FirstPersonController>()->setLook(side.yaw, 0.f);
    HitIndicator* marks = m.world.findFirst<HitIndicator>(true);
    ASSERT_NE(marks, nullptr);
    ASSERT_TRUE(m.world.system<AudioSystem>().hasListener()) << "the player's camera hears";
    ASSERT_TRUE(m.runUntil([&] { return !m.zombies().empty(); }, 10.f));
    const int before = m.health().live;
    ASSERT_TRUE(m.runUntil([&] { return m.health().live < before; }, 40.f)) << side.where;

    EXPECT_TRUE(marks->showsDirection()) << side.where;
    const float off = std::remainder(marks->bearing() - side.bearing, 360.f);
    EXPECT_LT(std::abs(off), 25.f) << side.where << ": the arrow points at " << marks->bearing();
    SceneObject* arrow = m.world.findObject(hit_mark_names::kArrow, true);
    SceneObject* pivot = m.world.findObject(hit_mark_names::kPivot, true);
    ASSERT_TRUE(arrow && pivot);
    const glm::vec2 towards = hitMarksCentreOf(*arrow->getComponent<RectTransform>()) -
                              hitMarksCentreOf(*pivot->getComponent<RectTransform>());
    const float r = side.bearing * 3.14159265f / 180.f;
    EXPECT_GT(glm::dot(glm::normalize(towards), glm::vec2(std::sin(r), std::cos(r))), 0.9f) << side.where;

    // The snarl that came with the blow, in the ear on the window's side.
    const std::vector<VoiceInfo> voices = m.world.system<AudioSystem>().activeVoices();
    const auto snarl = std::find_if(voices.begin(), voices.end(),
                                    [](const VoiceInfo& v) { return v.clip->name == "zombi_atacando"; });
    ASSERT_NE(snarl, voices.end()) << side.where;
    const float pan = snarl->ears.right - snarl->ears.left;
    if (std::abs(std::sin(r)) > 0.5f) {
      EXPECT_GT(pan * std::sin(r), 0.2f) << side.where << ": left " << snarl->ears.left << " right " << snarl->ears.right;
    } else {
      EXPECT_LT(std::abs(pan), 0.25f) << side.where;
    }
  }
}

TEST(HitMarksMatch, LowHealthBeatsInTheMatchAndTheHeartGoesThroughTheEffectsVolume) {
  MatchWorld m;
  LowHealthWarning* warning = m.world.findFirst<LowHealthWarning>(true);
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(warning->heartbeat);
  ASSERT_TRUE(warning->heartbeat->outputAudioMixerGroup);
  EXPECT_EQ(warning->heartbeat->outputAudioMixerGroup->name(), "Fx");
  m.world.runSeconds(2.f);
  m.health().live = 4;
  m.health().damange(1);
  m.world.step();
  EXPECT_TRUE(warning->warning());
  EXPECT_TRUE(warning->heartbeat->isPlaying());
}

}  // namespace
}  // namespace asedio::test
