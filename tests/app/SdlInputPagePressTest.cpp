// A mouse press the page kept for itself (the one that took the pointer lock or started the sound)
// never fires, while the view has the mouse; the presses after it do.
#include <gtest/gtest.h>

#include <deque>

#include <SDL.h>

#include "app/SdlInput.h"
#include "app/Window.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"

namespace asedio {
namespace {

SDL_Event pagePressButton(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

TEST(SdlInputPagePress, ThePagesOwnPressAndItsReleaseNeverFireTheNextOnesDo) {
  World world;
  world.createObject("Player").addComponent<FirstPersonController>();
  world.step();
  GameWindow window;
  SdlInput input(world, window, /*mouseAsTouch=*/false);
  std::deque<bool> pagesOwn{true, false};
  int asked = 0;
  input.setPageTakesPress([&] {
    ++asked;
    const bool own = !pagesOwn.empty() && pagesOwn.front();
    if (!pagesOwn.empty()) pagesOwn.pop_front();
    return own;
  });
  input.updatePointerMode();
  ASSERT_TRUE(input.relative());

  const bool fires[] = {false, true};  // the locking press, then a shot
  for (bool fire : fires) {
    SCOPED_TRACE(fire ? "a shot" : "the page's press");
    input.handle(pagePressButton(SDL_MOUSEBUTTONDOWN));
    world.step();
    EXPECT_EQ(world.virtualInput().getButton(kFire1), fire);
    input.handle(pagePressButton(SDL_MOUSEBUTTONUP));
    world.step();
    world.step();
    EXPECT_FALSE(world.virtualInput().getButton(kFire1));
  }
  EXPECT_EQ(asked, 2) << "asked once a press, releases not";
}

}  // namespace
}  // namespace asedio
