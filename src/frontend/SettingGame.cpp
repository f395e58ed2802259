// SettingGame: the single-instance rule, loading from and saving to the preferences store.
#include "frontend/SettingGame.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio {

namespace {

constexpr float kSilenced = -80.f;

std::string where(const PrefsStore& prefs) {
  return prefs.isPersistent() ? prefs.databasePath().string() : std::string("the preferences store");
}

// A key the store holds with another type (an old or hand-edited database) reads as absent, so the
// setting takes its default; the next save writes it back with the right type. Every setting is read
// with its default, so the store knows what this run saw of a key the file never held: saving that
// default unchanged is then no change, and another copy's value under the key stays.
int readInt(PrefsStore& prefs, Log& log, const char* key, int fallback) {
  if (prefs.hasKey(key) && prefs.getInt(key, 0) != prefs.getInt(key, 1)) {
    log.warning(std::string("settings: preference \"") + key + "\" in " + where(prefs) +
                " is not an integer; its default is used until the settings are saved");
  }
  return prefs.getInt(key, fallback);
}

float readFloat(PrefsStore& prefs, Log& log, const char* key, float fallback) {
  // The store never holds NaN, so a NaN back means the key has another type.
  if (prefs.hasKey(key) && std::isnan(prefs.getFloat(key, std::numeric_limits<float>::quiet_NaN()))) {
    log.warning(std::string("settings: preference \"") + key + "\" in " + where(prefs) +
                " is not a number; its default is used until the settings are saved");
  }
  return prefs.getFloat(key, fallback);
}

}  // namespace

void SettingGame::onCreate() {
  if (!instanceSetting) {
    world().keepAcrossLoads(object());
    instanceSetting = this;
  } else if (instanceSetting.get() != this) {
    // Removed after this frame; nothing of the copy is loaded or kept.
    world().destroy(object());
  }
  if (single()._inicilizadatos) single().InicializeValues();
}

void SettingGame::onStart() { world().time().setTargetFrameRate(60); }

// The store lives in memory until saved; the single instance lasts until the application ends, so
// its end is where whatever has been written to the store is made to last.
void SettingGame::onDestroy() {
  if (instanceSetting.get() == this) world().prefs().save();
}

void SettingGame::setMixer(const char* parameter, float decibels) {
  if (mixer) mixer->SetFloat(parameter, decibels);
}

void SettingGame::InicializeValues() {
  SettingGame& s = single();
  s._inicilizadatos = false;
  PrefsStore& prefs = world().prefs();
  Log& out = log();

  s._valueVolumenSound = readFloat(prefs, out, "Volumen Sound", 0.f);
  s._valueVolumenMusic = readFloat(prefs, out, "Volumen Music", -11.f);
  s._valueSensivility = readFloat(prefs, out, "Sensivility", 10.f);
  // Stored negated: only a 0 means inverted look.
  s._valueAxesInvert = readInt(prefs, out, "invertAxis", 1) == 0;
  // Unset, the mixer keeps its designed level.
  const bool muteStored = prefs.hasKey("muteAll");
  s._valueMuteAll = readInt(prefs, out, "muteAll", 0) == 1;
  if (muteStored) s.setMixer("VolumenMaster", s._valueMuteAll ? kSilenced : 0.f);
  s._dualControl = readInt(prefs, out, "DualControl", 1) == 1;
  s._armaEspecialUno = readInt(prefs, out, "ArmaEspecialUno", 0);
  s._armaEspecialDos = readInt(prefs, out, "ArmaEspecialDos", 0);
  s._armaEspecialTres = readInt(prefs, out, "ArmaEspecialTres", 0);
  s._typeControl = readInt(prefs, out, "TypeControl", 1);
  s._valueAutoApuntado = readInt(prefs, out, "AutoApuntado", s._valueAutoApuntado ? 1 : 0) != 0;
  s._dificultad = static_cast<int>(difficultyFromInt(readInt(prefs, out, "Dificultad", 1)));
}

void SettingGame::salvaDatos() {
  writeToStore();
  // Our store keeps values in memory until saved; without this a crash or a quit would lose them.
  world().prefs().save();
}

void SettingGame::writeToStore() {
  const SettingGame& s = single();
  // Values never read from the store are only the fields' defaults: writing them would pass for the
  // player's choice.
  if (s._inicilizadatos) return;
  PrefsStore& prefs = world().prefs();
  prefs.setFloat("Volumen Sound", s._valueVolumenSound);
  prefs.setFloat("Volumen Music", s._valueVolumenMusic);
  prefs.setFloat("Sensivility", s._valueSensivility);
  // Stored negated: 1 means normal look.
  prefs.setInt("invertAxis", s._valueAxesInvert ? 0 : 1);
  prefs.setInt("muteAll", s._valueMuteAll ? 1 : 0);
  prefs.setInt("DualControl", s._dualControl ? 1 : 0);
  prefs.setInt("ArmaEspecialUno", s._armaEspecialUno);
  prefs.setInt("ArmaEspecialDos", s._armaEspecialDos);
  prefs.setInt("ArmaEspecialTres", s._armaEspecialTres);
  prefs.setInt("TypeControl", s._typeControl);
  prefs.setInt("AutoApuntado", s._valueAutoApuntado ? 1 : 0);
  prefs.setInt("Dificultad", s._dificultad);
}

Difficulty SettingGame::dificultadGuardada(World& world) {
  const SettingGame* live = instanceSetting.get();
  if (live && !live->_inicilizadatos) return live->GetDificultad();
  return difficultyFromInt(world.prefs().getInt("Dificultad", 1));
}

void SettingGame::ChangeVolumeSoun(float volume) {
  setMixer("VolumenFx", volume);
  single()._valueVolumenSound = volume;
}

void SettingGame::ChangeVolumeMusic(float volume) {
  setMixer("VolumenMusic", volume);
  single()._valueVolumenMusic = volume;
}

void SettingGame::ChangeSensivility(float data) { single()._valueSensivility = data; }

void SettingGame::Mute() {
  SettingGame& s = single();
  s._valueMuteAll = !s._valueMuteAll;
  setMixer("VolumenMaster", s._valueMuteAll ? kSilenced : 0.f);
}

void SettingGame::ChangeInvert(bool data) { single()._valueAxesInvert = data; }

void SettingGame::ChangeAutoApuntado(bool data) { single()._valueAutoApuntado = data; }

void SettingGame::ChangeControl(int typeControl) {
  SettingGame& s = single();
  s._dualControl = !s._dualControl;
  s._typeControl = typeControl;
}

}  // namespace asedio
