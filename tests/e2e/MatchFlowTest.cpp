// Whole-match flows on the test map: zombies come out, walk their routes, jump in or hit through a
// blocked window, chase and hurt the player; a cleared wave advances; a player left alone dies.
#include <gtest/gtest.h>

#include <set>

#include "e2e/MatchWorld.h"
#include "horde/EnemyHealth.h"
#include "match/FundidoTexto.h"
#include "platform/ui/Text.h"

namespace asedio::test {
namespace {

TEST(MatchFlow, ZombiesComeOutWalkTheirRoutesJumpInAndHurtThePlayerInside) {
  MatchWorld m;
  // The player stands in the middle of the house, away from both windows.
  ASSERT_TRUE(m.runUntil([&] { return !m.zombies().empty(); }, 10.f)) << "the first spawn comes after 8 s";
  MovimientoZombi* first = m.zombies().front();
  // Held as a Ref because the zombie may be destroyed while frames run; the lambda tests it before
  // each use.
  Ref<MovimientoZombi> zombie(first);
  EXPECT_EQ(zombie->stateZombi, StateZombi::Salida);
  std::set<StateZombi> seen;
  bool inside = m.runUntil(
      [&] {
        // A lost zombie ends the wait at once, and the assertion on zombie below then reports the
        // failure instead of a 60 second timeout.
        if (!zombie) return true;
        // Sampled once after each step, so the set holds the states the zombie was in at the end
        // of a frame.
        seen.insert(zombie->stateZombi);
        return zombie->stateZombi == StateZombi::Persiguiendo;
      },
      60.f);
  ASSERT_TRUE(inside && zombie) << "the zombie reaches the chase";
  EXPECT_TRUE(seen.count(StateZombi::Intermedio));
  EXPECT_TRUE(seen.count(StateZombi::Entrada));
  EXPECT_TRUE(seen.count(StateZombi::saltando)) << "it came in through a window";
  glm::vec3 p = zombie->transform().position();
  EXPECT_LT(std::abs(p.x), 7.f);
  EXPECT_LT(std::abs(p.z), 6.f) << "it is inside the house";
  // Read only once the chase has begun, so an earlier loss of health cannot satisfy the check.
  int before = m.health().live;
  EXPECT_TRUE(m.runUntil([&] { return m.health().live < before; }, 30.f)) << "the chase ends in a hit";
}

TEST(MatchFlow, ZombieAtABlockedWindowHitsThroughItAndDoesNotJump) {
  MatchWorld m;
  // Only the north routes, and the player stands just inside the north window.
  m.director().forzarUnicaRuta = true;
  // The route is forced before any frame runs, so it already holds for the first spawn.
  m.director().numeroForzarRuta = 0;
  m.player().transform().setPosition({0.f, 0.f, 5.f});
  ASSERT_TRUE(m.runUntil([&] { return !m.zombies().empty(); }, 10.f));
  Ref<MovimientoZombi> zombie(m.zombies().front());
  int before = m.health().live;
  bool hit = m.runUntil([&] { return m.health().live < before; }, 40.f);
  ASSERT_TRUE(hit) << "the zombie at the window hits the player";
  ASSERT_TRUE(zombie);
  // runUntil returns on the very frame the health drops, so this is the state at the moment of the
  // hit.
  EXPECT_EQ(zombie->stateZombi, StateZombi::Entrada) << "a blocked window is not jumped through";
  EXPECT_FALSE(zombie->atacaVentana);
}

TEST(MatchFlow, KillingEveryZombieOfWaveOneAdvancesToWaveTwoWithTheBanner) {
  MatchWorld m;
  SceneObject* banner = m.world.findObject(match_names::kWaveBanner, true);
  ASSERT_NE(banner, nullptr);
  int kills = 0;
  bool advanced = m.runUntil(
      [&] {
        // The list is fetched anew each frame to pick up later spawns. The IsLive and IsDestroy
        // checks leave out zombies already killed, and kills matches the game's own count only if
        // 100 damage kills in one blow.
        for (MovimientoZombi* z : m.zombies()) {
          auto* health = z->getComponent<EnemyHealth>();
          if (health && health->IsLive() && !health->IsDestroy()) {
            health->damange(100, z->transform().position());
            ++kills;
          }
        }
        return m.game().GetWavesPlayer() == 2;
      },
      400.f);
  ASSERT_TRUE(advanced);
  EXPECT_EQ(kills, 20);
  EXPECT_EQ(m.game().GetDeadsZombi(), 20);
  // Comes to 9000: 200 for each of the 20 kills, plus 5000 once.
  EXPECT_EQ(m.game().GetScorePlayer(), 200 * 20 + 5000);
  EXPECT_TRUE(banner->activeInHierarchy()) << "the wave banner fades in";
  EXPECT_EQ(m.director().rondaActual, 2);
}

TEST(MatchFlow, PlayerLeftAloneDiesAndTheGameOverTextFadesIn) {
  MatchWorld m;
  // No input is given; the limit of 900 seconds is 54000 steps at 60 per second.
  ASSERT_TRUE(m.runUntil([&] { return !m.health().IsLive(); }, 900.f)) << "the horde kills an idle player";
  SceneObject* text = m.world.findObject(match_names::kGameOver, true);
  ASSERT_NE(text, nullptr);
  // Checked on the frame of death, so the wait that follows proves the text appears later and not
  // at once.
  EXPECT_FALSE(text->activeInHierarchy());
  ASSERT_TRUE(m.runUntil([&] { return text->activeInHierarchy(); }, 5.f)) << "after the death countdown";
  auto* label = text->getComponent<Text>();
  // The text can be active while still transparent, so alpha is waited for separately; 0.05 shows
  // the fade has started, not that it has finished.
  ASSERT_TRUE(m.runUntil([&] { return label->color.a > 0.05f; }, 5.f)) << "the text fades in";
  // Health must rest at exactly 0, not below it, after the last hit.
  EXPECT_EQ(m.health().live, 0);
}

}  // namespace
}  // namespace asedio::test
