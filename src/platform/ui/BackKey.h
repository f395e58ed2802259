// The Back key (Escape, Android's back, the gamepad's B): one press, one thing done, by whatever
// lies on top.
//
// A panel that answers Back carries a BackAction. When Back goes down, the router picks, in the
// input stage, the one BackAction on top among those active: root canvases in draw order, then the
// hierarchy (a child above its parent, a later sibling above an earlier one), as the UI draws and
// hits them; a BackAction on no canvas lies under every one on a canvas. That one acts in its frame
// tick, and nothing else does: a component that answers a bare Back (the match's pause, the menu's
// exit confirmation) asks `backKeyUnclaimed` instead of reading the key, so it acts only when no
// panel took the press. The choice is made before anything acts, so a panel that a press opens does
// not answer the same press.
//
// A BackAction presses its `button` as a click would (nothing while the control is hidden or not
// interactable), else runs `onBack`; with neither it only takes the press, for a panel on which Back
// does nothing but that must not let it reach what lies below.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace asedio {

class Button;
class World;

class BackAction : public Component {
 public:
  Ref<Button> button;            // the panel's own close control, pressed by Back
  std::function<void()> onBack;  // used when there is no button

  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

  // What the press does, now.
  void act();
};

class BackKeyRouter : public WorldSystem {
 public:
  explicit BackKeyRouter(World& world) : world_(world) {}

  void inputStep() override;

  void add(BackAction& action);
  void remove(BackAction& action);

  // The BackAction that took this frame's press, or null.
  BackAction* claimant() const { return claimant_.get(); }
  bool claimedThisFrame() const { return claimed_; }
  // The BackAction on top among the active ones, or null.
  BackAction* topmost() const;

 private:
  World& world_;
  std::vector<Ref<BackAction>> actions_;
  Ref<BackAction> claimant_;
  bool claimed_ = false;
};

// Back went down this frame and no panel's BackAction took it.
bool backKeyUnclaimed(World& world);

}  // namespace asedio
