// Recorder setups for the headless, window and browser runs.
#include "app/RunRecording.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "session/ReplayStore.h"

namespace asedio {

namespace {

// Keeps each finished match in <data>/replays; a run with nowhere to keep it still plays.
std::function<void(Replay&&)> keepIn(const std::filesystem::path& dataDir, KeptReplay kept) {
  return [dataDir, kept = std::move(kept)](Replay&& replay) {
    if (dataDir.empty()) return;
    const ReplaySaved saved = saveReplay(dataDir, replay, std::time(nullptr));
    if (!saved.error.empty()) std::fprintf(stderr, "asedio: the match's replay was not kept: %s\n", saved.error.c_str());
    else if (kept) kept(saved.file);
  };
}

}  // namespace

RecorderSetup headlessRecorderSetup(const Options& options, const std::filesystem::path& dataDir, KeptReplay kept) {
  RecorderSetup setup;
  setup.recordedBy = options.bot ? "bot:" + options.botSkill : "headless";
  const std::uint64_t seed = options.seed;
  setup.seedFor = [seed](int) { return seed; };
  setup.onFinished = keepIn(dataDir, std::move(kept));
  return setup;
}

RecorderSetup playerRecorderSetup(const Options& options, const std::filesystem::path& dataDir, const char* recordedBy,
                                  KeptReplay kept) {
  RecorderSetup setup;
  setup.recordedBy = recordedBy;
  // A scripted run is a test: it plays the same matches every time, as a run given --seed does.
  if (options.seedGiven || !options.inputScript.empty()) {
    const std::uint64_t seed = options.seed;
    setup.seedFor = [seed](int match) { return seed + static_cast<std::uint64_t>(match); };
  } else {
    // Nothing a player sees depends on which seed it is, only that the next match differs.
    const auto fresh = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ std::random_device{}());
    setup.seedFor = [fresh](int) { return (*fresh)(); };
  }
  setup.onFinished = keepIn(dataDir, std::move(kept));
  return setup;
}

}  // namespace asedio
