// Hits confirmed in a match: a shot on a zombie's body flashes the white marker round the crosshair,
// one on its head the red one, the zombie flinches each time, and the marker's strokes keep clear of
// the crosshair's middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "content/MatchScene.h"
#include "content/hud/HitMarker.h"
#include "e2e/MatchWorld.h"
#include "horde/EnemyHealth.h"
#include "horde/MovimientoZombi.h"
#include "horde/ZombieFlinch.h"
#include "platform/input/VirtualInput.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/visual/MeshRenderer.h"
#include "player/PlayerShooting.h"

namespace asedio::test {
namespace {

// A match on Pueblo's test house with the player at its middle looking north at a zombie that holds
// still 4 m away, too tough to die of a few Colt shots.
class HitMarkerMatch {
 public:
  HitMarkerMatch() : m(1, kScenePueblo) {
    m.world.system<UiSystem>().setScreenSize(1280.f, 720.f);
    m.world.step();
    shooting = m.world.findFirst<PlayerShooting>(true);
    m.player().transform().setPosition({0.f, 0.f, -2.f});
    zombie = &m.world.instantiate(*m.director().zombiNormal, {0.f, 0.f, 2.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    zombie->getComponent<MovimientoZombi>()->setEnabled(false);
    zombie->getComponent<NavMeshAgent>()->setEnabled(false);
    health = zombie->getComponent<EnemyHealth>();
    health->live = 100;
    flinch = zombie->getComponent<ZombieFlinch>();
    m.world.step();
  }

  // Turns the view onto the zombie's part and holds the trigger until one shot has gone off.
  void shootAt(const char* part) {
    const glm::vec3 eye = m.player().findChild(match_names::kCamera)->transform().position();
    shootToward(zombie->findChild(part)->transform().position() - eye, part);
  }
  void shootToward(glm::vec3 d, const char* what) {
    VirtualInput& input = m.world.virtualInput();
    input.setDeviceButton("Fire1", false);
    m.world.step();
    m.player().getComponent<FirstPersonController>()->setLook(
        glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z))));
    const int before = shooting->arma->municion;
    input.setDeviceButton("Fire1", true);
    for (int i = 0; i < 60 && shooting->arma->municion == before; ++i) m.world.step();
    input.setDeviceButton("Fire1", false);
    ASSERT_EQ(shooting->arma->municion, before - 1) << "one shot at the " << what;
  }

  bool shown(const char* name) { return m.world.findObject(name, true)->activeInHierarchy(); }
  glm::vec4 tint() { return zombie->findChild("Zombi")->getComponent<MeshRenderer>()->material().color; }
  glm::vec3 pictureScale() { return zombie->findChild("Zombi")->transform().localScale(); }

  MatchWorld m;
  PlayerShooting* shooting = nullptr;
  SceneObject* zombie = nullptr;
  EnemyHealth* health = nullptr;
  ZombieFlinch* flinch = nullptr;
};

TEST(HitMarker, BodyAndHeadShotsFlashTheirOwnMarkerAndTheZombieFlinches) {
  HitMarkerMatch h;
  ASSERT_NE(h.flinch, nullptr) << "every zombie can flinch";
  const glm::vec4 restTint = h.tint();
  EXPECT_FALSE(h.shown(hit_marker_names::kCuerpo));
  EXPECT_FALSE(h.shown(hit_marker_names::kCabeza));

  struct Shot {
    const char* part;
    const char* marker;
    const char* other;
    int damage;
  };
  const Shot shots[] = {
      {"BodyZombi", hit_marker_names::kCuerpo, hit_marker_names::kCabeza, 1},
      {"HeadZombi", hit_marker_names::kCabeza, hit_marker_names::kCuerpo, 2},
  };
  int hits = 0;
  for (const Shot& s : shots) {
    const int live = h.health->live;
    h.shootAt(s.part);
    EXPECT_EQ(live - h.health->live, s.damage) << s.part;
    EXPECT_TRUE(h.shown(s.marker)) << s.part;
    EXPECT_FALSE(h.shown(s.other)) << s.part;
    EXPECT_EQ(h.flinch->golpes(), ++hits) << s.part;
    EXPECT_TRUE(h.flinch->encogido());
    EXPECT_LT(h.tint().g, restTint.g) << "the picture flushes red";
    EXPECT_NE(h.pictureScale(), glm::vec3(1.f)) << "and squashes";

    h.m.world.runFrames(20);
    EXPECT_FALSE(h.shown(s.marker)) << "the marker is a flash";
    EXPECT_FALSE(h.flinch->encogido());
    EXPECT_EQ(h.tint(), restTint) << "the picture back as it was";
    EXPECT_EQ(h.pictureScale(), glm::vec3(1.f));
  }
}

TEST(HitMarker, AShotIntoTheWallShowsNoMarker) {
  HitMarkerMatch h;
  // East, at the house's side wall, which has no window to see a zombie through.
  h.shootToward({1.f, 0.f, 0.f}, "wall");
  EXPECT_FALSE(h.shown(hit_marker_names::kCuerpo));
  EXPECT_FALSE(h.shown(hit_marker_names::kCabeza));
}

// The least distance from `p` to the quad with these corners (0 inside it).
float distanceToQuad(glm::vec2 p, const std::array<glm::vec2, 4>& c) {
  bool inside = true;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 a = c[static_cast<std::size_t>(i)], b = c[static_cast<std::size_t>((i + 1) % 4)];
    const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (side > 0.f) inside = false;  // corners run clockwise: bottom-left, top-left, top-right, bottom-right
    const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    best = std::min(best, glm::length(p - (a + t * (b - a))));
  }
  return inside ? 0.f : best;
}

TEST(HitMarker, StrokesKeepClearOfTheCrosshairsMiddleAndTheHeadOnesStandOut) {
  HitMarkerMatch h;
  const glm::vec2 middle{640.f, 360.f};
  struct Marker {
    const char* name;
    HitMarkerStrokes strokes;
  };
  for (const Marker& mk : {Marker{hit_marker_names::kCuerpo, kTrazosCuerpo}, Marker{hit_marker_names::kCabeza, kTrazosCabeza}}) {
    SceneObject* marker = h.m.world.findObject(mk.name, true);
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->children().size(), 4u) << mk.name;
    for (const SceneObject* stroke : marker->children()) {
      const float d = distanceToQuad(middle, stroke->getComponent<RectTransform>()->worldCorners());
      EXPECT_GE(d, mk.strokes.interior - 1.f) << stroke->name << " reaches into the crosshair's middle";
    }
  }
  EXPECT_GE(kTrazosCuerpo.interior, 12.f) << "a clear middle wider than the crosshair's gap";
  EXPECT_GT(kTrazosCabeza.exterior, kTrazosCuerpo.exterior);
  EXPECT_GT(kTrazosCabeza.grosor, kTrazosCuerpo.grosor);
  const auto colour = [&](const char* name) {
    return h.m.world.findObject(name, true)->children().front()->getComponent<Image>()->color;
  };
  EXPECT_NE(colour(hit_marker_names::kCuerpo), colour(hit_marker_names::kCabeza));
}

}  // namespace
}  // namespace asedio::test
