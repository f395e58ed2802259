// The shop's video offer: available, used up (a wait of MinutosCerrada minutes on real time), and
// back again — with the shop open or closed, paused or not.
#include <gtest/gtest.h>

#include "shops/ShopWorld.h"

namespace asedio::test {
namespace {

struct Oferta {
  ShopWorld& s;
  bool video() const { return s.shop.videoBoton->activeSelf(); }
  bool tiempo() const { return s.shop.tiempoOferta->activeSelf(); }
  bool esperando() const { return s.shop.oferta->_countDown->GetActivo(); }
  std::string texto() const { return s.shop.oferta->TextTiempoTienda->text; }
  // Steps real time in quarter seconds until the wait is over.
  void esperaFin() {
    for (int i = 0; i < 4 * 400 && esperando(); ++i) s.world.step(0.25f);
    ASSERT_FALSE(esperando());
  }
};

TEST(VideoOffer, AtTheStartTheOfferIsAvailableAndShowsOnceTheShopOpens) {
  ShopWorld s;
  Oferta o{s};
  EXPECT_FALSE(s.shop.accesoControl->activeSelf());  // hidden at creation
  EXPECT_TRUE(s.hub->anunciosDisponibles);
  EXPECT_TRUE(s.shop.oferta->resetTime);
  s.world.runFrames(10);
  EXPECT_FALSE(o.video());  // nothing is refreshed while the shop is closed
  EXPECT_FALSE(o.esperando());

  s.hub->ActiveTienda();
  s.world.step();
  EXPECT_TRUE(o.video());
  EXPECT_FALSE(o.tiempo());
}

TEST(VideoOffer, UsingTheOfferWaitsMinutosCerradaMinutesThenTheButtonComesBack) {
  ShopWorld s;
  Oferta o{s};
  s.hub->ActiveTienda();
  s.world.step();
  ASSERT_TRUE(o.video());

  s.click(*s.shop.videoBoton);
  EXPECT_FALSE(s.hub->anunciosDisponibles);
  EXPECT_TRUE(s.hub->dineroAnuncios);
  ASSERT_EQ(s.videos->shown, std::vector<std::string>{"rewardedVideo"});

  s.world.step();  // restoring → waiting: the countdown restarts
  EXPECT_TRUE(o.esperando());
  EXPECT_FALSE(o.video());
  EXPECT_TRUE(o.tiempo());
  s.world.step();
  EXPECT_EQ(o.texto(), "4:59");

  // Skipped: no prize, and the offer stays used up.
  s.videos->finish(RewardedVideoResult::Skipped);
  s.world.runFrames(5);
  EXPECT_FALSE(s.shop.panelPrize->activeSelf());
  EXPECT_FALSE(s.hub->anunciosDisponibles);
  EXPECT_TRUE(o.esperando());

  // The wait runs on real time with the shop closed and the match running, too.
  s.hub->DesactivaTienda();
  const double start = s.world.time().realtimeAsDouble();
  o.esperaFin();
  EXPECT_NEAR(s.world.time().realtimeAsDouble() - start, 295.0, 2.0);

  s.world.step();  // restoring → available
  EXPECT_TRUE(s.hub->anunciosDisponibles);
  EXPECT_TRUE(s.shop.oferta->resetTime);
  EXPECT_FALSE(o.video());  // the shop is closed

  s.hub->ActiveTienda();
  s.world.step();
  EXPECT_TRUE(o.video());
  EXPECT_FALSE(o.tiempo());
}

TEST(VideoOffer, NoVideoReadyStartsAWaitTooAndTheButtonNeverShows) {
  ShopWorld s;
  Oferta o{s};
  s.videos->ready = false;
  s.hub->ActiveTienda();
  s.world.step();
  EXPECT_FALSE(o.video());
  EXPECT_FALSE(s.hub->anunciosDisponibles);  // the check keeps its answer
  s.world.step();
  EXPECT_TRUE(o.esperando());
  EXPECT_TRUE(o.tiempo());

  s.videos->ready = true;
  o.esperaFin();
  s.world.step();
  EXPECT_TRUE(s.hub->anunciosDisponibles);
  s.world.step();
  EXPECT_TRUE(o.video());
}

TEST(VideoOffer, AFinishedMoneyVideoShowsAPrizeFromAHundredTo179) {
  ShopWorld s;
  s.hub->ActiveTienda();
  s.world.step();
  s.hub->MuestraAnuncioDinero();
  s.hub->MuestraAnuncioDinero();  // used up: a second press asks for nothing
  EXPECT_EQ(s.videos->shown.size(), 1u);
  ASSERT_TRUE(s.videos->finish(RewardedVideoResult::Finished));
  EXPECT_TRUE(s.shop.panelPrize->activeSelf());
  EXPECT_EQ(s.hub->textUIPanelPrize->text, std::to_string(s.hub->DineroSorteo));
  EXPECT_GE(s.hub->DineroSorteo, 100);
  EXPECT_LE(s.hub->DineroSorteo, 179);
  EXPECT_EQ(s.hub->dinero, 100);  // paid only when the panel ends
}

}  // namespace
}  // namespace asedio::test
