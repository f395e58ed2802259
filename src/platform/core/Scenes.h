// The scene registry's records: a builder per scene index, and the progress of a background load.
#pragma once

#include <functional>
#include <string>

namespace asedio {

class World;

// Creates a scene's objects, sets their fields and binds their handlers — what an editor would store.
using SceneBuilder = std::function<void(World&)>;

struct SceneInfo {
  std::string name;
  SceneBuilder build;
};

// A background scene load: progress runs from 0 to 1 over a few frames, then the scene switches.
class SceneLoad {
 public:
  int sceneIndex() const { return sceneIndex_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class World;
  int sceneIndex_ = -1;
  int framesLeft_ = 0;
  int framesTotal_ = 1;
  float progress_ = 0.f;
  bool done_ = false;
};

}  // namespace asedio
