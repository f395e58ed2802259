// Building the scene's music source.
#include "content/MusicPlayer.h"

#include "content/hud/PauseMenu.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "procedural/sound/Sounds.h"

namespace asedio {

SceneObject& addSceneMusic(World& world, const std::shared_ptr<AudioMixer>& mixer) {
  // Held until return, so the source's clip, loop flag and mixer group are all in place before it
  // wakes and starts playing.
  World::BuildScope scope(world);
  SceneObject& o = world.createObject("Musica");
  auto& source = o.addComponent<AudioSource>();
  source.clip = SoundBank::instance().get("music");
  source.loop = true;
  source.playOnAwake = true;
  // The group name must match the one makeGameMixer adds; with a null mixer the source keeps its
  // default output.
  if (mixer) source.outputAudioMixerGroup = mixer->findGroup(pause_names::kGroupMusic);
  return o;
}

}  // namespace asedio
