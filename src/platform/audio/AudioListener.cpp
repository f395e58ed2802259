// AudioListener: registering the ears with the world's audio system.
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace asedio {

void AudioListener::onEnable() { world().system<AudioSystem>().setListener(this); }

void AudioListener::onDisable() {
  if (AudioSystem* audio = world().findSystem<AudioSystem>()) audio->clearListener(this);
}

}  // namespace asedio
