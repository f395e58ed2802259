// The radiation HUD as the match scene builds it: bound to the hub, hidden until radiation or the
// mask, the mask button reachable through every overlay, and the whole hazard played through it.
#include <memory>

#include <gtest/gtest.h>

#include "support/RecordingAnalytics.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/RadiationHud.h"
#include "content/hud/UiBuild.h"
#include "match/GameManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/ColorScale.h"
#include "player/FundidoRadiactividad.h"
#include "player/PlayerHealth.h"
#include "player/ShowMacara.h"

namespace asedio::test {
namespace {


// Builds the radiation HUD on a bare world with only a player, a canvas and the hub, so each test
// drives it through hub calls, simulated frames and clicks at real screen positions. SetUp wires
// the hub's mixer and health before the HUD is built, and the tests then read the result both
// through the hub's own fields and through the parts looked up by name.
class RadiationHudTest : public ::testing::Test {
 protected:
  World world;
  GameManager* hub = nullptr;
  PlayerHealth* health = nullptr;
  SceneObject* canvas = nullptr;
  RadiationHud built;

  void SetUp() override {
    world.system<Providers>().setAnalytics(std::make_unique<RecordingAnalytics>());
    // The scope lasts until SetUp returns, so the player, canvas, hub and HUD are all created
    // inside it and no test body runs within it.
    World::BuildScope scope(world);
    SceneObject& player = world.createObject("Player");
    player.tag = "Player";
    health = &player.addComponent<PlayerHealth>();
    canvas = &makeCanvas(world, "HUD");
    hub = &world.createObject("GameManager").addComponent<GameManager>();
    // Assigned before buildRadiationHud receives the hub; the breathing test later expects the
    // sound's output group to come from this very mixer.
    hub->audioMixer = makeGameMixer();
    hub->playerHealth = health;
    built = buildRadiationHud(world, *canvas, *hub, player);
  }

  // The true argument also finds inactive objects, which several parts are at the start. ASSERT_NE
  // cannot be used in a function that returns a value, so a wrong name is reported by EXPECT_NE
  // just before the dereference.
  SceneObject& part(const char* name) {
    SceneObject* o = world.findObject(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  glm::vec2 centreOf(const char* name) {
    return part(name).getComponent<RectTransform>()->worldRect().center();
  }
  // Clicks by screen position instead of calling the button, so a graphic lying over it and
  // catching pointers would make the tests fail.
  void clickMaskButton() { world.system<UiSystem>().click(centreOf(radiation_names::kBoton)); }
  void buyMask() {
    hub->dinero = 1000;
    hub->CompraObjeto("Mascara", 150);
  }
};

TEST_F(RadiationHudTest, BindsTheHubAndStartsHidden) {
  EXPECT_EQ(hub->HudRadiactividad.get(), &part(radiation_names::kOverlay));
  EXPECT_EQ(hub->controlRadiactivididad.get(), part(radiation_names::kOverlay).getComponent<FundidoRadiactividad>());
  EXPECT_EQ(hub->iconRadiactividad.get(), &part(radiation_names::kIcon));
  EXPECT_EQ(hub->animationAlert.get(), part(radiation_names::kAlert).getComponent<ColorScale>());
  EXPECT_EQ(hub->iconMascara.get(), &part(radiation_names::kIconMascara));

  // The overlay control and the mask component must hold the same kMascara object; if they were
  // bound to different ones, putting the mask on would go unseen by the control that checks for
  // it.
  const FundidoRadiactividad& overlay = *built.control;
  EXPECT_EQ(overlay.gameManager.get(), hub);
  EXPECT_EQ(overlay.iconoMascara.get(), &part(radiation_names::kMascara)) << "the mask protects while worn";
  const ShowMacara& mask = *built.mask;
  EXPECT_EQ(mask.mascara.get(), &part(radiation_names::kMascara));
  EXPECT_EQ(mask.fxRadiactividad.get(), part(radiation_names::kEfecto).getComponent<Image>());
  EXPECT_TRUE(part(radiation_names::kEfecto).transform().isChildOf(part(radiation_names::kOverlay).transform()))
      << "the screen effect shows only during radiation";

  for (const char* hidden :
       {radiation_names::kOverlay, radiation_names::kIcon, radiation_names::kMascara, radiation_names::kIconMascara}) {
    EXPECT_FALSE(part(hidden).activeSelf()) << hidden;
  }
  // Unlike the parts above, these two are held back by component flags, not by deactivating their
  // objects: the text by enabled, the button by interactable.
  EXPECT_FALSE(built.alertText->enabled());
  EXPECT_FALSE(part(radiation_names::kBoton).getComponent<Button>()->interactable);
}

TEST_F(RadiationHudTest, ThePlayersHealthIsTheOneHurt) {
  hub->OnRadiactividad();
  EXPECT_EQ(built.control->playerHealth.get(), health);
  // Long enough for exactly one loss: health goes from 10 to 9.
  world.runFrames(300);
  EXPECT_EQ(health->live, 9);
  EXPECT_TRUE(built.alert->GetIsActive());
  EXPECT_TRUE(built.alertText->enabled());
}

TEST_F(RadiationHudTest, NothingButTheMaskButtonCatchesPointers) {
  buyMask();
  hub->OnRadiactividad();
  // Gives the button a frame to become interactable after the purchase, since the click that
  // follows depends on it.
  world.step();
  clickMaskButton();
  // The mask has to be showing here, or the hit tests below would pass without its overlay ever
  // being on screen.
  ASSERT_TRUE(part(radiation_names::kMascara).activeSelf());
  world.step();
  const glm::vec2 screen = world.system<UiSystem>().screenSize();
  for (glm::vec2 point : {screen * 0.5f, screen * 0.1f, screen * glm::vec2(0.5f, 0.9f)}) {
    EXPECT_EQ(world.system<UiSystem>().hitTest(point), nullptr) << point.x << ", " << point.y;
  }
  // The same button takes the mask off again, so this press must get through both the mask and the
  // radiation overlay.
  clickMaskButton();
  EXPECT_FALSE(part(radiation_names::kMascara).activeSelf()) << "reachable through the mask overlay";
}

TEST_F(RadiationHudTest, BuyingTheMaskShowsItsIconAndWakesTheButton) {
  // A frame runs after the press so that an effect arriving late would be caught as well.
  clickMaskButton();
  world.step();
  EXPECT_FALSE(part(radiation_names::kMascara).activeSelf()) << "not bought: the press does nothing";

  buyMask();
  EXPECT_TRUE(part(radiation_names::kIconMascara).activeSelf());
  world.step();
  EXPECT_TRUE(part(radiation_names::kBoton).getComponent<Button>()->interactable);
  clickMaskButton();
  EXPECT_TRUE(part(radiation_names::kMascara).activeSelf());
}

TEST_F(RadiationHudTest, WornThroughRadiationItKeepsThePlayerWholeAndTintsGreen) {
  buyMask();
  world.step();
  clickMaskButton();
  hub->OnRadiactividad();
  // Without the mask 300 frames already cost a point, so a full 10 after twenty seconds shows that
  // the mask prevents the damage.
  world.runSeconds(20.f);
  EXPECT_EQ(health->live, 10);
  const Image& maskImage = *part(radiation_names::kMascara).getComponent<Image>();
  EXPECT_EQ(maskImage.color, glm::vec4(0.25f, 0.75f, 0.1f, 1.f));
  EXPECT_FALSE(part(radiation_names::kEfecto).getComponent<Image>()->enabled());
  EXPECT_TRUE(part(radiation_names::kBoton).getComponent<AudioSource>()->isPlaying());
  // This brings the total to 51 seconds since the radiation began, by which time the mask's green
  // tint must have returned to plain white.
  world.runSeconds(31.f);
  EXPECT_EQ(maskImage.color, glm::vec4(1.f));
}

TEST_F(RadiationHudTest, BreathingLoopsThroughTheEffectsGroup) {
  const AudioSource& breathing = *part(radiation_names::kBoton).getComponent<AudioSource>();
  ASSERT_TRUE(breathing.clip);
  EXPECT_GT(breathing.clip->length, 1.f);
  EXPECT_TRUE(breathing.loop);
  EXPECT_EQ(breathing.outputAudioMixerGroup, hub->audioMixer->findGroup(pause_names::kGroupFx));
}

}  // namespace
}  // namespace asedio::test
