// The shops' zone prompts by where the player stands and looks: walking up to a zone and looking at
// it says where to step; standing in it says the key (a desktop) or leaves it to the access control
// (touch); from far off, looking away or through a wall nothing shows, and only the zone itself
// shows the control that opens the shop.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "content/SchemeMatch.h"
#include "content/hud/BlackMarketHud.h"
#include "content/hud/ShopHud.h"
#include "content/hud/ZonePrompts.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/Text.h"
#include "player/PlayerHealth.h"

namespace asedio::test {
namespace {

struct PromptPlace {
  const char* name;
  glm::vec2 offset;  // the player's feet from the shop zone's middle, across the floor
  float turn;        // degrees the view turns away from the zone's middle
  bool inZone;
  bool shows;        // the walking-up prompt (or, in the zone, the key prompt on a desktop)
};

void PrintTo(const PromptPlace& p, std::ostream* os) { *os << p.name; }

const PromptPlace kPromptPlaces[] = {
    {"NearAndLooking", {2.6f, 2.2f}, 0.f, false, true},
    {"NearLookingASideGlance", {3.5f, 0.f}, 25.f, false, true},
    {"NearLookingAway", {3.5f, 0.f}, 90.f, false, false},
    {"FarAndLooking", {6.f, 4.5f}, 0.f, false, false},
    {"BehindTheWall", {-3.5f, 0.f}, 0.f, false, false},
    {"InTheZone", {0.f, 0.f}, 0.f, true, true},
};

class ZonePromptPlaces : public ::testing::TestWithParam<std::tuple<bool, PromptPlace>> {};

TEST_P(ZonePromptPlaces, ShowsByDistanceLookAndSight) {
  const auto& [touch, place] = GetParam();
  SchemeMatch m(touch);
  const glm::vec3 zone = m.part(shop_names::kZona).transform().position();
  m.standAt({zone.x + place.offset.x, 0.1f, zone.z + place.offset.y});
  // Level with the zone's middle, then turned away from it by the case's angle.
  const glm::vec2 toZone = -place.offset;
  const float yaw = glm::length(toZone) > 0.f ? glm::degrees(std::atan2(toZone.x, toZone.y)) : 0.f;
  m.part("Player").getComponent<FirstPersonController>()->setLook(yaw + place.turn, 0.f);
  m.world.runFrames(3);

  auto& prompt = m.part(zone_prompt_names::kTienda);
  const std::string words = prompt.findChild(std::string("Text") + zone_prompt_names::kTienda)->getComponent<Text>()->text;
  EXPECT_EQ(m.shown(shop_names::kAcceso), place.inZone) << "only the zone shows the control that opens the shop";
  if (place.inZone) {
    EXPECT_EQ(m.shown(zone_prompt_names::kTienda), !touch) << "by touch the access control itself shows";
    if (!touch) {
      EXPECT_EQ(words, "E: TIENDA");
    }
  } else {
    EXPECT_EQ(m.shown(zone_prompt_names::kTienda), place.shows);
    if (place.shows) {
      EXPECT_EQ(words, "TIENDA: PISA EL CÍRCULO DORADO");
    }
  }
  EXPECT_FALSE(m.shown(zone_prompt_names::kMercadoNegro)) << "the black market's zone is across the house";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ZonePromptPlaces, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kPromptPlaces)),
    [](const ::testing::TestParamInfo<std::tuple<bool, PromptPlace>>& info) {
      return std::string(std::get<0>(info.param) ? "Touch" : "Desktop") + std::get<1>(info.param).name;
    });

TEST(ZonePrompts, WalkingUpToTheBlackMarketSaysWhereToStep) {
  SchemeMatch m(false);
  const glm::vec3 zone = m.part(black_market_names::kZona).transform().position();
  m.standAt({zone.x - 3.f, 0.1f, zone.z + 1.f});
  m.part("Player").getComponent<FirstPersonController>()->setLook(glm::degrees(std::atan2(3.f, -1.f)), 0.f);
  m.world.runFrames(3);
  ASSERT_TRUE(m.shown(zone_prompt_names::kMercadoNegro));
  EXPECT_EQ(m.part(zone_prompt_names::kMercadoNegro)
                .findChild(std::string("Text") + zone_prompt_names::kMercadoNegro)
                ->getComponent<Text>()
                ->text,
            "MERCADO NEGRO: PISA EL CÍRCULO MORADO");
  EXPECT_FALSE(m.shown(black_market_names::kAcceso));
}

// The game-over text takes the middle of the screen: a player who falls in the zone is told nothing
// more about the shop.
TEST(ZonePrompts, ADeadPlayerIsShownNoPrompt) {
  SchemeMatch m(false);
  const glm::vec3 zone = m.part(shop_names::kZona).transform().position();
  m.standAt({zone.x, 0.1f, zone.z});
  m.world.runFrames(3);
  ASSERT_TRUE(m.shown(zone_prompt_names::kTienda));
  for (int i = 0; i < 10; ++i) m.part("Player").getComponent<PlayerHealth>()->damangeRadiactividad();
  m.world.runFrames(2);
  ASSERT_FALSE(m.part("Player").getComponent<PlayerHealth>()->IsLive());
  EXPECT_FALSE(m.shown(zone_prompt_names::kTienda));
}

}  // namespace
}  // namespace asedio::test
