// SdlInput: SDL's keyboard, mouse, game controller and touch events fed to the world's Input and
// the device layer (DeviceInput), as the desktop bindings and the game's touch controls expect.
//
//   W A S D / arrows   movement keys (Input; the bindings make "Horizontal"/"Vertical")
//   mouse              look while relative; a pointer on panels; left button holds "Fire1"
//   E / Q / M          access control, weapon switch, gas mask (clicked in the UI)
//   Escape             Back;  P  the screenshot key;  F3 readout and F11 full screen (the window's)
//   game controller    left stick moves, right stick looks, right trigger fires, A access,
//                      Y switch, X mask, B / Start Back
//   touch              Input touches; with `mouseAsTouch` the mouse is a finger too
// The mouse is relative (hidden, turning the view) only while no panel wants pointing.
#pragma once

#include <functional>
#include <map>

#include <SDL.h>
#include <glm/vec2.hpp>

#include <optional>

#include "app/DeviceInput.h"
#include "app/Window.h"
#include "platform/input/Key.h"

namespace asedio {

class World;

// The game key a scancode is, if any.
std::optional<Key> gameKey(SDL_Scancode code);
// The HUD control a key presses (E, Q, M), if any.
std::optional<DeviceAction> actionKey(SDL_Scancode code);

class SdlInput {
 public:
  enum class Command { None, Quit, ToggleFullscreen, ToggleReadout };

  SdlInput(World& world, GameWindow& window, bool mouseAsTouch);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Feeds one event; returns what the window loop itself must do.
  Command handle(const SDL_Event& event);
  // Before each frame: grabs or releases the mouse as the scene needs.
  void updatePointerMode();
  // A touch screen has no mouse for the view to take: the pointer is never grabbed (a phone's browser
  // refuses the pointer lock, with an error on the page).
  void setViewTakesMouse(bool takes) { viewTakesMouse_ = takes; }
  bool relative() const { return relative_; }
  // Asked at every left-button press: true when the press was the page's own (it took the pointer
  // lock, or started the sound) and is no shot. Such a press, and its release, never reach the view.
  void setPageTakesPress(std::function<bool()> takes) { pageTakesPress_ = std::move(takes); }

 private:
  void key(const SDL_KeyboardEvent& event, Command& command);
  void mouseButton(const SDL_MouseButtonEvent& event);
  void mouseMotion(const SDL_MouseMotionEvent& event);
  void controllerButton(const SDL_ControllerButtonEvent& event);
  void controllerAxis(const SDL_ControllerAxisEvent& event);
  void finger(const SDL_TouchFingerEvent& event);
  // Window pixels (y down) to screen pixels of the drawing surface (y up).
  glm::vec2 toScreen(int x, int y) const;

  World& world_;
  GameWindow& window_;
  DeviceInput& devices_;
  bool mouseAsTouch_;
  bool viewTakesMouse_ = true;
  bool relative_ = false;
  bool mouseDown_ = false;
  bool pressTakenByPage_ = false;
  std::function<bool()> pageTakesPress_;
  glm::vec2 pointer_{0.f};
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  float axes_[SDL_CONTROLLER_AXIS_MAX] = {};
};

}  // namespace asedio
