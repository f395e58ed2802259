// Shooting: the fire interval in 32-bit sums, single shots and their re-arming, head and body damage,
// the burst rule, scenery that absorbs the ray, the dry-fire click, frames that stay within their
// lists, and special weapons handed back when they run dry.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/ShootingRig.h"

namespace asedio::test {
namespace {

// Drives PlayerShooting through a ShootingRig, either by holding the fire button over counted
// ticks or by calling Shoot() directly when only the ray and its damage matter. A test normally
// retunes the held weapon with tune(), presses and releases, then reads ammunition, zombie health,
// sprites and sound counts. Shots are recognised by the drop in municion, which a dry click leaves
// alone. The table-driven suites derive from this fixture, so they too start with the Colt in
// hand.
class ShootingTest : public ::testing::Test {
 protected:
  ShootingRig rig;

  void SetUp() override {
    rig.world.step();  // the Colt goes into the hand before the first tick
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with another weapon
    // in hand.
    ASSERT_EQ(rig.heldName(), "Colt");
  }

  // The weapon in hand, retuned; InitWeapon takes the new values into use.
  Weapons& tune(const std::function<void(Weapons&)>& change) {
    // Acts on whatever is in hand at the time, so a test that wants another weapon must buy it
    // before calling tune().
    change(rig.held());
    rig.shooting->InitWeapon();
    return rig.held();
  }

  // Holds the button for `n` ticks and returns how many shots (not clicks) were taken.
  int holdFor(int n, float dt = 0.02f) {
    // Both readings must come from the same weapon: if a special were handed back during the hold,
    // the difference would mix two counts. The button is still down on return.
    const int before = rig.held().municion;
    rig.fire(true);
    rig.ticks(n, dt);
    return before - rig.held().municion;
  }
  void releaseFor(int n) {
    // The release needs at least one tick to be noticed; with n = 0 the next press would look like
    // one long hold.
    rig.fire(false);
    rig.ticks(n);
  }
};

// ---- fire interval ----

struct IntervalRow {
  const char* name;
  float step;
  float fireRate;
  int ticks;
  // Ticks are counted from 1, the first one with the button down.
  std::vector<int> firingTicks;
  bool throughWorld;  // run by the world's own physics step rather than tick by tick
};
// gtest finds this overload and prints the row's name in failure messages instead of its raw
// bytes.
void PrintTo(const IntervalRow& r, std::ostream* os) { *os << r.name; }

// The interval is 60 / fireRate seconds, so 480 gives 0.125 and 3000 gives 0.02. A sum equal to
// the interval already fires. After a shot the sum starts again from zero without carrying the
// excess, which is why the rows at 600 expect gaps of six ticks each time.
const IntervalRow kIntervals[] = {
    // 0.125 s is exactly four steps of 1/32 s.
    {"ThirtySecondStepAt480", 1.f / 32.f, 480.f, 16, {4, 8, 12, 16}, false},
    // Five 32-bit steps of 0.02 sum to just under 0.1, so the sixth tick fires.
    {"FiftiethStepAt600", 0.02f, 600.f, 18, {6, 12, 18}, false},
    {"FiftiethStepAt600ByTheWorld", 0.02f, 600.f, 18, {6, 12, 18}, true},
    {"EveryTickWhenTheIntervalIsOneStep", 0.02f, 3000.f, 4, {1, 2, 3, 4}, false},
};

class FireInterval : public ShootingTest, public ::testing::WithParamInterface<IntervalRow> {};

TEST_P(FireInterval, AutomaticFiresOnTheTicksWhoseSumReachesTheInterval) {
  const IntervalRow& row = GetParam();
  tune([&](Weapons& w) {
    w.IsAutomatica = true;
    w.fireRate = row.fireRate;
    // More than any row can use up, so a missing shot means the interval was not reached.
    w.municion = 100;
  });
  rig.fire(true);
  std::vector<int> fired;
  for (int t = 1; t <= row.ticks; ++t) {
    const int before = rig.held().municion;
    // Both routes use the same step and expect the same ticks, so the world's stepping may neither
    // add nor drop a physics step.
    if (row.throughWorld) {
      rig.world.step(row.step);
    } else {
      rig.tick(row.step);
    }
    if (rig.held().municion < before) fired.push_back(t);
  }
  EXPECT_EQ(fired, row.firingTicks);
}

// The generator's names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FireInterval, ::testing::ValuesIn(kIntervals),
                         [](const ::testing::TestParamInfo<IntervalRow>& info) { return std::string(info.param.name); });

// ---- single shots and re-arming ----

struct RearmRow {
  const char* name;
  // When set, a release counts only after the firing frames have ended. Pressed for ticks 1 and 2,
  // a release of 3 covers ticks 3 to 5 and is too early; a release of 4 reaches tick 6 and
  // re-arms.
  bool framesTotal;
  // When set, the release must outlast the reload frames too: 2 + 7 ends on tick 9, still in the
  // sequence, while 2 + 8 reaches tick 10.
  bool reloadFor;
  // Shots a minute. 6000 gives 0.01 s, shorter than a 0.02 s tick, so only the re-arming can hold
  // a shot back. 60 gives 1 s, longer than the 13 ticks of its row. 1 gives a whole minute, which
  // the reloadFor rows expect not to wait for.
  float fireRate;
  int firstHold;
  int release;
  int secondHold;
  int secondShots;
};
void PrintTo(const RearmRow& r, std::ostream* os) { *os << r.name; }

// Five firing frames and four reload frames, one a tick: the first press fires on tick 1, the
// firing frames end on tick 5 and the reload frames on tick 9.
const RearmRow kRearm[] = {
    {"SingleShotFiresOncePerPressHoweverLongHeld", false, false, 6000.f, 100, 1, 5, 1},
    {"SingleShotReArmsOnReleaseMidSequence", false, false, 6000.f, 2, 1, 5, 1},
    {"SingleShotWaitsForItsFireInterval", false, false, 60.f, 2, 1, 10, 0},
    {"FramesTotalReleasedMidSequenceStaysDisarmed", true, false, 6000.f, 2, 3, 10, 0},
    {"FramesTotalReleasedAfterTheSequenceReArms", true, false, 6000.f, 2, 4, 5, 1},
    {"FramesTotalHeldThroughTheSequenceReArmsOnRelease", true, false, 6000.f, 10, 1, 5, 1},
    {"ReloadForReleasedDuringTheReloadStaysDisarmed", false, true, 1.f, 2, 7, 10, 0},
    {"ReloadForReArmsAfterBothSequencesWithoutTheInterval", false, true, 1.f, 2, 8, 5, 1},
};

class Rearming : public ShootingTest, public ::testing::WithParamInterface<RearmRow> {};

TEST_P(Rearming, OneShotPerPressAndReArmedByTheTable) {
  const RearmRow& row = GetParam();
  tune([&](Weapons& w) {
    w.fireRate = row.fireRate;
    w.framesTotal = row.framesTotal;
    w.IsReloadFor = row.reloadFor;
    w.framesCiclico = true;  // frames from 0, so the sequence lengths are exact
    w.weapon = weaponFrames("Colt_", 5);
    w.reload = weaponFrames("Colt_recarga_", 4);
  });
  rig.shooting->InitWeapon();
  releaseFor(60);  // past any fire interval of the table
  // The weapon is not automatic, so even the row that holds for 100 ticks expects one shot.
  EXPECT_EQ(holdFor(row.firstHold), 1);
  releaseFor(row.release);
  EXPECT_EQ(holdFor(row.secondHold), row.secondShots);
}

INSTANTIATE_TEST_SUITE_P(Table, Rearming, ::testing::ValuesIn(kRearm),
                         [](const ::testing::TestParamInfo<RearmRow>& info) { return std::string(info.param.name); });

TEST_F(ShootingTest, ReloadForPlaysTheReloadFramesAndSoundAfterTheFiringFrames) {
  tune([](Weapons& w) {
    w.IsReloadFor = true;
    w.framesCiclico = true;
    w.weapon = weaponFrames("Colt_", 5);
    w.reload = weaponFrames("Colt_recarga_", 4);
  });
  std::vector<std::string> shown;
  rig.fire(true);
  // Twelve ticks cover five firing frames, four reload frames and three more, in which the last
  // reload frame stays on screen although the frame counter has gone back to the firing list.
  for (int t = 0; t < 12; ++t) {
    rig.tick();
    const Sprite* s = rig.held().imageWeapon->sprite.get();
    // A missing sprite is recorded as an empty name, so it shows up as a mismatch in the list
    // instead of a null dereference.
    shown.push_back(s ? s->name : "");
  }
  const std::vector<std::string> expected = {"Colt_0",         "Colt_1",         "Colt_2",         "Colt_3",
                                             "Colt_4",         "Colt_recarga_0", "Colt_recarga_1", "Colt_recarga_2",
                                             "Colt_recarga_3", "Colt_recarga_3", "Colt_recarga_3", "Colt_recarga_3"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(rig.started("recarga_Colt"), 1);
  EXPECT_FALSE(rig.shooting->animaTexture);
  EXPECT_EQ(rig.shooting->maxFrames, 5) << "back on the firing list";
  EXPECT_EQ(rig.shooting->curreFrame, 0);
}

// ---- damage ----

struct HitRow {
  const char* name;
  // A head hit doubles daño: 3 becomes 6, taking 20 down to 14, while a body hit leaves 17.
  bool head;
  int daño;
  bool destroza;
  float distance;
  int live;
  float range;
  // A burst leaves the health as it was, so the bursting rows repeat live here. A plain wound may
  // go below zero: 5 - 6 = -1.
  int liveAfter;
  // Expected only when destroza is set, the hit is nearer than 4.3 and the damage, after any
  // doubling, is at least the health left. 6 against 7 only wounds; 5 against 5 bursts.
  bool burst;
};
void PrintTo(const HitRow& r, std::ostream* os) { *os << r.name; }

const HitRow kHitRows[] = {
    {"HeadHitDoublesTheDamage", true, 3, false, 6.f, 20, 100.f, 14, false},
    {"BodyHitTakesTheDamage", false, 3, false, 6.f, 20, 100.f, 17, false},
    {"CloseKillingHeadShotBursts", true, 3, true, 4.f, 5, 100.f, 5, true},
    // Either side of 4.3, by more than the physics engine's few millimetres on a box's face.
    {"JustInsideTheBurstDistanceItBursts", true, 3, true, 4.25f, 5, 100.f, 5, true},
    {"JustOutsideTheBurstDistanceItWounds", true, 3, true, 4.35f, 5, 100.f, -1, false},
    {"WellOutsideTheBurstDistanceItWounds", true, 3, true, 6.f, 5, 100.f, -1, false},
    {"CloseShotThatDoesNotKillWounds", true, 3, true, 2.f, 7, 100.f, 1, false},
    {"DamageOfExactlyTheHealthLeftBursts", false, 5, true, 2.f, 5, 100.f, 5, true},
    {"NoBurstWithoutTheFlag", true, 3, false, 2.f, 5, 100.f, -1, false},
    {"BeyondTheRangeNothingIsHit", false, 3, false, 6.f, 20, 5.f, 20, false},
};

class Hits : public ShootingTest, public ::testing::WithParamInterface<HitRow> {};

TEST_P(Hits, DamagePassedToTheZombie) {
  const HitRow& row = GetParam();
  tune([&](Weapons& w) {
    w.daño = row.daño;
    w.DestrozaZombi = row.destroza;
    w.range = row.range;
  });
  Target zombie(rig.world, row.distance, row.live);
  // Level with the head, or lower at the middle of the body.
  rig.camera->transform().setPosition({0.f, row.head ? 1.6f : 0.7f, 0.f});
  // Called directly, without trigger or interval, so exactly one ray is cast from the camera
  // position just set.
  rig.shooting->Shoot();
  EXPECT_EQ(zombie.health->live, row.liveAfter);
  EXPECT_EQ(zombie.health->IsDestroy(), row.burst);
  // The row beyond the range hits nothing, so there is no distance to compare.
  if (row.liveAfter != row.live || row.burst) {
    EXPECT_NEAR(rig.shooting->shootHit.distance, row.distance, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Hits, ::testing::ValuesIn(kHitRows),
                         [](const ::testing::TestParamInfo<HitRow>& info) { return std::string(info.param.name); });

TEST_F(ShootingTest, ImpactShowsHalfAUnitOutOfTheHitSurface) {
  SceneObject& sangre = rig.world.createTemplate("Sangre");
  Target zombie(rig.world, 6.f, 20, &sangre);
  rig.shooting->Shoot();
  SceneObject* blood = rig.world.findObject("Sangre");
  ASSERT_NE(blood, nullptr);
  const RaycastHit& hit = rig.shooting->shootHit;
  // The point and normal are still readable after the shot, unlike the collider. With the normal
  // at (0, 0, -1), half a unit moves z from 6 to 5.5 and leaves y alone.
  const glm::vec3 expected = hit.point + 0.5f * hit.normal;
  const glm::vec3 p = blood->transform().position();
  EXPECT_NEAR(glm::length(p - expected), 0.f, 1e-5f);
  // The head's front face at z = 6 faces the camera, so the blood shows towards it.
  EXPECT_NEAR(hit.point.z, 6.f, 0.02f);
  EXPECT_NEAR(p.z, 5.5f, 0.03f);
  EXPECT_NEAR(p.y, 1.6f, 0.03f);
  EXPECT_FALSE(rig.shooting->shootHit.collider) << "no collider pointer is kept past the shot";
}

struct SceneryRow {
  const char* name;
  float wallDistance;
  int layer;
  bool zombieHit;
};
void PrintTo(const SceneryRow& r, std::ostream* os) { *os << r.name; }

const SceneryRow kScenery[] = {
    {"SceneryInFrontAbsorbsTheShot", 3.f, layers::kEscenario, false},
    {"SceneryBehindTheZombieChangesNothing", 9.f, layers::kEscenario, true},
    {"ALayerOutsideTheShotIsSeenThrough", 3.f, 0, true},
};

class Scenery : public ShootingTest, public ::testing::WithParamInterface<SceneryRow> {};

TEST_P(Scenery, FirstThingOnTheShotsLayersDecides) {
  const SceneryRow& row = GetParam();
  tune([](Weapons& w) { w.daño = 2; });
  Target zombie(rig.world, 6.f, 20);
  wall(rig.world, row.wallDistance, row.layer);
  rig.shooting->Shoot();
  // The shot is at head height, so a daño of 2 counts as 4 and leaves 16.
  EXPECT_EQ(zombie.health->live, row.zombieHit ? 16 : 20);
}

INSTANTIATE_TEST_SUITE_P(Table, Scenery, ::testing::ValuesIn(kScenery),
                         [](const ::testing::TestParamInfo<SceneryRow>& info) { return std::string(info.param.name); });

// ---- running dry ----

TEST_F(ShootingTest, LastShotLeavesZeroAndTheNextPullClicksWithoutARay) {
  tune([](Weapons& w) { w.municion = 1; });
  Target zombie(rig.world, 6.f, 20);
  // Three ticks held on a single-shot weapon: the one round goes, and the two ticks after it must
  // not click, as the count of 1 below confirms.
  EXPECT_EQ(holdFor(3), 1);
  EXPECT_EQ(rig.municion->text, "0");
  EXPECT_EQ(zombie.health->live, 18);
  // Re-arms the trigger; without a release the next pull would be the same press and stay silent.
  releaseFor(1);
  rig.fire(true);
  rig.tick();
  EXPECT_EQ(rig.started("clic_Colt"), 1);
  EXPECT_EQ(rig.started("tiro_Colt"), 1);
  EXPECT_EQ(zombie.health->live, 18) << "a dry pull casts no ray";
  EXPECT_EQ(rig.held().municion, 0);
  EXPECT_EQ(rig.municion->text, "0");
  EXPECT_FALSE(rig.shooting->animaTexture) << "a click plays no frames";
  bool halfVolume = false;
  // The flag stays false if no click voice is active, so this also checks that the click is still
  // sounding.
  for (const VoiceInfo& v : rig.world.system<AudioSystem>().activeVoices()) {
    if (v.clip && v.clip->name == "clic_Colt") halfVolume = v.volume == 0.5f;
  }
  EXPECT_TRUE(halfVolume);
}

TEST_F(ShootingTest, EmptyAutomaticClicksAtItsFiringPace) {
  tune([](Weapons& w) {
    w.IsAutomatica = true;
    w.fireRate = 600.f;
    w.municion = 0;
  });
  rig.fire(true);
  rig.ticks(18);
  // At 600 a minute and 0.02 s a tick, clicks fall on ticks 6, 12 and 18, the same ticks on which
  // a loaded weapon would fire.
  EXPECT_EQ(rig.started("clic_Colt"), 3);
  EXPECT_EQ(rig.started("tiro_Colt"), 0);
}

// ---- frames stay within their lists ----

TEST_F(ShootingTest, WeaponWithoutFramesFiresAndShowsNothing) {
  tune([](Weapons& w) {
    w.IsAutomatica = true;
    // With an empty list there is no valid frame index, so the shots must go on without reading a
    // sprite: ten ticks, ten rounds, 100 - 20 = 80 health.
    w.weapon.clear();
    w.municion = 50;
  });
  Target zombie(rig.world, 6.f, 100);
  rig.fire(true);
  rig.ticks(10);
  EXPECT_EQ(rig.held().municion, 40);
  EXPECT_EQ(zombie.health->live, 80) << "ten head hits of 2";
  EXPECT_EQ(rig.held().imageWeapon->sprite, nullptr);
  EXPECT_EQ(rig.shooting->curreFrame, 0);
}

TEST_F(ShootingTest, ReloadingWeaponWithoutFramesStillReArms) {
  tune([](Weapons& w) {
    w.IsReloadFor = true;
    w.weapon.clear();
    w.reload.clear();
  });
  EXPECT_EQ(holdFor(2), 1);
  // Re-arming here waits for the firing and reload sequences to end. With both lists empty they
  // must still finish, or the second press would never fire.
  releaseFor(3);
  EXPECT_EQ(holdFor(2), 1);
  EXPECT_EQ(rig.held().imageWeapon->sprite, nullptr);
}

struct ShortListRow {
  const char* name;
  int frames;
  bool automatic;
};
void PrintTo(const ShortListRow& r, std::ostream* os) { *os << r.name; }

const ShortListRow kShortLists[] = {
    {"OneFrameSingleShot", 1, false},
    {"TwoFramesSingleShot", 2, false},
    {"TwoFramesAutomatic", 2, true},
};

class ShortLists : public ShootingTest, public ::testing::WithParamInterface<ShortListRow> {};

TEST_P(ShortLists, RandomRestartNeverPointsPastTheList) {
  const ShortListRow& row = GetParam();
  tune([&](Weapons& w) {
    w.IsAutomatica = row.automatic;
    w.weapon = weaponFrames("Colt_", row.frames);
    // Forty presses of two ticks use at most 80 rounds, so the weapon cannot run dry and stop
    // choosing frames.
    w.municion = 1000;
  });
  std::vector<std::string> names;
  for (const auto& s : rig.held().weapon) names.push_back(s->name);
  // framesCiclico is left unset, so the starting frame is random; many presses are needed to make
  // each possible start likely.
  for (int press = 0; press < 40; ++press) {
    rig.fire(true);
    for (int t = 0; t < 2; ++t) {
      rig.tick();
      // The counter may equal maxFrames, one past the last index, so the sprite shown is checked
      // separately below.
      ASSERT_LE(rig.shooting->curreFrame, rig.shooting->maxFrames);
      const Sprite* s = rig.held().imageWeapon->sprite.get();
      ASSERT_NE(s, nullptr);
      EXPECT_NE(std::find(names.begin(), names.end(), s->name), names.end()) << s->name;
    }
    releaseFor(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ShortLists, ::testing::ValuesIn(kShortLists),
                         [](const ::testing::TestParamInfo<ShortListRow>& info) { return std::string(info.param.name); });

// ---- special weapons handed back ----

TEST_F(ShootingTest, SpecialIsHandedBackAtTheEndOfItsLastShotsSequence) {
  rig.catalogue->BuyMiniGun("MiniGun");
  tune([](Weapons& w) {
    w.IsAutomatica = true;
    w.framesCiclico = true;
    w.weapon = weaponFrames("MiniGun_", 3);
    w.municion = 1;
  });
  ASSERT_EQ(rig.heldName(), "MiniGun");
  rig.fire(true);
  rig.tick();  // the last shot; its three frames run one a tick
  // Released at once, because another pull would hand the weapon back early, as the next test
  // shows.
  rig.fire(false);
  // Looked up by name, since held() will soon return the Colt.
  EXPECT_EQ(rig.weapons["MiniGun"]->municion, 0);
  rig.tick();
  EXPECT_EQ(rig.heldName(), "MiniGun") << "still showing its frames";
  // Third tick, third and last frame: the hand-back happens on this tick, not the one after.
  rig.tick();
  EXPECT_EQ(rig.heldName(), "Colt");
  EXPECT_EQ(rig.catalogue->GetArmaSecundaria(), nullptr);
  EXPECT_TRUE(rig.catalogue->IsWeaponPrimary);
  EXPECT_EQ(rig.shownWeapons(), std::vector<std::string>{"Colt"});
  EXPECT_EQ(rig.municion->text, "10");
  EXPECT_FALSE(rig.shooting->animaTexture);
}

TEST_F(ShootingTest, SpecialIsHandedBackAtTheNextPullBeforeItsSequenceEnds) {
  rig.catalogue->BuySten("Sten");
  // A count chosen before GunB displaces the Sten, so that a refill on the way back would be
  // noticed.
  rig.weapons["Sten"]->municion = 12;
  rig.catalogue->BuyGunB("GunB");
  tune([](Weapons& w) {
    w.VelocidadAnimacion = 1.f;  // a frame a second: the sequence outlasts the test
    w.municion = 1;
  });
  ASSERT_EQ(rig.heldName(), "GunB");
  // One tick only: GunB must still be in hand for the second ammunition reading.
  EXPECT_EQ(holdFor(1), 1);
  releaseFor(1);
  EXPECT_TRUE(rig.shooting->animaTexture);
  EXPECT_EQ(rig.heldName(), "GunB");
  rig.fire(true);
  // This pull finds GunB empty and swaps weapons; it fires nothing, so the Sten still has its 12
  // rounds.
  rig.tick();
  EXPECT_EQ(rig.heldName(), "Sten") << "the weapon it displaced, with the shots it had";
  EXPECT_EQ(rig.weapons["Sten"]->municion, 12) << "not refilled on its way back";
  EXPECT_EQ(rig.catalogue->GetArmaSecundaria(), rig.weapons["Sten"]);
  EXPECT_FALSE(rig.catalogue->IsWeaponPrimary);
  EXPECT_TRUE(rig.icon->activeSelf());
  EXPECT_FALSE(rig.shooting->animaTexture) << "the special weapon's frames do not run on over the Sten";
  EXPECT_EQ(rig.started("clic_GunB"), 0) << "a special weapon does not click";
}

TEST_F(ShootingTest, SwitchedOffShootingDoesNotFire) {
  rig.shooting->setEnabled(false);
  rig.fire(true);
  const int before = rig.held().municion;
  // The world does the stepping here, so the test covers how a disabled component is treated in
  // ordinary frames.
  rig.world.runFrames(30);
  EXPECT_EQ(rig.held().municion, before);
}

}  // namespace
}  // namespace asedio::test
