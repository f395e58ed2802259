// ScriptedRewardedVideos: a rewarded-video service scripted by the test; readiness is a flag and the
// advert on screen ends when the test says so.
#pragma once

#include <string>
#include <vector>

#include "platform/providers/RewardedVideos.h"

namespace asedio {

// Scripted by the test: readiness is a flag, and the advert on screen ends when the test says so.
class ScriptedRewardedVideos : public RewardedVideos {
 public:
  bool isReady(const std::string& placement) const override { return ready && !isShowing() && placement == served; }
  bool isShowing() const override { return static_cast<bool>(current_); }
  void show(const std::string& placement, ResultCallback onResult) override;
  void update() override;

  // Ends the advert on screen with `result`, calling its callback now; false when none shows.
  bool finish(RewardedVideoResult result);

  bool ready = true;
  std::string served = "rewardedVideo";
  // Every placement asked for, in order (refused shows included).
  std::vector<std::string> shown;

 private:
  ResultCallback current_;
  std::vector<ResultCallback> refused_;
};

}  // namespace asedio
