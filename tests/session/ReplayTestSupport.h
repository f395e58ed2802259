// Recording a bot match into a scratch data folder and reading its replay back, for the replay tests.
#pragma once

#include <filesystem>
#include <string>

#include "app/HeadlessRun.h"
#include "content/GameScenes.h"
#include "support/TempDataFolder.h"

namespace asedio::test {

struct RecordedMatch {
  MatchReport report;
  std::filesystem::path file;  // the one replay the run kept
};

// A headless bot match of `seconds` on `map`, its replay kept under `data`.
RecordedMatch recordBotMatch(const GameMaps& maps, const TempDataFolder& data, const std::string& map,
                             const std::string& skill, double seconds, std::uint64_t seed = 7);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace asedio::test
