// Playing an input script into a headless world's devices.
#include "app/HeadlessScript.h"

#include <optional>

#include "app/DeviceInput.h"
#include "app/SdlInput.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

// Plays an input script into a world without a window, turning its SDL events into calls on Input
// and DeviceInput. The run calls feed before each world step; feed gives the script player the
// clock, a test for whether a named object is showing, and deliver to receive the events. A left
// press becomes either a UI tap or the fire button, and deliver remembers which until the release.
// A quit event only sets a flag, which the run loop reads after feeding.
HeadlessScript::HeadlessScript(World& world, InputScript script)
    : world_(world), devices_(world.system<DeviceInput>()), player_(std::move(script)) {}

void HeadlessScript::feed() {
  player_.play(
      world_.time().realtimeAsDouble(),
      [this](const std::string& name) {
        const SceneObject* o = world_.findObject(name);
        return o && o->activeInHierarchy();
      },
      [this](const SDL_Event& e) { deliver(e); });
}

glm::vec2 HeadlessScript::toScreen(int x, int y) const {
  const float height = world_.system<UiSystem>().screenSize().y;
  // SDL counts y from the top, the UI from the bottom: on a screen 720 high, y = 100 becomes 620.
  return {static_cast<float>(x), height - static_cast<float>(y)};
}

void HeadlessScript::deliver(const SDL_Event& e) {
  Input& input = world_.input();
  // Taken and cleared on every event, so the mark left by a click's move reaches only the very
  // next event.
  const bool clickNext = clickNext_;
  clickNext_ = false;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      if (down) {
        // Actions are queued on the press alone, while game keys below need both press and
        // release. The two lookups are independent, so one key may serve both.
        if (std::optional<DeviceAction> action = actionKey(e.key.keysym.scancode)) devices_.queue(*action);
      }
      if (std::optional<Key> key = gameKey(e.key.keysym.scancode)) {
        if (down) {
          input.pressKey(*key);
        } else {
          input.releaseKey(*key);
        }
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (clickNext || needsPointer(world_)) {
        pointerDown_ = true;
        input.setPointer(pointer_, true);
      } else {
        firing_ = true;
        devices_.setMouseButton(true);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      // Follows what the press began instead of asking needsPointer again: a panel may have opened
      // or closed since, and the button would then stay held.
      if (pointerDown_) {
        pointerDown_ = false;
        input.setPointer(pointer_, false);
      }
      if (firing_) {
        firing_ = false;
        devices_.setMouseButton(false);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.xrel == 0 && e.motion.yrel == 0) {
        // A click's own move to its point: the press that follows taps there, panel or not.
        pointer_ = toScreen(e.motion.x, e.motion.y);
        input.setPointer(pointer_, pointerDown_);
        clickNext_ = true;
      } else if (!needsPointer(world_)) {
        // Window pixels count y downward; Input's delta is y-up, so moving the mouse up looks up.
        input.addMouseDelta(glm::vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)));
      } else {
        // With a panel open, relative motion moves the stored pointer, and passing pointerDown_
        // along keeps a drag pressed.
        pointer_ += glm::vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
        input.setPointer(pointer_, pointerDown_);
      }
      break;
    default:
      break;
  }
}

}  // namespace asedio
