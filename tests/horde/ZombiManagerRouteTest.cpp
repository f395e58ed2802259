// The route draw: never the same route twice running, never route 0 first, a forced route, and
// maps with a single route or none.
#include <gtest/gtest.h>

#include "horde/HordeWorld.h"

namespace asedio::test {
namespace {

// Creates `n` zombies, one per spawn tick, and returns the routes they came out of, in order.
std::vector<int> spawnRoutes(DirectorWorld& w, int n) {
  // Each tick must create a zombie, so callers keep n within the alive cap and the wave's quota.
  // The newest zombie is taken from the end of the list, and the route is read before another tick
  // can draw a new one.
  std::vector<int> routes;
  for (int i = 0; i < n; ++i) {
    w.runToSpawnTick();
    routes.push_back(w.director->rutadefault);
    SceneObject& newest = w.zombieParts().back()->object();
    EXPECT_EQ(w.routeOf(newest), w.director->rutadefault) << "created at the chosen route's Salida";
  }
  return routes;
}

TEST(ZombiManagerRoutes, DrawNeverRepeatsThePreviousRouteAndNeverStartsAtRouteZero) {
  // The draw is random, so the rules are checked over several fixed seeds, which also makes a
  // failure repeatable.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    DirectorWorld w;
    w.world.random().reseed(seed);
    // Both limits lie far above the 30 spawns, so neither the alive cap nor the quota can
    // interrupt the sequence.
    w.makeDirector(0, [](ZombiManager& z) { z.MaxZombisNormales = 100; z.maxFaseNormal = 100; });
    std::vector<int> routes = spawnRoutes(w, 30);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_NE(routes.front(), 0);
    std::vector<int> seen(3, 0);
    for (std::size_t i = 0; i < routes.size(); ++i) {
      ++seen[static_cast<std::size_t>(routes[i])];
      if (i > 0) {
        EXPECT_NE(routes[i], routes[i - 1]) << "spawn " << i;
      }
    }
    // With three routes and 30 draws, a route that never appears points to a draw that cannot
    // reach it.
    for (int count : seen) EXPECT_GT(count, 0) << "every route gets used";
    EXPECT_EQ(w.director->rutaOld, routes.back());
  }
}

TEST(ZombiManagerRoutes, ForcedRouteIsUsedEveryTimeAndLeavesThePreviousRouteAlone) {
  DirectorWorld w;
  w.makeDirector(0, [](ZombiManager& z) {
    z.forzarUnicaRuta = true;
    z.numeroForzarRuta = 2;
  });
  for (int route : spawnRoutes(w, 5)) EXPECT_EQ(route, 2);
  // The forced route skips the draw's memory: after five zombies from route 2 the previous route
  // is still 0.
  EXPECT_EQ(w.director->rutaOld, 0);
  for (MovimientoZombi* m : w.zombieParts()) EXPECT_EQ(w.routeOf(m->object()), 2);
}

TEST(ZombiManagerRoutes, ForcedRouteOutsideTheMapCreatesNothingAndSaysSoOnce) {
  DirectorWorld w;
  LogCapture capture(w.world.log());
  w.makeDirector(0, [](ZombiManager& z) {
    z.forzarUnicaRuta = true;
    // The world has routes 0 to 2, so 3 is the first index past the end.
    z.numeroForzarRuta = 3;
  });
  for (int i = 0; i < 4; ++i) w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), 0);
  EXPECT_EQ(w.director->zombisFase, 0);
  // Four ticks each meet the bad index, yet only one error may be logged.
  ASSERT_EQ(capture.errorCount(), 1);
  EXPECT_NE(capture.lines().front().text.find("numeroForzarRuta 3"), std::string::npos);
}

TEST(ZombiManagerRoutes, SingleRouteWithoutForcingIsUsedEveryTime) {
  // With a single route the rule against repeats would leave nothing to draw, so here route 0 has
  // to be allowed again and again.
  DirectorWorld w(1);
  w.makeDirector(0);
  for (int route : spawnRoutes(w, 6)) EXPECT_EQ(route, 0);
  EXPECT_EQ(w.zombies(), 6);
}

TEST(ZombiManagerRoutes, NoRouteCreatesNothingAndLogsOneLine) {
  DirectorWorld w(0);
  LogCapture capture(w.world.log());
  ZombiManager& d = w.makeDirector(2);
  for (int i = 0; i < 6; ++i) w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), 0);
  EXPECT_EQ(d.zombisFase, 0);
  EXPECT_EQ(d.zombisOleadaActual, 0);
  // Nothing was created, so nothing may be counted and the wave stays open, even after six ticks.
  EXPECT_TRUE(d.IsSpawnMoreZombis);
  // Counts lines of any level and not just errors, so a second message of another kind would fail
  // too.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines().front().text, "ZombiManager: map 2 has no routes; no zombie created");
}

}  // namespace
}  // namespace asedio::test
