// Where a hit came from: the indicator's arrow and the biter's voice, by side; radiation's own mark.
//
// A zombie biting from each side of the player moves the arrow to that side and is heard in that
// ear; radiation shows its own mark, with no direction.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "horde/AtackZombi.h"
#include "platform/audio/AudioListener.h"
#include "player/HitIndicator.h"
#include "player/PlayerRig.h"

namespace asedio::test {
namespace {

// Averages the four corners, which gives the middle however the rect is turned. For a rect of zero
// size all corners coincide and the result is its position.
glm::vec2 hitIndicatorCentreOf(const RectTransform& rect) {
  glm::vec2 sum(0.f);
  for (glm::vec2 c : rect.worldCorners()) sum += c;
  return sum * 0.25f;
}

// Adds to the player's rig a camera with the listener, a small HUD for the indicator and one
// zombie with a voice and a bite. The pointers are set in SetUp and the world owns what they point
// to.
class HitIndicatorRig : public PlayerRig {
 protected:
  SceneObject* camera = nullptr;
  HitIndicator* indicator = nullptr;
  RectTransform* pivot = nullptr;
  Image* arrow = nullptr;
  Image* glow = nullptr;
  SceneObject* zombie = nullptr;
  AtackZombi* bite = nullptr;
  AudioSource* voice = nullptr;

  // The base runs first because the camera and the indicator are attached to the player it builds,
  // and health is wired to both.
  void SetUp() override {
    PlayerRig::SetUp();
    World::BuildScope scope(world);
    camera = &world.createObject("Camara", player);
    camera->transform().setLocalPosition({0.f, 1.6f, 0.f});
    camera->addComponent<AudioListener>();
    health->cameraPlayer = camera;

    SceneObject& marks = world.createObject("HudGolpes");
    marks.addComponent<RectTransform>();
    marks.addComponent<Canvas>();
    SceneObject& turn = world.createObject("Giro", &marks);
    pivot = &turn.addComponent<RectTransform>();
    pivot->sizeDelta = {0.f, 0.f};
    SceneObject& arrowObject = world.createObject("Flecha", &turn);
    auto& arrowRect = arrowObject.addComponent<RectTransform>();
    // The arrow hangs 200 units above its parent's middle, so turning the pivot swings it round a
    // circle of that radius.
    arrowRect.anchoredPosition = {0.f, 200.f};
    arrowRect.sizeDelta = {80.f, 80.f};
    arrow = &arrowObject.addComponent<Image>();
    SceneObject& glowObject = world.createObject("Brillo", &marks);
    glowObject.addComponent<RectTransform>().stretchToParent();
    glow = &glowObject.addComponent<Image>();
    indicator = &player->addComponent<HitIndicator>();
    indicator->view = camera;
    indicator->pivot = pivot;
    indicator->arrow = arrow;
    indicator->radiationGlow = glow;
    health->hitIndicator = indicator;

    zombie = &world.createObject("Zombi");
    voice = &zombie->addComponent<AudioSource>();
    voice->spatialBlend = 1.f;
    voice->minDistance = 2.f;
    // The reach is a child of the zombie, so it moves and turns with it and can stand at a
    // different place from the body.
    SceneObject& reach = world.createObject("AtaqueZombi", zombie);
    bite = &reach.addComponent<AtackZombi>();
  }

  // The zombie at `offset` from the player bites once, growling as it does.
  void biteFrom(glm::vec3 offset) {
    // The offset is along the world's axes and does not turn with the player. The attack flag is
    // up for one step only, so later steps add no bite, and the half-second growl is still
    // sounding when the caller reads the voices.
    zombie->transform().setPosition(player->transform().position() + offset);
    bite->playerHealth = health;
    bite->ataqueEnRango = true;
    voice->PlayOneShot(silentClip("gruñido", 0.5f));
    world.step(1.f / 60.f);
    bite->ataqueEnRango = false;
  }
};

// The bearing is in degrees clockwise from straight ahead, and arrowSide is its sine and cosine:
// 90 gives (1, 0), and 225 gives (-0.7071, -0.7071).
struct HitFrom {
  const char* where;
  glm::vec3 offset;  // from the player, who looks along +Z
  float bearing;
  glm::vec2 arrowSide;  // where the arrow stands from the view's middle
  bool leftEar;         // which ear hears the zombie louder; ahead both hear it alike
  bool rightEar;
};

const HitFrom kHitsFromAround[] = {
    {"ahead", {0.f, 0.f, 1.f}, 0.f, {0.f, 1.f}, false, false},
    {"right", {1.f, 0.f, 0.f}, 90.f, {1.f, 0.f}, false, true},
    {"behind", {0.f, 0.f, -1.f}, 180.f, {0.f, -1.f}, false, false},
    {"left", {-1.f, 0.f, 0.f}, 270.f, {-1.f, 0.f}, true, false},
    {"behind left", {-1.f, 0.f, -1.f}, 225.f, {-0.7071f, -0.7071f}, true, false},
};

TEST_F(HitIndicatorRig, TheArrowPointsAtTheZombieAndItsVoiceIsInThatEar) {
  for (const HitFrom& hit : kHitsFromAround) {
    settle();
    // Back to 10 health on each pass, so that the 9 checked below means exactly one point was lost
    // to this bite.
    health->llenaVida();
    biteFrom(hit.offset);
    ASSERT_EQ(health->live, 9) << hit.where;
    ASSERT_TRUE(indicator->showsDirection()) << hit.where;
    EXPECT_FALSE(indicator->showsRadiation()) << hit.where;
    EXPECT_NEAR(indicator->bearing(), hit.bearing, 0.01f) << hit.where;
    // Normalizing drops the arrow's distance from the pivot and leaves a unit direction to compare
    // with arrowSide.
    const glm::vec2 side = glm::normalize(hitIndicatorCentreOf(*arrow->rectTransform()) - hitIndicatorCentreOf(*pivot));
    EXPECT_NEAR(side.x, hit.arrowSide.x, 1e-3f) << hit.where;
    EXPECT_NEAR(side.y, hit.arrowSide.y, 1e-3f) << hit.where;
    EXPECT_GT(arrow->color.a, 0.5f) << hit.where;

    const std::vector<VoiceInfo> voices = world.system<AudioSystem>().activeVoices();
    // The voice is picked by its clip's name, since other sounds may be playing at the same
    // moment.
    const auto growl = std::find_if(voices.begin(), voices.end(), [](const VoiceInfo& v) { return v.clip->name == "gruñido"; });
    ASSERT_NE(growl, voices.end()) << hit.where;
    if (hit.leftEar) {
      EXPECT_GT(growl->ears.left, 2.f * growl->ears.right) << hit.where;
    }
    if (hit.rightEar) {
      EXPECT_GT(growl->ears.right, 2.f * growl->ears.left) << hit.where;
    }
    // Ahead and behind sound the same in both ears, so for these two the arrow alone tells the
    // side.
    if (!hit.leftEar && !hit.rightEar) {
      EXPECT_NEAR(growl->ears.left, growl->ears.right, 1e-5f) << hit.where;
    }
  }
}

TEST_F(HitIndicatorRig, AZombiePressedAgainstThePlayerIsStillAhead) {
  // Its reach stands 0.8 m in front of it, as on the game's zombies: past the player's middle.
  bite->transform().setLocalPosition({0.f, 0.9f, 0.8f});
  // Turned to face the player from 0.5 m ahead, the zombie has its reach at 0.5 - 0.8 = -0.3,
  // behind the player. A bearing taken from the reach would be 180, while one taken from the body
  // is 0.
  zombie->transform().setEulerAngles({0.f, 180.f, 0.f});
  settle();
  biteFrom({0.f, 0.f, 0.5f});
  ASSERT_LT(bite->transform().position().z, 0.f);
  EXPECT_NEAR(indicator->bearing(), 0.f, 0.01f);
}

TEST_F(HitIndicatorRig, TheArrowFollowsThePlayersTurnAndFades) {
  settle();
  biteFrom({0.f, 0.f, -1.f});
  ASSERT_NEAR(indicator->bearing(), 180.f, 0.01f);
  // The zombie stays where it bit, so the bearing goes from 180 to 180 - 90 = 90 without a new
  // hit.
  player->transform().setEulerAngles({0.f, 90.f, 0.f});  // turned to face +X: the biter is now on the right
  world.step(1.f / 60.f);
  EXPECT_NEAR(indicator->bearing(), 90.f, 0.01f);
  // About 1.03 s after the bite the arrow still shows, and 0.6 s later, at about 1.63 s, it is
  // gone.
  world.runSeconds(1.f);
  EXPECT_TRUE(indicator->showsDirection());
  world.runSeconds(0.6f);
  EXPECT_FALSE(indicator->showsDirection());
  EXPECT_EQ(arrow->color.a, 0.f);
}

TEST_F(HitIndicatorRig, RadiationShowsItsGlowAndNoArrow) {
  settle();
  health->damangeRadiactividad();
  EXPECT_TRUE(indicator->showsRadiation());
  EXPECT_FALSE(indicator->showsDirection());
  EXPECT_GT(glow->color.a, 0.5f);
  EXPECT_EQ(arrow->color.a, 0.f);

  // The pause lets the bite land as a new hit. With only 0.5 s between hits, as in the next test,
  // the second one is ignored.
  world.runSeconds(1.6f);
  biteFrom({1.f, 0.f, 0.f});
  EXPECT_TRUE(indicator->showsDirection());
  EXPECT_FALSE(indicator->showsRadiation());
  EXPECT_EQ(glow->color.a, 0.f);
}

TEST_F(HitIndicatorRig, AHitWithoutAPlaceAndAHitInsideTheProtectionTimeShowNoArrow) {
  settle();
  // This hit lands and takes health from 10 to 9, which starts the protection time. Had the bite
  // 0.5 s later landed too, health would be 8.
  health->damange(1);
  EXPECT_FALSE(indicator->showsDirection()) << "a hit that names no attacker points nowhere";
  world.runSeconds(0.5f);
  biteFrom({1.f, 0.f, 0.f});
  EXPECT_EQ(health->live, 9) << "still protected";
  EXPECT_FALSE(indicator->showsDirection()) << "a hit that did not land shows nothing";
}

}  // namespace
}  // namespace asedio::test
