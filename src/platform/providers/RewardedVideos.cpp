// The offline rewarded-video service and the scripted one for tests.
#include "platform/providers/RewardedVideos.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/providers/ProviderPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace asedio {

// Plays a timed advert on a panel and hands out its result later. show() stores the callback and
// the end time, skip() only raises a flag, and update() takes the panel down and calls back, so an
// advert ends only while update() keeps being called. Refused shows wait in refused_ for that same
// update(). The panel's handlers reach the service through a weak reference, which the destructor
// drops before closing the panel.
const char* rewardedVideoResultName(RewardedVideoResult result) {
  switch (result) {
    case RewardedVideoResult::Failed:
      return "Failed";
    case RewardedVideoResult::Skipped:
      return "Skipped";
    case RewardedVideoResult::Finished:
      return "Finished";
  }
  return "?";
}

OfflineRewardedVideos::OfflineRewardedVideos(World& world, double seconds)
    : world_(world), seconds_(seconds), self_(std::make_shared<OfflineRewardedVideos*>(this)) {
  assert(seconds_ > 0.0 && "an advert must last some time");
}

OfflineRewardedVideos::~OfflineRewardedVideos() {
  self_.reset();
  closePanel();
}

double OfflineRewardedVideos::now() const { return world_.time().realtimeAsDouble(); }

void OfflineRewardedVideos::showPanel() {
  ProviderPanel& panel = makeProviderPanel(world_, "RewardedVideoPanel", {0.03f, 0.05f, 0.1f, 1.f});
  SceneObject& root = panel.object();
  addPanelText(world_, root, "Title", "ASEDIO", {0.f, -170.f}, 96, {1.f, 0.85f, 0.3f, 1.f});
  addPanelText(world_, root, "Tagline", "Mira el vídeo hasta el final y cobra tu premio", {0.f, -300.f}, 32);
  countdown_ = &addPanelText(world_, root, "Countdown", "", {0.f, -400.f}, 40);
  std::weak_ptr<OfflineRewardedVideos*> service = self_;
  Button& saltar = addPanelButton(world_, root, "SkipButton", "Saltar", {520.f, -650.f}, {200.f, 64.f}, [service] {
    if (auto s = service.lock()) (*s)->skip();
  });
  // Back leaves the video as Saltar does: no prize.
  backPresses(panel, saltar);
  // Taken down by anything but the service itself (the world ending): the player never saw it out.
  panel.onGone = [service] {
    if (auto s = service.lock()) (*s)->skip();
  };
  panel_ = &panel;
  refreshCountdown();
}

void OfflineRewardedVideos::refreshCountdown() {
  if (Text* label = countdown_.get()) {
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 still reads 1.
    label->text = "Tu premio en " + std::to_string(static_cast<int>(std::ceil(secondsLeft())));
  }
}

void OfflineRewardedVideos::closePanel() {
  if (ProviderPanel* p = panel_.get()) {
    // Otherwise close() would run onGone, which calls skip() as if the player had left.
    p->onGone = nullptr;
    p->close();
  }
  panel_.reset();
  countdown_.reset();
}

bool OfflineRewardedVideos::isReady(const std::string& placement) const {
  return !showing_ && std::find(placements.begin(), placements.end(), placement) != placements.end();
}

void OfflineRewardedVideos::show(const std::string& placement, ResultCallback onResult) {
  assert(onResult && "a show needs someone to hear its result");
  if (!isReady(placement)) {
    world_.log().info("rewarded video \"" + placement + "\" not ready");
    // Queued and not called here, so the result never arrives inside show(). An advert already on
    // screen keeps its own callback in current_.
    refused_.push_back({std::move(onResult), RewardedVideoResult::Failed});
    return;
  }
  showing_ = true;
  skipped_ = false;
  // A fixed end on the real-time clock: a 5 second advert begun at 100.0 ends at 105.0, however
  // many frames pass.
  endsAt_ = now() + seconds_;
  current_ = std::move(onResult);
  world_.log().info("rewarded video \"" + placement + "\" showing");
  showPanel();
}

void OfflineRewardedVideos::update() {
  // Taken out first: a callback may ask for the next show.
  std::vector<Due> refused = std::move(refused_);
  refused_.clear();
  // A show refused from inside one of these callbacks joins the emptied refused_ and is answered
  // at the next update, so this loop cannot grow.
  for (Due& due : refused) due.callback(due.result);

  if (!showing_) return;
  if (!skipped_ && now() < endsAt_) {
    refreshCountdown();
    return;
  }
  // A skip wins even when the time has also run out by this update.
  RewardedVideoResult result = skipped_ ? RewardedVideoResult::Skipped : RewardedVideoResult::Finished;
  closePanel();
  // The state is reset before the callback, which may start the next show; resetting afterwards
  // would wipe out that new show.
  showing_ = false;
  skipped_ = false;
  // Moved out because a show() made from the callback assigns current_ while this one is still
  // running.
  ResultCallback callback = std::move(current_);
  current_ = nullptr;
  world_.log().info(std::string("rewarded video ") + rewardedVideoResultName(result));
  callback(result);
}

void OfflineRewardedVideos::skip() {
  // The panel stays up until the next update(), which closes it and reports Skipped.
  if (showing_) skipped_ = true;
}

double OfflineRewardedVideos::secondsLeft() const { return showing_ ? std::max(0.0, endsAt_ - now()) : 0.0; }

}  // namespace asedio
