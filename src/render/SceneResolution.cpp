// Choosing the 3D view's resolution from the screen's density and the measured frame period.
#include "render/SceneResolution.h"

#include <algorithm>
#include <cmath>

namespace asedio {

namespace {

constexpr float kDensestView = 1.5f;  // view pixels to a CSS pixel at most
constexpr float kCoarsestView = 0.5f;  // and at least
// Steps in the side's length: a tenth down when over budget (about a fifth of the pixels), a
// twentieth back up, so it settles close under what the machine can draw.
constexpr float kStepDown = 0.9f;
constexpr float kStepUp = 1.05f;

}  // namespace

SceneResolution::SceneResolution(float pixelRatio) { setPixelRatio(pixelRatio); }

void SceneResolution::setPixelRatio(float pixelRatio) {
  const float ratio = std::isfinite(pixelRatio) && pixelRatio > 0.f ? pixelRatio : 1.f;
  ceiling_ = std::min(ratio, kDensestView) / ratio;
  floor_ = std::min(ceiling_, kCoarsestView / ratio);
  scale_ = ceiling_;
  periods_.clear();
  overWindows_ = calmWindows_ = 0;
}

void SceneResolution::recordFrame(double periodMs, int targetFramesPerSecond) {
  if (!(periodMs > 0.) || targetFramesPerSecond <= 0) return;
  periods_.push_back(periodMs);
  if (static_cast<int>(periods_.size()) < kWindow) return;
  auto middle = periods_.begin() + static_cast<std::ptrdiff_t>(periods_.size() / 2);
  std::nth_element(periods_.begin(), middle, periods_.end());
  const double median = *middle;
  periods_.clear();
  const double budget = 1000.0 / static_cast<double>(targetFramesPerSecond);
  overWindows_ = median > budget * kOverBudget ? overWindows_ + 1 : 0;
  calmWindows_ = median <= budget * kOnBudget ? calmWindows_ + 1 : 0;
  if (overWindows_ >= 2) {
    scale_ = std::max(floor_, scale_ * kStepDown);
    overWindows_ = 0;
  } else if (calmWindows_ >= kCalmWindows) {
    scale_ = std::min(ceiling_, scale_ * kStepUp);
    calmWindows_ = 0;
  }
}

}  // namespace asedio
