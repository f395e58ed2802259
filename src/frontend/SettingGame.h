// SettingGame: the player's settings, held by one instance for the whole run and saved on request.
//
// The first settings object claims `instanceSetting`, survives every scene load and reads the
// preferences store once; a copy that comes with a later scene destroys itself. Every getter, setter
// and change operation works on that single instance (only the mixer is the caller's own).
// salvaDatos writes every key and then saves the store, so the settings outlive the run. The settings
// panel and the pause menu write them (writeToStore) on every way out of the run while they are open.
// Keys, encodings and where each setting takes effect are the settings table's (SettingsTable.h);
// the setters and change operations here forward to it.
#pragma once

#include <memory>

#include "frontend/SettingsTable.h"
#include "match/DifficultyLevel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class World;

class SettingGame : public Component {
 public:
  // One a thread: a server re-plays several matches at once, each world on a thread of its own.
  static inline thread_local Ref<SettingGame> instanceSetting;

  std::shared_ptr<AudioMixer> mixer;
  float _valueVolumenSound = 0.f;
  float _valueVolumenMusic = 0.f;
  bool _valueMuteAll = false;
  float _valueSensivility = 10.f;
  bool _valueAxesInvert = true;
  bool _valueAutoApuntado = true;
  bool _updateValue = false;
  bool _dualControl = true;
  bool _inicilizadatos = true;
  int _armaEspecialUno = 0;
  int _armaEspecialDos = 0;
  int _armaEspecialTres = 0;
  int _typeControl = -1;
  int _dificultad = 1;  // a Difficulty: 0 FÁCIL, 1 NORMAL, 2 DIFÍCIL
  bool _limiteFotogramas = false;  // the battery-saving cap: 30 frames a second instead of 60

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  // Reads every setting from the preferences store into the single instance.
  void InicializeValues();
  // Writes every setting of the single instance to the preferences store, in key order, and saves it.
  void salvaDatos();
  // salvaDatos without the save: for a caller that saves the store once after others have written.
  void writeToStore();

  float GetVolumenSound() const { return single()._valueVolumenSound; }
  float GetVolumenMusic() const { return single()._valueVolumenMusic; }
  float GetSensivility() const { return single()._valueSensivility; }
  bool GetMute() const { return single()._valueMuteAll; }
  bool GetInvertAxis() const { return single()._valueAxesInvert; }
  bool GetAutoApuntado() const { return single()._valueAutoApuntado; }
  bool GetDualControl() const { return single()._dualControl; }
  int GetTypeControl() const { return single()._typeControl; }
  int GetArmaEspecialUno() const { return single()._armaEspecialUno; }
  int GetArmaEspecialDos() const { return single()._armaEspecialDos; }
  int GetArmaEspecialTres() const { return single()._armaEspecialTres; }
  bool GetInicialize() const { return single()._inicilizadatos; }
  Difficulty GetDificultad() const { return difficultyFromInt(single()._dificultad); }
  bool GetLimiteFotogramas() const { return single()._limiteFotogramas; }

  // The setters only store: whoever calls them applies the value and decides when to save.
  void SetVolumenSound(float value) { record(Setting::VolumenSound, value); }
  void SetVolumenMusic(float value) { record(Setting::VolumenMusic, value); }
  void SetSensivility(float value) { record(Setting::Sensivility, value); }
  void SetMute(bool value) { record(Setting::MuteAll, value); }
  void SetAxexInvert(bool value) { record(Setting::AxesInvert, value); }
  void SetAutoApuntado(bool value) { record(Setting::AutoApuntado, value); }
  void SetDualControl(bool value) { record(Setting::DualControl, value); }
  void SetTypeControl(int value) { record(Setting::TypeControl, value); }
  void SetArmaEspecialUno(int value) { record(Setting::ArmaEspecialUno, value); }
  void SetArmaEspecialDos(int value) { record(Setting::ArmaEspecialDos, value); }
  void SetArmaEspecialTres(int value) { record(Setting::ArmaEspecialTres, value); }
  void SetActiveUpdate(bool value) { single()._updateValue = value; }
  void SetDificultad(Difficulty value) { record(Setting::Dificultad, static_cast<int>(value)); }

  // Any setting of the single instance, by the table, as a number (flags 0 or 1).
  SettingValue value(Setting id) const { return readField(single(), settingRow(id)); }
  void record(Setting id, SettingValue value) { writeField(single(), settingRow(id), value); }

  // The difficulty the menu last chose: the live settings' when they have been read, else the
  // store's (a match started straight from the command line builds before the settings object).
  static Difficulty dificultadGuardada(World& world);

  // The main menu's operations: the volumes go to this object's mixer as well as into the settings.
  void ChangeVolumeSoun(float volume);
  void ChangeVolumeMusic(float volume);
  void ChangeSensivility(float data);
  void Mute();
  void ChangeInvert(bool data);
  void ChangeAutoApuntado(bool data);
  // Flips the dual-control flag whatever layout it is given, then stores the layout.
  void ChangeControl(int typeControl);

 private:
  // The live single instance, or this object while there is none (a copy in its last frame, a test).
  SettingGame& single() { return instanceSetting ? *instanceSetting : *this; }
  const SettingGame& single() const { return instanceSetting ? *instanceSetting : *this; }
  // A change through the table, taking effect on this object's mixer.
  void change(Setting id, SettingValue value) { changeSetting(this, id, value, {.mixer = mixer.get()}); }
};

}  // namespace asedio
