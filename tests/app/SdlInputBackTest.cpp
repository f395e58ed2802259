// Every device's "back" reaches the game as the one Back key: Escape, Android's back key and the
// gamepad's B and Start.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/SdlInput.h"
#include "app/Window.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace asedio {
namespace {

// Feeds hand-made SDL events to SdlInput and reads the result from the world's input, one step
// after each event. Key events are told apart by scancode and gamepad events by button, yet all
// must end as the same Key::Back. SDL_Event is a union, so each builder zeroes it and fills only
// the member that fits its type.
SDL_Event sdlInputBackKey(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event sdlInputBackButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

TEST(SdlInputBack, EscapeAndroidsBackAndTheGamepadsBAndStartAreTheBackKey) {
  struct Case {
    const char* device;
    SDL_Event down;
    SDL_Event up;
  };
  const Case cases[] = {
      {"Escape", sdlInputBackKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), sdlInputBackKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE)},
      {"Android's back", sdlInputBackKey(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK),
       sdlInputBackKey(SDL_KEYUP, SDL_SCANCODE_AC_BACK)},
      {"gamepad B", sdlInputBackButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
       sdlInputBackButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B)},
      {"gamepad Start", sdlInputBackButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
       sdlInputBackButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // A new world and input for each device, so a Back left held by one case can't satisfy the
    // next.
    World world;
    GameWindow window;
    SdlInput input(world, window, /*mouseAsTouch=*/false);
    // The step after handle matters: down and up are read as that frame's changes, so press and
    // release each get a step of their own.
    input.handle(c.down);
    world.step();
    EXPECT_TRUE(world.input().getKeyDown(Key::Back));
    input.handle(c.up);
    world.step();
    EXPECT_TRUE(world.input().getKeyUp(Key::Back));
    // On the release frame getKeyUp is true while the key no longer counts as held.
    EXPECT_FALSE(world.input().getKey(Key::Back));
  }
}

}  // namespace
}  // namespace asedio
