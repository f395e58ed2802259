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

void SettingGame::onStart() { world().time().setTargetFrameRate(cappedFrameRate(GetLimiteFotogramas())); }

// The store lives in memory until saved; the single instance lasts until the application ends, so
// its end is where whatever has been written to the store is made to last.
void SettingGame::onDestroy() {
  if (instanceSetting.get() == this) world().prefs().save();
}

void SettingGame::InicializeValues() {
  SettingGame& s = single();
  s._inicilizadatos = false;
  PrefsStore& prefs = world().prefs();
  Log& out = log();
  for (const SettingRow& row : settingsTable()) {
    const bool stored = prefs.hasKey(row.key);
    const SettingValue fallback = row.keepWhenAbsent ? encodeStored(row, readField(s, row)) : row.absent;
    const SettingValue read = row.stored == StoredAs::Float
                                  ? readFloat(prefs, out, row.key, static_cast<float>(fallback))
                                  : readInt(prefs, out, row.key, static_cast<int>(fallback));
    writeField(s, row, decodeStored(row, read));
    // Applied only, not recorded: nothing has changed since the store was read.
    if (row.appliedWhenLoaded && stored) changeSetting(nullptr, row.id, readField(s, row), {.mixer = s.mixer.get()});
  }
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
  for (const SettingRow& row : settingsTable()) {
    const SettingValue stored = encodeStored(row, readField(s, row));
    if (row.stored == StoredAs::Float) {
      prefs.setFloat(row.key, static_cast<float>(stored));
    } else {
      prefs.setInt(row.key, static_cast<int>(stored));
    }
  }
}

Difficulty SettingGame::dificultadGuardada(World& world) {
  const SettingGame* live = instanceSetting.get();
  if (live && !live->_inicilizadatos) return live->GetDificultad();
  const SettingRow& row = settingRow(Setting::Dificultad);
  return difficultyFromInt(world.prefs().getInt(row.key, static_cast<int>(row.absent)));
}

void SettingGame::ChangeVolumeSoun(float volume) { change(Setting::VolumenSound, volume); }

void SettingGame::ChangeVolumeMusic(float volume) { change(Setting::VolumenMusic, volume); }

void SettingGame::ChangeSensivility(float data) { change(Setting::Sensivility, data); }

void SettingGame::Mute() { change(Setting::MuteAll, !GetMute()); }

void SettingGame::ChangeInvert(bool data) { change(Setting::AxesInvert, data); }

void SettingGame::ChangeAutoApuntado(bool data) { change(Setting::AutoApuntado, data); }

void SettingGame::ChangeControl(int typeControl) {
  SetDualControl(!GetDualControl());
  change(Setting::TypeControl, typeControl);
}

}  // namespace asedio
