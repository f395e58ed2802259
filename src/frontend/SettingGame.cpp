// SettingGame: the single-instance rule and saving to the preferences store.
#include "frontend/SettingGame.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio {

void SettingGame::onCreate() {
  if (!instanceSetting) {
    world().keepAcrossLoads(object());
    instanceSetting = this;
  } else if (instanceSetting.get() != this) {
    world().destroy(object());
  }
}

void SettingGame::salvaDatos() {
  PrefsStore& prefs = world().prefs();
  prefs.setFloat("Volumen Sound", _valueVolumenSound);
  prefs.setFloat("Volumen Music", _valueVolumenMusic);
  prefs.setFloat("Sensivility", _valueSensivility);
  // Stored negated: 1 means normal look.
  prefs.setInt("invertAxis", _valueAxesInvert ? 0 : 1);
  prefs.setInt("muteAll", _valueMuteAll ? 1 : 0);
  prefs.setInt("DualControl", _dualControl ? 1 : 0);
  prefs.setInt("ArmaEspecialUno", _armaEspecialUno);
  prefs.setInt("ArmaEspecialDos", _armaEspecialDos);
  prefs.setInt("ArmaEspecialTres", _armaEspecialTres);
  prefs.setInt("TypeControl", _typeControl);
  prefs.setInt("AutoApuntado", _valueAutoApuntado ? 1 : 0);
}

}  // namespace asedio
