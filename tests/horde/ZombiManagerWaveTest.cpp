// The wave advance: kinds, quotas, health bonuses and intervals wave after wave, and what the hub hears.
#include <gtest/gtest.h>

#include "horde/HordeWorld.h"

namespace asedio::test {
namespace {

// What one wave should look like after advancing to it; quota and bonus belong to the wave's own
// kind.
struct WaveRow {
  int wave;
  bool special;
  bool radioactive;  // of a special wave; false is a monk wave
  int quota;
  int healthBonus;
  float interval;
};

// With the default fields.
const WaveRow kDefaultWaves[] = {
    {1, false, false, 20, 1, 8.f},   {2, false, false, 22, 2, 8.f},   {3, false, false, 24, 3, 8.f},
    {4, true, true, 10, 2, 7.75f},   {5, false, false, 26, 4, 7.75f}, {6, false, false, 28, 5, 7.75f},
    {7, false, false, 30, 6, 7.75f}, {8, true, false, 11, 3, 7.5f},   {12, true, true, 12, 4, 7.25f},
    {32, true, false, 17, 9, 6.f},
};

// Normal and special waves keep separate quotas and bonuses, so these two helpers read the pair
// that is in force now.
int quotaOf(const ZombiManager& d) { return d.activaOleadaEspecial ? d.maxFaseEspecial : d.maxFaseNormal; }
int bonusOf(const ZombiManager& d) { return d.activaOleadaEspecial ? d.saludEspecial : d.saludNormal; }

TEST(ZombiManagerWaves, DefaultWaveTable) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector();
  // One director walks through all rows and waves only go forward, so the rows must stay in rising
  // order.
  for (const WaveRow& row : kDefaultWaves) {
    while (d.rondaActual < row.wave) d.nextFase();
    SCOPED_TRACE("wave " + std::to_string(row.wave));
    EXPECT_EQ(d.activaOleadaEspecial, row.special);
    if (row.special) {
      // Checked for special waves only, because normal waves leave the last special kind in the
      // field.
      EXPECT_EQ(d.tipoEspecial, row.radioactive);
    }
    EXPECT_EQ(quotaOf(d), row.quota);
    EXPECT_EQ(bonusOf(d), row.healthBonus);
    EXPECT_FLOAT_EQ(d.spawnTimeGame, row.interval);
  }
}

TEST(ZombiManagerWaves, EachAdvanceGrowsOnlyItsOwnKind) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector();
  for (int i = 0; i < 40; ++i) {
    const struct {
      int saludNormal, maxFaseNormal, saludEspecial, maxFaseEspecial;
      float spawnTimeGame;
      bool tipoEspecial;
    } before{d.saludNormal, d.maxFaseNormal, d.saludEspecial, d.maxFaseEspecial, d.spawnTimeGame, d.tipoEspecial};
    // Compares the fields just before and after a single advance; 40 advances reach wave 41 and
    // include ten special waves.
    d.nextFase();
    SCOPED_TRACE("wave " + std::to_string(d.rondaActual));
    if (d.activaOleadaEspecial) {
      EXPECT_EQ(d.saludNormal, before.saludNormal);
      EXPECT_EQ(d.maxFaseNormal, before.maxFaseNormal);
      // Special waves alternate between radioactive and monk, so the kind must flip at each one.
      EXPECT_NE(d.tipoEspecial, before.tipoEspecial);
    } else {
      EXPECT_EQ(d.saludEspecial, before.saludEspecial);
      EXPECT_EQ(d.maxFaseEspecial, before.maxFaseEspecial);
      // Exact equality is right here: a normal wave must not touch the interval at all.
      EXPECT_EQ(d.spawnTimeGame, before.spawnTimeGame);
      EXPECT_EQ(d.tipoEspecial, before.tipoEspecial);
    }
  }
}

TEST(ZombiManagerWaves, IntervalStopsAtThreeSecondsFromTheTwentiethSpecialWave) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector();
  while (d.rondaActual < 76) d.nextFase();
  EXPECT_FLOAT_EQ(d.spawnTimeGame, 3.25f);  // 19 special waves
  while (d.rondaActual < 80) d.nextFase();
  // Wave 80 is the twentieth special wave: 8 - 20 x 0.25 = 3 s. By wave 120 there have been 30,
  // which would give 0.5 s without the lower limit.
  EXPECT_FLOAT_EQ(d.spawnTimeGame, 3.f);
  while (d.rondaActual < 120) d.nextFase();
  EXPECT_FLOAT_EQ(d.spawnTimeGame, 3.f);
}

TEST(ZombiManagerWaves, PeriodZeroNeverMakesASpecialWave) {
  DirectorWorld w;
  // Zero means no special waves at all and has to be handled apart, since an integer remainder by
  // 0 is undefined in C++. The special quota and the interval then never leave their starting
  // values.
  ZombiManager& d = w.makeDirector(1, [](ZombiManager& z) { z.fasesParaEspecial = 0; });
  for (int i = 0; i < 30; ++i) {
    d.nextFase();
    EXPECT_FALSE(d.activaOleadaEspecial) << "wave " << d.rondaActual;
  }
  EXPECT_EQ(d.maxFaseEspecial, 10);
  EXPECT_FLOAT_EQ(d.spawnTimeGame, 8.f);
}

TEST(ZombiManagerWaves, PeriodMinusOneMakesEveryAdvanceSpecialAndGrowsTheQuotaFromTheFirst) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(1, [](ZombiManager& z) { z.fasesParaEspecial = -1; });
  d.nextFase();
  EXPECT_TRUE(d.activaOleadaEspecial);
  EXPECT_TRUE(d.tipoEspecial) << "radioactive first";
  // Unlike the default period, where the first special wave still has 10, the quota here grows on
  // the very first advance. After 26 advances it is 10 + 26 = 36.
  EXPECT_EQ(d.maxFaseEspecial, 11);
  for (int i = 0; i < 25; ++i) {
    d.nextFase();
    EXPECT_TRUE(d.activaOleadaEspecial);
  }
  EXPECT_EQ(d.maxFaseEspecial, 36);
  // 26 special waves would bring the interval down to 1.5 s, so this also checks the lower limit.
  EXPECT_FLOAT_EQ(d.spawnTimeGame, 3.f);
  EXPECT_EQ(d.maxFaseNormal, 20) << "no normal wave ever came";
}

TEST(ZombiManagerWaves, AdvancePaysTheHubShowsTheBannerAndMarksSpecialWavesTooLateForThisAdvance) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector();
  GameManager& hub = *w.hub;
  EXPECT_FALSE(w.banner->object().activeSelf()) << "wave 1 starts without a banner";
  EXPECT_EQ(hub.GetWavesPlayer(), 1);

  d.nextFase();
  EXPECT_EQ(hub.GetWavesPlayer(), 2);
  EXPECT_EQ(hub.GetScorePlayer(), 5000);
  EXPECT_TRUE(w.banner->object().activeSelf());
  EXPECT_TRUE(w.banner->isSequenceRunning("TextAlfaOn"));

  d.nextFase();
  d.nextFase();  // wave 4: radioactive
  // Each special kind sets its own mark in the hub: the radioactive wave 4 must leave the monk's
  // mark alone until wave 8.
  EXPECT_TRUE(hub._isRadiactivo);
  EXPECT_FALSE(hub._isLogroMonje);
  EXPECT_EQ(w.soundsStarted("especialFase"), 1);
  while (d.rondaActual < 8) d.nextFase();
  EXPECT_TRUE(hub._isLogroMonje);
  // One sound for each special wave and none for the normal waves 5 to 7 in between.
  EXPECT_EQ(w.soundsStarted("especialFase"), 2);
  EXPECT_EQ(hub.GetWavesPlayer(), 8);
}

// Runs the spawn clock through one whole wave: fills it, removes every zombie, advances.
struct WaveRun {
  int created = 0;
  std::string templateName;
  int health = 0;
};
// Needs a wave that starts with no zombies, and caps wide enough for the whole quota, because
// nobody dies while it fills and the number alive is taken as the number created. It leaves the
// director at the start of the next wave, so calls can follow one another.
WaveRun playWave(DirectorWorld& w) {
  WaveRun run;
  ZombiManager& d = *w.director;
  for (int tick = 0; d.IsSpawnMoreZombis; ++tick) {
    // Ends the loop if the quota is never reached, for instance because a cap blocks it; otherwise
    // the test would hang.
    if (tick > 200) {
      ADD_FAILURE() << "wave " << d.rondaActual << " never filled";
      return run;
    }
    const int before = w.zombies();
    w.runToSpawnTick();
    // Takes name and health from the first zombie of the wave only, which is enough since all
    // share one bonus.
    if (w.zombies() > before && run.templateName.empty()) {
      MovimientoZombi* first = w.zombieParts().front();
      run.templateName = first->object().name;
      run.health = first->getComponent<EnemyHealth>()->live;
    }
  }
  run.created = w.zombies();
  // An extra tick with the quota full and all zombies alive: it may neither create one nor advance
  // the wave.
  w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), run.created) << "a full wave creates no more while zombies live";
  w.removeAll();
  // Removing the zombies does not advance by itself; the next tick finds none alive and does it.
  const int wave = d.rondaActual;
  w.runToSpawnTick();
  EXPECT_EQ(d.rondaActual, wave + 1) << "the first tick with none alive advances";
  EXPECT_EQ(w.zombies(), 0) << "the advance itself creates no zombie";
  return run;
}

TEST(ZombiManagerWaves, TheSpawnClockCreatesEachWavesQuotaOfItsKindWithItsHealth) {
  DirectorWorld w;
  // One zombie per tick, and room for a whole wave alive at once.
  w.makeDirector(0, [](ZombiManager& z) { z.MaxZombisNormales = z.MaxZombisEspeciales = 100; });
  const struct {
    int quota;
    const char* kind;  // null: any of the four normal templates
    int health;        // liveDefault 2 plus the bonus
  } expected[] = {{20, nullptr, 3}, {22, nullptr, 4}, {24, nullptr, 5}, {10, "zombiRadiactivo", 4},
                  {26, nullptr, 6}, {28, nullptr, 7}, {30, nullptr, 8}, {11, "zombiMonje", 5}};
  // Each round plays one wave and moves to the next, so the entries stand for waves 1 to 8 in
  // order. Health is 2 plus the bonus: 2 + 1 = 3 in wave 1, and 2 + 2 = 4 in wave 4.
  for (const auto& e : expected) {
    SCOPED_TRACE("wave " + std::to_string(w.director->rondaActual));
    WaveRun run = playWave(w);
    EXPECT_EQ(run.created, e.quota);
    EXPECT_EQ(run.health, e.health);
    if (e.kind) {
      EXPECT_EQ(run.templateName, e.kind);
    } else {
      EXPECT_TRUE(run.templateName != "zombiRadiactivo" && run.templateName != "zombiMonje") << run.templateName;
    }
  }
  EXPECT_EQ(w.director->rondaActual, 9);
  EXPECT_EQ(w.hub->GetWavesPlayer(), 9);
}

TEST(ZombiManagerWaves, EndNextFaseResumesTheMatchAndAdvancesWithZombiesStillAlive) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(0);
  for (int i = 0; i < 3; ++i) w.runToSpawnTick();
  ASSERT_EQ(d.zombisFase, 3);
  // Paused as the pause convention does it.
  w.hub->currentTimeScale = w.world.time().timeScale();
  w.world.time().setTimeScale(0.f);
  w.hub->_isPausedGame = true;

  d.EndNextFase();
  EXPECT_FALSE(w.hub->IsPausedGame());
  EXPECT_FLOAT_EQ(w.world.time().timeScale(), 1.f);
  EXPECT_EQ(d.rondaActual, 2);
  // The advance clears the counters without looking at the zombies still alive, so the three left
  // over no longer count toward the new wave.
  EXPECT_EQ(d.zombisFase, 0);
  EXPECT_EQ(d.zombisOleadaActual, 0);
  EXPECT_TRUE(d.IsSpawnMoreZombis);
  EXPECT_EQ(w.zombies(), 3) << "the zombies of wave 1 are still there";
  w.removeAll();
  // Each removal still takes one off: 0 - 3 = -3. Code that reads this count must therefore expect
  // values below 0.
  EXPECT_EQ(d.zombisFase, -3) << "their removals take the count below 0";
}

}  // namespace
}  // namespace asedio::test
