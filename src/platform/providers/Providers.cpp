// The world's providers, offline by default.
#include "platform/providers/Providers.h"

#include "platform/core/World.h"

namespace asedio {

Providers::Providers(World& world) {
  const auto& dir = world.config().dataDir;
  analytics_ = std::make_unique<OfflineAnalytics>(dir.empty() ? std::filesystem::path() : dir / "analytics.jsonl",
                                                  world.log());
}

}  // namespace asedio
