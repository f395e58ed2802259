// ScriptedRewardedVideos: shows held until the test finishes them.
#include "support/ScriptedRewardedVideos.h"

#include <utility>

namespace asedio {

void ScriptedRewardedVideos::show(const std::string& placement, ResultCallback onResult) {
  assert(onResult && "a show needs someone to hear its result");
  shown.push_back(placement);
  // isReady is also false while an advert shows, so a second show is refused and cannot overwrite
  // current_.
  if (!isReady(placement)) {
    // The refusal waits for update, so the caller never hears Failed from inside its own show
    // call.
    refused_.push_back(std::move(onResult));
    return;
  }
  current_ = std::move(onResult);
}

void ScriptedRewardedVideos::update() {
  // Taken into a local first: a callback that calls show and is refused again joins the next
  // update, not the list being walked.
  std::vector<ResultCallback> refused = std::move(refused_);
  refused_.clear();
  for (ResultCallback& callback : refused) callback(RewardedVideoResult::Failed);
}

bool ScriptedRewardedVideos::finish(RewardedVideoResult result) {
  if (!current_) return false;
  ResultCallback callback = std::move(current_);
  // Emptied before the call, so the callback sees isShowing() as false and may start the next
  // show.
  current_ = nullptr;
  callback(result);
  return true;
}

}  // namespace asedio
