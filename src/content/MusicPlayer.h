// The music of a scene: the run's loop, played through the mixer's music group so the music slider
// and the mute button are heard.
#pragma once

#include <memory>

namespace asedio {

class World;
class AudioMixer;
class SceneObject;

// A scene object "Musica" whose source loops the clip "music" from the moment the scene starts.
SceneObject& addSceneMusic(World& world, const std::shared_ptr<AudioMixer>& mixer);

}  // namespace asedio
