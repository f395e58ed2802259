// A small match for the hub's tests: a world, recorded analytics, the hub and the optional services.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "support/RecordingAnalytics.h"
#include "frontend/SettingGame.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/providers/Analytics.h"
#include "platform/providers/Providers.h"
#include "services/SocialGooglePlay.h"

namespace asedio {

// Readable unlocks in test failures.
inline void PrintTo(const SocialGooglePlay::Unlock& unlock, std::ostream* os) {
  *os << (unlock.hidden ? "hidden " : "") << unlock.id;
}

}  // namespace asedio

namespace asedio::test {

struct MatchTestWorld {
  World world;
  RecordingAnalytics* analytics = nullptr;

  MatchTestWorld() {
    auto recording = std::make_unique<RecordingAnalytics>();
    analytics = recording.get();
    world.system<Providers>().setAnalytics(std::move(recording));
  }

  // The games-service client, signed in or not; it claims the single instance before its first tick.
  SocialGooglePlay& addServices(bool signedIn = true) {
    auto& social = world.createObject("SocialGooglePlay").addComponent<SocialGooglePlay>();
    social.playerConnect = signedIn;
    world.step();
    return social;
  }

  SettingGame& addSettings() { return world.createObject("SettingGame").addComponent<SettingGame>(); }

  // The hub with its map name, created with fields set first (as a scene builder does).
  template <class Configure>
  GameManager& addHub(const std::string& map, Configure configure) {
    World::BuildScope scope(world);
    auto& hub = world.createObject("GameManager").addComponent<GameManager>();
    hub.nombreMapa = map;
    configure(hub);
    return hub;
  }
  GameManager& addHub(const std::string& map = "Pueblo") {
    return addHub(map, [](GameManager&) {});
  }
};

}  // namespace asedio::test
