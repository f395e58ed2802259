// The three objects that last for the whole run — settings, adverts, games service — put into a
// scene only when the run does not have them yet.
//
// The consent scene makes them first; the menu and map scenes call this too, so either can be the
// first scene (tests, `--headless --map`) and still have settings and services, while a scene that
// follows the consent scene makes no second copy of anything.
#pragma once

#include <memory>

namespace asedio {

class World;
class AudioMixer;

// Returns the run's mixer (the live settings' own, or the one made with the new settings object).
// Call it inside the scene's build, before anything that looks the settings up at creation.
std::shared_ptr<AudioMixer> addRunSingletons(World& world);

}  // namespace asedio
