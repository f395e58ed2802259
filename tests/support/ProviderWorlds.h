// What the offline providers' and the games database's tests start their worlds with: a fixed clock
// reading, and a world with or without a window and a data folder.
#pragma once

#include <ctime>
#include <filesystem>

#include "platform/core/World.h"

namespace asedio::test {

inline constexpr std::time_t kChristmasEve = 1797989400;  // 2026-12-23 01:30:00 UTC

inline WorldConfig worldConfig(bool headless, const std::filesystem::path& dataDir = {}) {
  WorldConfig config;
  config.headless = headless;
  config.dataDir = dataDir;
  return config;
}

}  // namespace asedio::test
