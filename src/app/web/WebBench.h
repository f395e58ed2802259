// WebBench: the page's frame-time measure (index.html?bench): Pueblo with twenty zombies standing
// in view ahead of the player, the game paused so the count holds, as the desktop's window-frame
// benchmark sets it up. Two figures a frame: the work (the world step and the GL calls, timed in
// the frame callback; WebGL's finish does not wait for the GPU) and the period from one frame
// callback to the next, which holds the GPU's part once it is the slower. After the warm-up the
// medians and 99th percentiles go to the page (asedioPage.bench).
#pragma once

#include <vector>

namespace asedio {

class World;

class WebBench {
 public:
  // Frames timed after the warm-up. [Limit: > 0]
  explicit WebBench(int frames = 600) : frames_(frames) {}

  // Places the zombies in the Pueblo match just loaded; false when the match has no zombie template.
  bool setUp(World& world);
  // One frame's work and period in milliseconds; reports to the page once enough frames are in.
  // `sceneWidth` x `sceneHeight`: the pixels the 3D view was drawn at.
  void record(double workMs, double periodMs, int meshes, int sceneWidth = 0, int sceneHeight = 0);
  bool done() const { return reported_; }

 private:
  int frames_;
  // Long enough for the 3D view's resolution to settle from the screen's own to its floor.
  int warmUp_ = 360;
  std::vector<double> work_;
  std::vector<double> period_;
  bool reported_ = false;
};

}  // namespace asedio
