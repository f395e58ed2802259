// RewardedVideos: the rewarded-video advert service — is a placement ready, is an advert showing,
// and show one, hearing back Failed, Skipped or Finished.
//
// Results never arrive inside show(): they are delivered by update(), which Providers calls at the
// end of every frame on the main thread, so a caller may settle its own state after asking for the
// show and before the result can reach it. Each show's callback hears exactly one result.
//
// The offline service plays a stand-in advert: a full-screen panel with a countdown of a few
// seconds of real time (it runs while the match is paused, as a real advert would) and a Skip
// button; it ends Finished when the countdown runs out. Tests script one of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace asedio {

class World;
class ProviderPanel;
class Text;

enum class RewardedVideoResult { Failed = 0, Skipped = 1, Finished = 2 };

const char* rewardedVideoResultName(RewardedVideoResult result);

class RewardedVideos {
 public:
  using ResultCallback = std::function<void(RewardedVideoResult)>;

  virtual ~RewardedVideos() = default;
  virtual bool isReady(const std::string& placement) const = 0;
  virtual bool isShowing() const = 0;
  // Starts the placement's advert. One that is not ready, or asked for while another shows, ends
  // Failed at the next update.
  virtual void show(const std::string& placement, ResultCallback onResult) = 0;
  // Delivers the results that are due.
  virtual void update() {}
};

// Adverts of `seconds` real seconds for the known placements, always ready while none shows.
class OfflineRewardedVideos : public RewardedVideos {
 public:
  // [seconds: > 0]
  explicit OfflineRewardedVideos(World& world, double seconds = 5.0);
  ~OfflineRewardedVideos() override;

  bool isReady(const std::string& placement) const override;
  bool isShowing() const override { return showing_; }
  void show(const std::string& placement, ResultCallback onResult) override;
  void update() override;

  // The player skips the advert on screen (its Skip button): it ends Skipped at the next update.
  // Nothing otherwise.
  void skip();
  // Real seconds until the advert on screen finishes; 0 when none shows.
  double secondsLeft() const;
  // The advert's panel while it shows: "Countdown" label and "SkipButton".
  ProviderPanel* panel() const { return panel_.get(); }

  // The placements this service serves.
  std::vector<std::string> placements{"rewardedVideo"};

 private:
  struct Due {
    ResultCallback callback;
    RewardedVideoResult result;
  };
  double now() const;
  void showPanel();
  void refreshCountdown();
  void closePanel();

  World& world_;
  double seconds_;
  bool showing_ = false;
  bool skipped_ = false;
  double endsAt_ = 0.0;
  ResultCallback current_;
  std::vector<Due> refused_;
  Ref<ProviderPanel> panel_;
  Ref<Text> countdown_;
  // The panel's buttons test this before calling in: the service may be swapped while it shows.
  std::shared_ptr<OfflineRewardedVideos*> self_;
};

}  // namespace asedio
