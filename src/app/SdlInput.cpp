// SDL events into Input and the device layer.
#include "app/SdlInput.h"

#include <optional>

#include "app/DeviceInput.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace asedio {

// Turns SDL events into calls on the world's Input and on DeviceInput, and hands back to the
// window loop only the commands it must carry out itself. handle() picks a handler by event type;
// keys pass through two scancode tables, one for held game keys and one for one-shot actions. The
// mouse handlers test mouseAsTouch_ first and relative_ second, so the same left button acts as a
// finger, the fire button or a pointer press. updatePointerMode() is what changes relative_, while
// mouseDown_ and pointer_ carry the pointer's state from one event to the next.
std::optional<Key> gameKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_P: return Key::P;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_C: return Key::C;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_R: return Key::R;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_1: return Key::Alpha1;
    case SDL_SCANCODE_2: return Key::Alpha2;
    case SDL_SCANCODE_3: return Key::Alpha3;
    case SDL_SCANCODE_F3: return Key::F3;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

// E and Q are in gameKey's table too, so one press both queues an action and presses the key in
// Input. M has no game key and gives only the action.
std::optional<DeviceAction> actionKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_E: return DeviceAction::Access;
    case SDL_SCANCODE_Q: return DeviceAction::SwitchWeapon;
    case SDL_SCANCODE_M: return DeviceAction::Mask;
    default: return std::nullopt;
  }
}

namespace {

// finger() adds 1 to the ids it makes, so 0 is never a real finger's.
constexpr int kMouseFingerId = 0;

}  // namespace

// The world and the window are kept by reference and must outlive this object.
SdlInput::SdlInput(World& world, GameWindow& window, bool mouseAsTouch)
    : world_(world), window_(window), devices_(world.system<DeviceInput>()), mouseAsTouch_(mouseAsTouch) {
  // Touches arrive as touches; the mouse events SDL would make up from them are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

// Calls into SDL to free the pointer and close the controllers, so it has to run before SDL is
// shut down.
SdlInput::~SdlInput() {
  if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// Scales by drawable over window size, then flips y. With an 800x600 window on a 1600x1200
// surface, (100, 50) becomes (200, 1200 - 100) = (200, 1100). A window size of zero keeps the
// scale at 1 instead of dividing by zero.
glm::vec2 SdlInput::toScreen(int x, int y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  window_.windowSize(ww, wh);
  window_.drawableSize(dw, dh);
  const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
  const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.f;
  return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

void SdlInput::updatePointerMode() {
  const bool wantRelative = viewTakesMouse_ && !mouseAsTouch_ && !needsPointer(world_);
  // The button resets below belong to a change of mode; run every frame, they would cut off a held
  // shot.
  if (wantRelative == relative_) return;
  relative_ = wantRelative;
  SDL_SetRelativeMouseMode(relative_ ? SDL_TRUE : SDL_FALSE);
  Input& input = world_.input();
  if (relative_) {
    // A pointer held down on a panel lets go as the view takes the mouse.
    if (mouseDown_) input.setPointer(pointer_, false);
    mouseDown_ = false;
    devices_.setMouseButton(false);
  } else {
    // A button held for fire is let go here, because its release will arrive in pointer mode,
    // where mouseButton() no longer calls setMouseButton().
    devices_.setMouseButton(false);
    int x = 0, y = 0;
    // pointer_ is not updated while the mouse is relative, so the position is asked for afresh.
    SDL_GetMouseState(&x, &y);
    pointer_ = toScreen(x, y);
    input.setPointer(pointer_, false);
  }
}

SdlInput::Command SdlInput::handle(const SDL_Event& e) {
  Command command = Command::None;
  Input& input = world_.input();
  switch (e.type) {
    case SDL_QUIT:
      command = Command::Quit;
      break;
    case SDL_WINDOWEVENT:
      // Releases made while another window has the focus may not arrive here, so whatever is held
      // is let go now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.releaseAll();
        devices_.setMouseButton(false);
        mouseDown_ = false;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key, command);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Second guard beside the constructor's hint: a mouse event made from a touch would count
      // the finger twice, as finger() handles it already.
      if (e.button.which != SDL_TOUCH_MOUSEID) mouseButton(e.button);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) mouseMotion(e.motion);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index in this event but an instance id in the removal event, so the
      // map is keyed by the instance id.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        // A removed controller sends no event to centre its sticks; without these resets the last
        // tilt or trigger pull would stay in force.
        for (float& a : axes_) a = 0.f;
        devices_.setGamepadMove(glm::vec2(0.f));
        devices_.setGamepadLook(glm::vec2(0.f));
        devices_.setGamepadFire(false);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      controllerButton(e.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      controllerAxis(e.caxis);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e.tfinger);
      break;
    default:
      break;
  }
  return command;
}

void SdlInput::key(const SDL_KeyboardEvent& e, Command& command) {
  const bool down = e.type == SDL_KEYDOWN;
  // Auto-repeat is left out, or holding F11 would keep switching full screen and holding Q would
  // queue one switch after another.
  if (down && e.repeat == 0) {
    switch (e.keysym.scancode) {
      case SDL_SCANCODE_F11: command = Command::ToggleFullscreen; break;
      case SDL_SCANCODE_F3: command = Command::ToggleReadout; break;
      default: break;
    }
    if (std::optional<DeviceAction> action = actionKey(e.keysym.scancode)) devices_.queue(*action);
  }
  if (std::optional<Key> k = gameKey(e.keysym.scancode)) {
    if (down) {
      world_.input().pressKey(*k);
    } else {
      world_.input().releaseKey(*k);
    }
  }
}

void SdlInput::mouseButton(const SDL_MouseButtonEvent& e) {
  if (e.button != SDL_BUTTON_LEFT) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  Input& input = world_.input();
  if (mouseAsTouch_) {
    const glm::vec2 at = toScreen(e.x, e.y);
    if (down) {
      input.touchBegin(kMouseFingerId, at);
    } else {
      input.touchEnd(kMouseFingerId, at);
    }
    // Lets mouseMotion() send finger moves only between a press and its release.
    mouseDown_ = down;
    return;
  }
  // Asked at every press, so the page's record of its presses stays in step with SDL's.
  const bool pageTook = down && pageTakesPress_ && pageTakesPress_();
  if (relative_) {
    // The page is asked only on the press, so its answer is kept for the release. For a press it
    // took, down sets the flag and returns, up clears it and returns, and setMouseButton() hears
    // neither.
    if (down) pressTakenByPage_ = pageTook;
    if (pressTakenByPage_) {
      if (!down) pressTakenByPage_ = false;
      return;
    }
    devices_.setMouseButton(down);
    return;
  }
  // Outside relative mode the page's answer is not used: the press reaches the panels either way.
  pointer_ = toScreen(e.x, e.y);
  mouseDown_ = down;
  input.setPointer(pointer_, down);
}

void SdlInput::mouseMotion(const SDL_MouseMotionEvent& e) {
  Input& input = world_.input();
  if (mouseAsTouch_) {
    if (mouseDown_) input.touchMove(kMouseFingerId, toScreen(e.x, e.y));
    return;
  }
  if (relative_) {
    // SDL counts y downward; Input's delta is y-up, so moving the mouse up looks up.
    input.addMouseDelta(glm::vec2(static_cast<float>(e.xrel), -static_cast<float>(e.yrel)));
    return;
  }
  pointer_ = toScreen(e.x, e.y);
  // Passing mouseDown_ along keeps a drag pressed while it moves.
  input.setPointer(pointer_, mouseDown_);
}

void SdlInput::controllerButton(const SDL_ControllerButtonEvent& e) {
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_A:
      if (down) devices_.queue(DeviceAction::Access);
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      if (down) devices_.queue(DeviceAction::SwitchWeapon);
      break;
    case SDL_CONTROLLER_BUTTON_X:
      if (down) devices_.queue(DeviceAction::Mask);
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
      if (down) {
        // Back is a key with a press and a release, unlike the actions above, which are queued
        // once on the press.
        world_.input().pressKey(Key::Back);
      } else {
        world_.input().releaseKey(Key::Back);
      }
      break;
    default:
      break;
  }
}

void SdlInput::controllerAxis(const SDL_ControllerAxisEvent& e) {
  // Keeps the index inside axes_, which has SDL_CONTROLLER_AXIS_MAX entries.
  if (e.axis >= SDL_CONTROLLER_AXIS_MAX) return;
  axes_[e.axis] = static_cast<float>(e.value) / 32767.f;
  // Sticks count y downward; forward and looking up are positive in the game.
  devices_.setGamepadMove({axes_[SDL_CONTROLLER_AXIS_LEFTX], -axes_[SDL_CONTROLLER_AXIS_LEFTY]});
  devices_.setGamepadLook({axes_[SDL_CONTROLLER_AXIS_RIGHTX], -axes_[SDL_CONTROLLER_AXIS_RIGHTY]});
  // The trigger fires past half its travel: a raw 16384 gives just over 0.5 and fires, 16383 just
  // under and does not.
  devices_.setGamepadFire(axes_[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] > 0.5f);
}

void SdlInput::finger(const SDL_TouchFingerEvent& e) {
  int dw = 1, dh = 1;
  window_.drawableSize(dw, dh);
  // SDL gives finger positions as fractions of the window with y down. On an 800x600 surface,
  // (0.25, 0.25) becomes (200, 450).
  const glm::vec2 at(e.x * static_cast<float>(dw), (1.f - e.y) * static_cast<float>(dh));
  // Finger ids are 64-bit; the low bits keep fingers apart, offset past the mouse's finger.
  const int id = static_cast<int>(e.fingerId & 0x3fffffff) + 1;
  Input& input = world_.input();
  if (e.type == SDL_FINGERDOWN) input.touchBegin(id, at);
  if (e.type == SDL_FINGERMOTION) input.touchMove(id, at);
  if (e.type == SDL_FINGERUP) input.touchEnd(id, at);
}

}  // namespace asedio
