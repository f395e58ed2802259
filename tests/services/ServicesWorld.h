// A world with a scripted games-service bridge and, on request, the games-service client past its
// first tick.
#pragma once

#include <memory>

#include "platform/core/World.h"
#include "support/FakeGameServices.h"
#include "platform/providers/Providers.h"
#include "services/SocialGooglePlay.h"

namespace asedio::test {

struct ServicesWorld {
  World world;
  FakeGameServices* games = nullptr;

  ServicesWorld() {
    auto fake = std::make_unique<FakeGameServices>();
    games = fake.get();
    world.system<Providers>().setGameServices(std::move(fake));
  }

  SocialGooglePlay& addClient(const char* name = "SocialGooglePlay") {
    auto& social = world.createObject(name).addComponent<SocialGooglePlay>();
    world.step();
    return social;
  }
};

}  // namespace asedio::test
