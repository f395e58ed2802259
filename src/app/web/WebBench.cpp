// The page's frame-time measure: twenty zombies in view on Pueblo, median and 99th percentile.
#include "app/web/WebBench.h"

#include <algorithm>

#include <emscripten.h>
#include <glm/gtc/quaternion.hpp>

#include "horde/ZombiManager.h"
#include "platform/core/World.h"

namespace asedio {

bool WebBench::setUp(World& world) {
  ZombiManager* director = world.findFirst<ZombiManager>(true);
  const SceneObject* zombie = director ? director->zombiNormal.get() : nullptr;
  if (!zombie) return false;
  // A block of five by four ahead of the player's start, as the desktop benchmark places them.
  for (int i = 0; i < 20; ++i) {
    const float x = -2.f + static_cast<float>(i % 5);
    const float z = 2.5f + static_cast<float>(i / 5);
    world.instantiate(*zombie, {x, 0.f, z}, glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  world.runFrames(3);
  world.time().setTimeScale(0.f);
  return true;
}

namespace {

double percentile(std::vector<double>& ms, int percent) {
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, ms.size() * static_cast<std::size_t>(percent) / 100)];
}

}  // namespace

void WebBench::record(double workMs, double periodMs, int meshes, int sceneWidth, int sceneHeight) {
  if (reported_) return;
  if (warmUp_ > 0) {
    --warmUp_;
    return;
  }
  work_.push_back(workMs);
  period_.push_back(periodMs);
  if (static_cast<int>(work_.size()) < frames_) return;
  // clang-format off
  EM_ASM({
    var result = {};
    result.work_median_ms = $0;
    result.work_p99_ms = $1;
    result.period_median_ms = $2;
    result.period_p99_ms = $3;
    result.frames = $4;
    result.meshes = $5;
    result.scene_width = $6;
    result.scene_height = $7;
    window.asedioPage.bench = result;
  }, percentile(work_, 50), percentile(work_, 99), percentile(period_, 50), percentile(period_, 99),
     static_cast<int>(work_.size()), meshes, sceneWidth, sceneHeight);
  // clang-format on
  reported_ = true;
}

}  // namespace asedio
