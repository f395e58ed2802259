// SceneResolution: how many of the screen's pixels the 3D view is drawn at, chosen from the screen's
// density and the frame times measured, so a dense phone screen holds the frame rate; the UI is drawn
// over it at the screen's own pixels, so its text stays sharp.
#pragma once

#include <vector>

namespace asedio {

class SceneResolution {
 public:
  // `pixelRatio`: screen pixels to a CSS (or window) pixel. The view starts at 1.5 of those at most
  // (a denser view is hard to tell apart at arm's length) and never goes below half of them.
  explicit SceneResolution(float pixelRatio = 1.f);

  // A frame's period, from one frame's start to the next, against the frames a second asked for.
  // Every kWindow frames the median is judged: two windows running over the budget take pixels
  // from the view; kCalmWindows in a row that keep to it give some back, up to where it started.
  // The display's refresh paces the frames, so a period is never well under the budget: keeping to
  // it for long is the only sign there is room, and a step too far up is taken back.
  void recordFrame(double periodMs, int targetFramesPerSecond);
  // The fraction of the screen's pixels a side the view is drawn at: 1 draws it at the screen's own.
  float scale() const { return scale_; }
  float ceiling() const { return ceiling_; }
  float floor() const { return floor_; }
  // A new screen density (a window moved to another display, a page zoomed) starts the view over.
  void setPixelRatio(float pixelRatio);

  static constexpr int kWindow = 30;
  // Above this share of the budget a window runs over it; at or below the other it keeps to it.
  static constexpr double kOverBudget = 1.1;
  static constexpr double kOnBudget = 1.05;
  static constexpr int kCalmWindows = 4;

 private:
  float scale_ = 1.f;
  float ceiling_ = 1.f;
  float floor_ = 1.f;
  std::vector<double> periods_;
  int overWindows_ = 0;
  int calmWindows_ = 0;
};

}  // namespace asedio
