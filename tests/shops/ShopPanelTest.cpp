// The shop panel's life: the access zone and its control, opening pauses and closing resumes, and
// the money prize covering the shop so nothing can be bought or closed under it.
#include <gtest/gtest.h>

#include <string>

#include "match/GameLayers.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "shops/ShopWorld.h"

namespace asedio::test {
namespace {

SceneObject& body(ShopWorld& s, const char* name, int layer, glm::vec3 at) {
  SceneObject& o = s.world.createObject(name);
  o.setLayer(layer);
  o.transform().setPosition(at);
  auto& rb = o.addComponent<Rigidbody>();
  rb.setKinematic(true);
  rb.setUseGravity(false);
  o.addComponent<CapsuleCollider>(0.4f, 1.8f).setCenter({0.f, 0.9f, 0.f});
  return o;
}

bool within(const SceneObject& o, const SceneObject& root) {
  for (const SceneObject* p = &o; p; p = p->parent()) {
    if (p == &root) return true;
  }
  return false;
}

TEST(ShopPanel, ThePlayerInTheZoneSeesTheAccessControlAndAZombieChangesNothing) {
  ShopHudSpec options;
  options.zona = {{10.f, 1.25f, 0.f}, {2.f, 2.5f, 2.f}};
  ShopWorld s(options);
  const glm::vec3 outside{0.f, 0.f, 0.f}, inside{10.f, 0.f, 0.f};
  SceneObject& player = body(s, "Player", layers::kPlayer, outside);
  SceneObject& zombie = body(s, "Zombi", layers::kZombi, outside);
  s.world.runFrames(3);
  EXPECT_FALSE(s.shop.accesoControl->activeSelf());

  zombie.transform().setPosition(inside);
  s.world.runFrames(3);
  EXPECT_FALSE(s.shop.accesoControl->activeSelf());

  player.transform().setPosition(inside);
  s.world.runFrames(3);
  EXPECT_TRUE(s.shop.accesoControl->activeSelf());

  zombie.transform().setPosition(outside);  // a zombie leaving does not hide the player's control
  s.world.runFrames(3);
  EXPECT_TRUE(s.shop.accesoControl->activeSelf());

  player.transform().setPosition(outside);
  s.world.runFrames(3);
  EXPECT_FALSE(s.shop.accesoControl->activeSelf());
}

TEST(ShopPanel, TheAccessControlOpensAndPausesAndTheExitControlClosesAndResumes) {
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    ShopWorld s;
    s.world.time().setTimeScale(scale);
    s.shop.accesoControl->setActive(true);
    s.click(*s.shop.accesoControl);
    EXPECT_TRUE(s.shop.panel->activeSelf());
    EXPECT_TRUE(s.hub->IsPausedGame());
    EXPECT_EQ(s.world.time().timeScale(), 0.f);
    EXPECT_EQ(s.hub->currentTimeScale, scale);

    const double before = s.world.time().timeAsDouble();
    s.world.runFrames(30);
    EXPECT_EQ(s.world.time().timeAsDouble(), before);  // game time stands still in the shop

    s.click(*s.shop.salirControl);
    EXPECT_FALSE(s.shop.panel->activeSelf());
    EXPECT_FALSE(s.hub->IsPausedGame());
    EXPECT_EQ(s.world.time().timeScale(), scale);
  }
}

TEST(ShopPanel, TheMoneyPrizeCoversEveryItemAndHoldsTheShopOpenUntilPaid) {
  ShopWorld s;
  s.salud->live = 5;
  s.hub->dinero = 5000;
  s.hub->ActiveTienda();
  s.world.step();
  for (const ShopItem& item : kShopItems) {  // open shop: each point reaches its own button
    Graphic* hit = s.ui().hitTest(ShopWorld::centre(s.itemObject(item.nombre)));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->object(), &s.itemObject(item.nombre)) << item.nombre;
  }

  // A finished money video puts the prize on screen (the shop's video button started it).
  s.hub->MuestraAnuncioDinero();
  ASSERT_TRUE(s.videos->finish(RewardedVideoResult::Finished));
  ASSERT_TRUE(s.shop.panelPrize->activeSelf());
  EXPECT_FALSE(s.hub->BotonSalirActivo);
  const int prize = s.hub->DineroSorteo;
  EXPECT_GE(prize, 100);
  EXPECT_LT(prize, 180);

  for (const ShopItem& item : kShopItems) {
    SCOPED_TRACE(item.nombre);
    SceneObject& button = s.itemObject(item.nombre);
    Graphic* hit = s.ui().hitTest(ShopWorld::centre(button));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(within(hit->object(), *s.shop.panelPrize)) << "hit " << hit->object().name;
    s.click(button);
  }
  EXPECT_EQ(s.hub->dinero, 5000);  // nothing was bought under the prize
  EXPECT_EQ(s.sounded("compra") + s.sounded("no_dinero"), 0);

  s.click(*s.shop.salirControl);  // covered too, and refused even when called
  s.hub->DesactivaTienda();
  EXPECT_TRUE(s.shop.panel->activeSelf());

  // The prize is paid when its panel ends, while the match is still paused; then the shop works.
  s.world.runFrames(ShopHudSpec{}.framesPanelPrize);
  EXPECT_FALSE(s.shop.panelPrize->activeSelf());
  EXPECT_TRUE(s.hub->BotonSalirActivo);
  EXPECT_EQ(s.hub->dinero, 5000 + prize);
  EXPECT_EQ(s.hub->GetDeadsZombi(), 1);
  EXPECT_EQ(s.hub->GetScorePlayer(), 200);

  s.click(s.itemObject("Salud"));
  EXPECT_EQ(s.sounded("compra"), 1);
  s.click(*s.shop.salirControl);
  EXPECT_FALSE(s.shop.panel->activeSelf());
  EXPECT_EQ(s.world.time().timeScale(), 1.f);
}

}  // namespace
}  // namespace asedio::test
