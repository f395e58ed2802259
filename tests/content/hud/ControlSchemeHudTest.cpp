// The match HUD by control scheme: a desktop shows none of the touch-only controls (fire button
// included) and names its keys instead; a touch run keeps every control; either way no two controls
// cover each other.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/hud/BlackMarketHud.h"
#include "content/hud/RadiationHud.h"
#include "content/SchemeMatch.h"
#include "content/hud/ShopHud.h"
#include "content/hud/TouchControlsHud.h"
#include "content/hud/WaveHud.h"
#include "content/WeaponCatalogue.h"
#include "content/hud/ZonePrompts.h"
#include "platform/core/World.h"
#include "platform/kit/TouchController.h"

namespace asedio::test {
namespace {

// The controls only a finger can use; each must be hidden (or drawn at no size) on a desktop.
const char* const kTouchOnly[] = {touch_names::kCanvas, shooting_names::kBotonDisparo};
const char* const kAccessControls[] = {shop_names::kAcceso, black_market_names::kAcceso};

struct SchemeCase {
  const char* name;
  std::optional<bool> touch;
  bool desktop;
};

void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class HudByScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(HudByScheme, TouchControlsShowOnlyForFingersAndKeysOnlyOnADesktop) {
  const SchemeCase& c = GetParam();
  SchemeMatch m(c.touch);
  for (const char* control : kTouchOnly) EXPECT_EQ(m.shown(control), !c.desktop) << control;
  // The access controls come and go with their zones in both schemes; a desktop draws them at no size.
  for (const char* control : kAccessControls) {
    const Rect box = m.box(control);
    EXPECT_EQ(box.hasArea(), !c.desktop) << control;
  }
  // The mask button and the weapon switch stay (their keys press them), with their key on a desktop.
  EXPECT_TRUE(m.shown(radiation_names::kBoton));
  EXPECT_TRUE(m.shown(shooting_names::kBotonCambio));
  EXPECT_EQ(m.shown(radiation_names::kTecla), c.desktop);
  EXPECT_EQ(m.find(shooting_names::kTeclaCambio) != nullptr, c.desktop);
  EXPECT_EQ(m.shown(radiation_names::kTextBoton), !c.desktop) << "the finger's button has its caption";
  // A desktop's prompts replace the access controls; by touch they only say where the zones are.
  ASSERT_NE(m.find(zone_prompt_names::kAvisos), nullptr);
  for (const AccessPrompt* prompt : m.world.findAll<AccessPrompt>(true)) EXPECT_EQ(prompt->soloCerca, !c.desktop);
  EXPECT_TRUE(m.shown(wave_names::kLabel));

  // The Q cap rides on the switch icon: it shows once there is a second weapon to switch to.
  m.hub().dinero = 1000;
  m.hub().CompraObjeto("Sten", 90);
  m.world.step();
  EXPECT_TRUE(m.shown(shooting_names::kIconCambio));
  EXPECT_EQ(m.shown(shooting_names::kTeclaCambio), c.desktop);
}

INSTANTIATE_TEST_SUITE_P(Schemes, HudByScheme,
                         ::testing::Values(SchemeCase{"RunThatNeverSaysPlaysByTouch", std::nullopt, false},
                                           SchemeCase{"TouchScreenOrTouchFlag", true, false},
                                           SchemeCase{"MouseAndKeyboard", false, true}),
                         [](const ::testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

TEST(HudByScheme, ADesktopHidesTheTouchControlsAfterEverySceneLoad) {
  SchemeMatch m(false, kScenePueblo);
  for (int scene : {kSceneMenu, kSceneCuartel, kSceneMenu, kSceneCuartel, kSceneCloacas}) {
    m.world.loadSceneNow(scene);
    m.world.runFrames(2);
    if (scene == kSceneMenu) continue;
    for (const char* control : kTouchOnly) EXPECT_FALSE(m.shown(control)) << control << " in scene " << scene;
    // A layout change from the pause menu shows another stick, but not on a hidden canvas.
    m.hub().controllerTouch->setType(1);
    m.world.runFrames(2);
    EXPECT_FALSE(m.shown(touch_names::kStaticJoystick)) << "scene " << scene;
  }
}

// Every control and label of the right-hand column and the top of the screen, as they stand with
// everything that can be shown at once shown: the two access controls, the switch icon, the mask.
std::vector<const char*> layoutParts(bool desktop) {
  std::vector<const char*> parts = {"TextDinero", wave_names::kLabel, shooting_names::kTextMunicion,
                                    shooting_names::kIconCambio, radiation_names::kBoton,
                                    black_market_names::kTiempo};
  if (desktop) {
    for (const char* p : {radiation_names::kTecla, shooting_names::kTeclaCambio, zone_prompt_names::kTienda})
      parts.push_back(p);
  } else {
    for (const char* p : {radiation_names::kTextBoton, shooting_names::kBotonDisparo, shop_names::kAcceso,
                          black_market_names::kAcceso})
      parts.push_back(p);
  }
  return parts;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(HudByScheme, NoTwoControlsOrLabelsCoverEachOther) {
  const SchemeCase& c = GetParam();
  SchemeMatch m(c.touch);
  // What the zones, a purchase and the black market's countdown would show, all at once.
  for (const char* shown : {shop_names::kAcceso, black_market_names::kAcceso, black_market_names::kTiempo,
                            shooting_names::kIconCambio, radiation_names::kIconMascara}) {
    m.part(shown).setActive(true);
  }
  m.world.step();
  const std::vector<const char*> parts = layoutParts(c.desktop);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const Rect a = m.box(parts[i]), b = m.box(parts[j]);
      EXPECT_FALSE(overlap(a, b)) << parts[i] << " [" << a.x << "," << a.y << " " << a.width << "x" << a.height
                                  << "] covers " << parts[j] << " [" << b.x << "," << b.y << " " << b.width << "x"
                                  << b.height << "]";
    }
  }
}

}  // namespace
}  // namespace asedio::test
