// Saving the settings: every key written with the store's encodings.
#include <gtest/gtest.h>

#include "frontend/SettingGame.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio::test {
namespace {

// Sets values through the setters, saves, and then reads the store directly key by key. Because
// the load code is not involved, a mistake made in the same way by both saving and loading would
// still be caught here.
TEST(SettingGameSave, WritesEveryKeyWithItsEncoding) {
  struct Case {
    bool inverted, muted, dual, aim;
    int invertStored, muteStored, dualStored, aimStored;
  };
  // All flags are true in the first row and false in the second. invertAxis is the one whose
  // stored number runs the other way.
  for (Case c : {Case{true, true, true, true, 0, 1, 1, 1}, Case{false, false, false, false, 1, 0, 0, 0}}) {
    SCOPED_TRACE(c.inverted);
    World world;
    auto& s = world.createObject("SettingGame").addComponent<SettingGame>();
    s.SetVolumenSound(-12.5f);
    s.SetVolumenMusic(-40.f);
    s.SetSensivility(3.25f);
    s.SetAxexInvert(c.inverted);
    s.SetMute(c.muted);
    s.SetDualControl(c.dual);
    s.SetAutoApuntado(c.aim);
    s.SetArmaEspecialUno(1);
    s.SetArmaEspecialTres(1);
    s.SetTypeControl(-2);
    s.salvaDatos();
    PrefsStore& p = world.prefs();
    EXPECT_EQ(p.getFloat("Volumen Sound"), -12.5f);
    EXPECT_EQ(p.getFloat("Volumen Music"), -40.f);
    EXPECT_EQ(p.getFloat("Sensivility"), 3.25f);
    // The fallback of 9 matches no expected value, so a missing key fails instead of passing by
    // accident.
    EXPECT_EQ(p.getInt("invertAxis", 9), c.invertStored);  // stored negated
    EXPECT_EQ(p.getInt("muteAll", 9), c.muteStored);
    EXPECT_EQ(p.getInt("DualControl", 9), c.dualStored);
    EXPECT_EQ(p.getInt("ArmaEspecialUno", 9), 1);
    // Never set above, so this shows that a save also writes values still at their default.
    EXPECT_EQ(p.getInt("ArmaEspecialDos", 9), 0);
    EXPECT_EQ(p.getInt("ArmaEspecialTres", 9), 1);
    EXPECT_EQ(p.getInt("TypeControl", 9), -2);
    EXPECT_EQ(p.getInt("AutoApuntado", 9), c.aimStored);
  }
}

}  // namespace
}  // namespace asedio::test
