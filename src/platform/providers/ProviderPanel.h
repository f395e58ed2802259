// ProviderPanel: the full-screen panels the offline providers put up in place of an outside
// service's own screens (house advert, rewarded video, sign-in, achievements, leaderboards).
//
// A panel is a UI model like any other — a root canvas drawn above the game's HUD, a backdrop
// that blocks the pointers below, labels and buttons — so the renderer draws it and the player (or
// a test) presses its buttons through the UI system. The ProviderPanel component on the root
// reports the panel's end exactly once: when a button closes it, or when it is removed. Panels
// stay up across scene loads, as an outside service's screen would. The Back key belongs to the panel
// while it is up: it presses the control `backPresses` names (cancel, close, skip), or does nothing,
// and never reaches the game below.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace asedio {

class World;
class SceneObject;
class Text;
class Button;

class ProviderPanel : public Component {
 public:
  // Runs once, when the panel closes or is removed.
  std::function<void()> onGone;

  ProviderPanel() = default;
  // A copy reports nothing: the outcome belongs to the panel that was put up.
  ProviderPanel(const ProviderPanel& other) : Component(other) {}

  // Reports the end now and removes the panel at the end of the frame; later calls do nothing.
  void close();
  bool isClosed() const { return reported_; }

  void onDestroy() override;

 private:
  void report();
  bool reported_ = false;
};

// Drawn above every HUD canvas of the game.
inline constexpr int kProviderPanelSortingOrder = 1000;

// A root canvas laid out for 1280 x 720 with a full-screen backdrop of `color`, and its ProviderPanel.
ProviderPanel& makeProviderPanel(World& world, const std::string& name, glm::vec4 color);
// Back on the panel presses `control`, as the player's tap would.
void backPresses(ProviderPanel& panel, Button& control);
// A label centred on `position` (canvas units from the top centre of the parent).
Text& addPanelText(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                   glm::vec2 position, int fontSize, glm::vec4 color = glm::vec4(1.f));
// A button with a caption, centred on `position` from the top centre of the parent.
Button& addPanelButton(World& world, SceneObject& parent, const std::string& name, const std::string& caption,
                       glm::vec2 position, glm::vec2 size, std::function<void()> onClick);

}  // namespace asedio
