// The spawn clock: its interval, the zombies per tick by map and wave, the alive caps, the pause,
// and what the director writes into a template before each creation.
#include <ostream>

#include <gtest/gtest.h>

#include "horde/HordeWorld.h"

namespace asedio::test {
namespace {

TEST(ZombiManagerSpawn, FirstTickComesWhenMoreThanTheIntervalHasGathered) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector();
  // A frame is 0.25 s, so 32 frames gather exactly 8 s; the comparison is strict and the zombie
  // needs the 33rd.
  for (int i = 0; i < 32; ++i) w.frame();
  EXPECT_FLOAT_EQ(d.timer, 8.f);
  EXPECT_EQ(w.zombies(), 0) << "8 s is not more than the 8-second interval";
  w.frame();
  EXPECT_EQ(w.zombies(), 1);
  EXPECT_EQ(d.timer, 0.f) << "the excess beyond the interval is dropped";
  // Because the timer restarts at 0 and not at the 0.25 s left over, each further interval also
  // takes 33 frames, or 8.25 s.
  EXPECT_EQ(w.runToSpawnTick(), 33);
}

// One case of the per-tick count: the map, the wave number and the wave's kind go in, and the
// zombies expected from a single spawn tick come out.
struct PerTickRow {
  int map;
  int wave;
  bool special;
  int perTick;
};
// GoogleTest finds this overload through the row's namespace and prints it when a case fails, so
// it must stay beside the type.
void PrintTo(const PerTickRow& r, std::ostream* os) {
  *os << "map " << r.map << ", wave " << r.wave << (r.special ? " special" : " normal") << ": " << r.perTick;
}

// The rows sit on both sides of each step. On maps 1 and 2 a normal wave gives one zombie a tick
// up to wave 6, two from 7 to 25 and three from 26; a special wave gives one at 30 and two from
// 31. Other map values stay at one even in late waves.
const PerTickRow kPerTick[] = {
    {0, 30, false, 1}, {0, 32, true, 1},  {5, 30, false, 1},  // the village, and any other map value
    {1, 6, false, 1},  {1, 7, false, 2},  {2, 7, false, 2},  {1, 25, false, 2},
    {1, 26, false, 3}, {2, 26, false, 3}, {1, 30, true, 1},  {2, 31, true, 2}, {2, 32, true, 2},
};

class ZombiManagerPerTick : public ::testing::TestWithParam<PerTickRow> {};

TEST_P(ZombiManagerPerTick, ZombiesCreatedByOneSpawnTick) {
  const PerTickRow row = GetParam();
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(row.map);
  // Wave and kind are written directly, without advancing, so quota and health bonus keep their
  // starting values; the quota is far above three and cannot cut the tick short.
  d.rondaActual = row.wave;
  d.activaOleadaEspecial = row.special;
  w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), row.perTick);
  EXPECT_EQ(d.zombisFase, row.perTick);
  EXPECT_EQ(d.zombisOleadaActual, row.perTick);
}

INSTANTIATE_TEST_SUITE_P(ByMapAndWave, ZombiManagerPerTick, ::testing::ValuesIn(kPerTick),
                         [](const ::testing::TestParamInfo<PerTickRow>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a case
                           // name and needs each name to be unique, so it is built from all three
                           // inputs of the row.
                           return "map" + std::to_string(info.param.map) + "_wave" + std::to_string(info.param.wave) +
                                  (info.param.special ? "_special" : "_normal");
                         });

TEST(ZombiManagerSpawn, ExtraCallsStopAtTheQuota) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(2, [](ZombiManager& z) { z.maxFaseNormal = 4; });
  // Wave 26 on map 2 creates three a tick. The first tick makes 3 of the 4 allowed, and the second
  // must stop after one more instead of reaching 6.
  d.rondaActual = 26;
  w.runToSpawnTick();
  w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), 4);
  EXPECT_FALSE(d.IsSpawnMoreZombis);
}

// One alive cap for one kind of wave; the test gives the other kind a cap of 50 so that the wrong
// field would show.
struct CapRow {
  bool special;
  int cap;
};
void PrintTo(const CapRow& r, std::ostream* os) { *os << (r.special ? "special" : "normal") << " cap " << r.cap; }

class ZombiManagerAliveCap : public ::testing::TestWithParam<CapRow> {};

TEST_P(ZombiManagerAliveCap, FullCapSkipsTheTickAndTheNextChanceIsAFullIntervalLater) {
  const CapRow row = GetParam();
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(0, [&](ZombiManager& z) {
    z.MaxZombisNormales = row.special ? 50 : row.cap;
    z.MaxZombisEspeciales = row.special ? row.cap : 50;
  });
  d.activaOleadaEspecial = row.special;
  // Two ticks more than the cap: those find it full and must create nothing.
  for (int i = 0; i < row.cap + 2; ++i) w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), row.cap);
  // A full cap only skips ticks. The wave closes on its quota, which is not yet reached here.
  EXPECT_TRUE(d.IsSpawnMoreZombis);

  // One leaves just after a tick: the next zombie comes at the next tick, not at once.
  d.ZombiDestruido();
  // The director was told of the loss just above; the object itself must go at once too, because
  // the checks below count the zombies in the world.
  w.world.destroyImmediate(w.zombieParts().front()->object());
  w.frame();
  EXPECT_EQ(w.zombies(), row.cap - 1);
  // One frame has already passed since the tick, so 32 more make the usual 33. A director that
  // retried as soon as there was room would create one much earlier.
  EXPECT_EQ(w.runToSpawnTick(), 32);
  EXPECT_EQ(w.zombies(), row.cap);
}

INSTANTIATE_TEST_SUITE_P(NormalAndSpecial, ZombiManagerAliveCap,
                         ::testing::Values(CapRow{false, 3}, CapRow{true, 2}),
                         [](const ::testing::TestParamInfo<CapRow>& info) {
                           return std::string(info.param.special ? "special" : "normal");
                         });

TEST(ZombiManagerSpawn, PauseStopsTheClockAndTimeGatheredBeforeStillCounts) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector();
  for (int i = 0; i < 20; ++i) w.frame();  // 5 s gathered
  // Only the flag is set and the time scale is left alone, so the clock has to stop because of the
  // flag itself. The 100 frames that follow would be 25 s, enough for several zombies.
  w.hub->_isPausedGame = true;             // paused, even with time still running
  for (int i = 0; i < 100; ++i) w.frame();
  EXPECT_FLOAT_EQ(d.timer, 5.f);
  EXPECT_EQ(w.zombies(), 0);

  w.hub->ResumenGame();
  // 12 frames add 3 s to the 5 s kept from before the pause, which is exactly 8 s; the next frame
  // passes the interval.
  for (int i = 0; i < 12; ++i) w.frame();  // 8 s: not yet more than the interval
  EXPECT_EQ(w.zombies(), 0);
  w.frame();
  EXPECT_EQ(w.zombies(), 1);
}

TEST(ZombiManagerSpawn, MissingTemplatesCreateAndCountNothingAndAreLoggedOnce) {
  DirectorWorld w;
  LogCapture capture(w.world.log());
  ZombiManager& d = w.makeDirector(0, [](ZombiManager& z) {
    z.zombiNormal = z.zombiNormal2 = z.zombiMorado = z.zombiVerde = nullptr;
  });
  for (int i = 0; i < 12; ++i) w.runToSpawnTick();
  EXPECT_EQ(w.zombies(), 0);
  EXPECT_EQ(d.zombisFase, 0);
  EXPECT_EQ(d.zombisOleadaActual, 0);
  EXPECT_GE(capture.errorCount(), 1);
  // Each tick picks one of the four normal templates, so how many distinct ones come up in 12
  // ticks is not fixed: at least one line, and at most one for each template.
  EXPECT_LE(capture.errorCount(), 4) << "one line per missing template, not one per tick";
  for (const LogLine& line : capture.lines()) EXPECT_NE(line.text.find("is not set"), std::string::npos) << line.text;
}

TEST(ZombiManagerSpawn, CreationPicksTheRouteArrayOfTheMapAndCopiesTheStartingValues) {
  // 7 stands for a value with no map of its own, which falls back to the village routes.
  for (int map : {0, 1, 2, 7}) {
    DirectorWorld w;
    // The three arrays have one, two and three routes, so the size alone shows which one was
    // picked.
    std::vector<Ruta> village{w.rutas[0]}, barracks{w.rutas[0], w.rutas[1]}, sewers = w.rutas;
    ZombiManager& d = w.makeDirector(map, [&](ZombiManager& z) {
      z.rutasVillage = village;
      z.rutasCuartel = barracks;
      z.rutasCloacas = sewers;
      z.spawnTime = 5.f;
      z.incremetoSaludNormal = 4;
      z.incremetoSaludEspecial = 6;
    });
    const std::size_t expected = map == 2 ? 3u : map == 1 ? 2u : 1u;
    EXPECT_EQ(d.rutas.size(), expected) << "map " << map;
    // The working values are copied from the configured ones at creation, and the wave advance
    // then changes the copies.
    EXPECT_FLOAT_EQ(d.spawnTimeGame, 5.f);
    EXPECT_EQ(d.saludNormal, 4);
    EXPECT_EQ(d.saludEspecial, 6);
    EXPECT_EQ(d.gameManager.get(), w.hub);
    EXPECT_NE(d.audioSource.get(), nullptr);
  }
}

TEST(ZombiManagerSpawn, TemplateIsConfiguredBeforeEachCreationAndKeepsTheLatestValues) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(0);
  // Only one of the four normal templates gets the flag. Whichever is drawn, the zombie must match
  // its template, so the director may not write this field for normal zombies.
  d.zombiNormal2->getComponent<MovimientoZombi>()->zombiMonje = true;  // normal templates keep their own
  w.runToSpawnTick();
  ASSERT_EQ(w.zombies(), 1);
  MovimientoZombi& m = *w.zombieParts().front();
  const Ruta& ruta = w.rutas[static_cast<std::size_t>(d.rutadefault)];
  EXPECT_EQ(m.zombiManager.get(), &d);
  EXPECT_EQ(m.player.get(), w.player);
  EXPECT_EQ(m.playerTransForm.get(), w.player);
  EXPECT_EQ(m.nodoIntermedio.get(), ruta.Intermedio.get());
  EXPECT_EQ(m.nodoEntrada.get(), ruta.Entrada.get());
  EXPECT_EQ(m.sonidoMuerte, d.sonidoMuerte);
  EXPECT_EQ(m.sonidoSaltando, d.sonidoSaltando);
  EXPECT_EQ(m.sonidoGrunido2, d.sonidoGrunido2);
  EXPECT_EQ(m.zombiMonje, m.object().name == "zombiNormal2");
  EXPECT_EQ(m.getComponent<animationUV>()->TransformCamera.get(), w.camera);
  EnemyHealth& health = *m.getComponent<EnemyHealth>();
  EXPECT_EQ(health.sangre, d.particularSangre);
  EXPECT_EQ(health.explosionZombi, d.explosionZombi);
  EXPECT_EQ(health.moneda, d.monedas);
  // The bonus is added to the template's default, not to its current health, so using a template
  // repeatedly does not pile up bonuses.
  EXPECT_EQ(health.live, health.liveDefault + d.saludNormal);

  SceneObject* plantilla = nullptr;
  for (Ref<SceneObject>* t : {&d.zombiNormal, &d.zombiNormal2, &d.zombiMorado, &d.zombiVerde}) {
    // Zombies carry the name of their template, which leads from the created zombie back to the
    // template it came from.
    if ((*t)->name == m.object().name) plantilla = t->get();
  }
  ASSERT_NE(plantilla, nullptr);
  EXPECT_EQ(plantilla->getComponent<MovimientoZombi>()->nodoIntermedio.get(), ruta.Intermedio.get())
      << "the template holds the values of its latest use";
}

TEST(ZombiManagerSpawn, SpecialTemplatesGetTheirKindAndTheMonkItsSmoke) {
  DirectorWorld w;
  ZombiManager& d = w.makeDirector(0);
  // Both flags start with the wrong value, so the checks pass only if the director writes them for
  // special templates.
  d.zombiRadiactivo->getComponent<MovimientoZombi>()->zombiMonje = true;
  d.zombiMonje->getComponent<MovimientoZombi>()->zombiMonje = false;
  d.activaOleadaEspecial = true;

  // Chooses the kind of the special wave: true gives the radioactive zombie and tipoZombi 1, false
  // gives the monk and tipoZombi 0.
  d.tipoEspecial = true;
  w.runToSpawnTick();
  ASSERT_EQ(w.countNamed("zombiRadiactivo"), 1);
  MovimientoZombi* radiactivo = w.named("zombiRadiactivo").front()->getComponent<MovimientoZombi>();
  EXPECT_FALSE(radiactivo->zombiMonje);
  EXPECT_EQ(d.tipoZombi, 1);

  d.tipoEspecial = false;
  w.runToSpawnTick();
  ASSERT_EQ(w.countNamed("zombiMonje"), 1);
  SceneObject& monje = *w.named("zombiMonje").front();
  EXPECT_TRUE(monje.getComponent<MovimientoZombi>()->zombiMonje);
  EXPECT_EQ(d.tipoZombi, 0);
  HumoZombiMonje& humo = *monje.getComponent<HumoZombiMonje>();
  EXPECT_EQ(humo.particulasAparece, d.monjeAparece);
  EXPECT_EQ(humo.particulasDesaparece, d.monjeDesaparece);
  // The default health is 2, and special zombies add the special bonus, not the normal one.
  EXPECT_EQ(monje.getComponent<EnemyHealth>()->live, 2 + d.saludEspecial);
}

}  // namespace
}  // namespace asedio::test
