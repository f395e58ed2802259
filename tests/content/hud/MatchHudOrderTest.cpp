// The match HUD's drawing order: the end of the match shows over the weapon in hand, what the player
// reads stays over the mask, the radiation and the blood, and every panel hides what it opens over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/WeaponCatalogue.h"
#include "content/hud/ControlScheme.h"
#include "content/hud/HitMarksHud.h"
#include "content/hud/RadiationHud.h"
#include "content/hud/WaveHud.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerHealth.h"

namespace asedio {
namespace {

struct MatchHudOrderScene {
  World world;
  std::vector<Graphic*> order;

  explicit MatchHudOrderScene(bool touch = true) {
    registerGameScenes(world, testGameMaps());
    setPlaysByTouch(world, touch);
    world.loadSceneNow(kSceneCuartel);
    world.step();
  }
  GameManager& hub() { return *world.findFirst<GameManager>(true); }
  void show(const char* name) {
    SceneObject* o = world.findObject(name, true);
    ASSERT_NE(o, nullptr) << name;
    o->setActive(true);
  }
  void draw() {
    world.step();
    order = world.system<UiSystem>().graphicsInDrawOrder();
  }
  // The places in the draw order of the graphics at or under the object `name`.
  std::vector<long> placesUnder(const std::string& name) {
    SceneObject* root = world.findObject(name, true);
    std::vector<long> places;
    if (!root) return places;
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (SceneObject* o = &order[i]->object(); o; o = o->parent()) {
        if (o == root) {
          places.push_back(static_cast<long>(i));
          break;
        }
      }
    }
    return places;
  }
  long first(const std::string& name) {
    std::vector<long> p = placesUnder(name);
    return p.empty() ? -1 : p.front();
  }
  long last(const std::string& name) {
    std::vector<long> p = placesUnder(name);
    return p.empty() ? -1 : p.back();
  }
};

TEST(MatchHudOrder, TheResultsAndGameOverDrawOverTheWeaponPicture) {
  MatchHudOrderScene scene;
  const char* const ends[] = {match_names::kPanelScore, match_names::kGameOver};
  for (const char* end : ends) scene.show(end);
  scene.draw();
  const long weapon = scene.first(shooting_names::kArmas);
  ASSERT_GE(weapon, 0);
  for (const char* end : ends) {
    const long shown = scene.first(end);
    ASSERT_GE(shown, 0) << end;
    EXPECT_GT(shown, weapon) << end << " draws after the weapon";
  }
}

// The radioactive waves are where the mask is worn: money, wave, health, ammunition and the key caps
// must read over it, over the radiation, over the blood of a radiation damage and its glow.
TEST(MatchHudOrder, WhatThePlayerReadsDrawsOverTheMaskTheRadiationAndTheBlood) {
  MatchHudOrderScene scene(/*touch=*/false);
  GameManager& hub = scene.hub();
  hub.OnRadiactividad();
  scene.show(radiation_names::kMascara);
  hub.playerHealth->damangeRadiactividad();
  hub.iconCambioArmar->setActive(true);  // its key cap shows while there is a weapon to switch to
  scene.draw();

  const char* const overlays[] = {radiation_names::kOverlay, radiation_names::kMascara, match_names::kHudDano,
                                  hit_mark_names::kRadiation};
  long overlaysEnd = -1;
  for (const char* overlay : overlays) {
    ASSERT_GE(scene.last(overlay), 0) << overlay << " is not drawn";
    overlaysEnd = std::max(overlaysEnd, scene.last(overlay));
  }
  const long weapon = scene.last(shooting_names::kArmas);
  ASSERT_GE(weapon, 0);
  EXPECT_LT(weapon, scene.first(radiation_names::kMascara)) << "the weapon is held behind the mask";

  const char* const readable[] = {"TextDinero",          wave_names::kLabel,          "BarraSalud",
                                  shooting_names::kTextMunicion, radiation_names::kTecla, shooting_names::kTeclaCambio,
                                  radiation_names::kBoton, radiation_names::kIcon};
  for (const char* hudPart : readable) {
    ASSERT_GE(scene.first(hudPart), 0) << hudPart << " is not drawn";
    EXPECT_GT(scene.first(hudPart), overlaysEnd) << hudPart << " is drawn under an overlay";
  }
}

// A panel over others hides them whole: an opaque backdrop over the full screen, drawn after
// everything it opens over (the pause menu opens over the shops and the results).
TEST(MatchHudOrder, EveryPanelIsOpaqueAndDrawnOverWhatItOpensOver) {
  MatchHudOrderScene scene;
  GameManager& hub = scene.hub();
  struct Case {
    std::string panel;
    std::vector<std::string> covers;
  };
  const std::vector<std::string> hud{match_names::kHud, match_names::kCanvasSobreVista, match_names::kCanvasArma};
  std::vector<std::string> shopsAndHud = hud;
  shopsAndHud.push_back(hub.HudTienda->name);
  shopsAndHud.push_back(hub.HudTiendaEspecial->name);
  std::vector<std::string> underThePause = shopsAndHud;
  underThePause.push_back(match_names::kPanelScore);
  const Case cases[] = {
      {hub.HudTienda->name, hud},
      {hub.HudTiendaEspecial->name, hud},
      {match_names::kPanelScore, shopsAndHud},
      {hub.hudPaused->name, underThePause},
  };
  for (const Case& c : cases) scene.show(c.panel.c_str());
  hub.OnRadiactividad();
  scene.show(radiation_names::kMascara);
  scene.draw();

  const glm::vec2 screen = scene.world.system<UiSystem>().screenSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    SceneObject* panel = scene.world.findObject(c.panel, true);
    ASSERT_NE(panel, nullptr);
    const Image* backdrop = panel->getComponent<Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->displayColor().a, 1.f);
    const RectTransform* rect = panel->getComponent<RectTransform>();
    const Rect box = rect->worldRect();
    EXPECT_LE(box.min().x * rect->scaleFactor(), 0.5f);
    EXPECT_LE(box.min().y * rect->scaleFactor(), 0.5f);
    EXPECT_GE(box.max().x * rect->scaleFactor(), screen.x - 0.5f);
    EXPECT_GE(box.max().y * rect->scaleFactor(), screen.y - 0.5f);
    const long drawn = scene.first(c.panel);
    for (const std::string& under : c.covers) {
      ASSERT_GE(scene.last(under), 0) << under;
      EXPECT_GT(drawn, scene.last(under)) << under << " draws over the backdrop";
    }
  }
}

}  // namespace
}  // namespace asedio
