// ControlMasterMixer: sets the mixer's effects and music levels straight from a control, storing
// nothing (the settings are SettingGame's business).
#pragma once

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace asedio {

class ControlMasterMixer : public Component {
 public:
  std::shared_ptr<AudioMixer> mixer;

  // Decibels: 0 is the designed level, -80 silence.
  void ChangeVolumeSoun(float volume) {
    if (mixer) mixer->SetFloat("VolumenFx", volume);
  }
  void ChangeVolumeMusic(float volume) {
    if (mixer) mixer->SetFloat("VolumenMusic", volume);
  }
};

}  // namespace asedio
