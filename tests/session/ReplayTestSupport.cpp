// A bot match recorded into a scratch folder, and the bytes of files.
#include "session/ReplayTestSupport.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace asedio::test {

// Plays a headless bot match to produce a real replay file, and moves raw file bytes in and out
// for tests that inspect or alter one.
RecordedMatch recordBotMatch(const GameMaps& maps, const TempDataFolder& data, const std::string& map,
                             const std::string& skill, double seconds, std::uint64_t seed) {
  Options options;
  options.headless = true;
  options.bot = true;
  options.botSkill = skill;
  options.seed = seed;
  options.map = map;
  options.maxGameSeconds = seconds;
  options.dataDir = (data / "data").string();
  RecordedMatch out;
  out.report = runHeadless(options, maps);
  // With an error code, a missing replays folder gives an empty loop instead of an exception, so
  // the failure shows up as an empty path.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(data / "data" / "replays", ec)) out.file = entry.path();
  // This does not stop the caller, which must check the path itself before loading it.
  EXPECT_FALSE(out.file.empty()) << "the run kept no replay";
  return out;
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  // Truncating matters when the new bytes are shorter than the old file, whose tail would
  // otherwise remain.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace asedio::test
