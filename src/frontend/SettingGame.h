// SettingGame: the player's settings, held by one instance for the whole run and saved on request.
#pragma once

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class SettingGame : public Component {
 public:
  static inline Ref<SettingGame> instanceSetting;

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

  void onCreate() override;

  // Writes every setting to the preferences store, in the store's key order.
  void salvaDatos();

  float GetVolumenSound() const { return _valueVolumenSound; }
  float GetVolumenMusic() const { return _valueVolumenMusic; }
  float GetSensivility() const { return _valueSensivility; }
  bool GetMute() const { return _valueMuteAll; }
  bool GetInvertAxis() const { return _valueAxesInvert; }
  bool GetAutoApuntado() const { return _valueAutoApuntado; }
  bool GetDualControl() const { return _dualControl; }
  int GetTypeControl() const { return _typeControl; }
  int GetArmaEspecialUno() const { return _armaEspecialUno; }
  int GetArmaEspecialDos() const { return _armaEspecialDos; }
  int GetArmaEspecialTres() const { return _armaEspecialTres; }

  void SetVolumenSound(float value) { _valueVolumenSound = value; }
  void SetVolumenMusic(float value) { _valueVolumenMusic = value; }
  void SetSensivility(float value) { _valueSensivility = value; }
  void SetMute(bool value) { _valueMuteAll = value; }
  void SetAxexInvert(bool value) { _valueAxesInvert = value; }
  void SetAutoApuntado(bool value) { _valueAutoApuntado = value; }
  void SetDualControl(bool value) { _dualControl = value; }
  void SetTypeControl(int value) { _typeControl = value; }
  void SetArmaEspecialUno(int value) { _armaEspecialUno = value; }
  void SetArmaEspecialDos(int value) { _armaEspecialDos = value; }
  void SetArmaEspecialTres(int value) { _armaEspecialTres = value; }
  void SetActiveUpdate(bool value) { _updateValue = value; }
};

}  // namespace asedio
