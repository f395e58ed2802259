// How each kind of run records its matches: who plays, which seeds, where the replays go.
#pragma once

#include <filesystem>
#include <functional>

#include "app/CommandLine.h"
#include "session/MatchRecorder.h"

namespace asedio {

// Hears each replay file a run keeps (the games server's outbox takes it from there).
using KeptReplay = std::function<void(const std::filesystem::path&)>;

// A headless run: its one match on --seed, played by the bot or a script, kept in the data folder.
RecorderSetup headlessRecorderSetup(const Options& options, const std::filesystem::path& dataDir, KeptReplay kept = {});
// A window or page run ("window", "browser"): --seed and the ones after it when given (or when an
// input script plays: a test), else a fresh seed for every match.
RecorderSetup playerRecorderSetup(const Options& options, const std::filesystem::path& dataDir, const char* recordedBy,
                                  KeptReplay kept = {});

}  // namespace asedio
