// What a replay holds: how the match began, every frame's time step and input, and how it ended.
//
// A replay is what drives the simulation and nothing more. The header names the build and its data
// (a replay of another build or other data is refused, not re-played wrongly), the map, seed and
// difficulty, and the little of the world that a match finds already set when it starts: the clock,
// the held keys and pointer, the screen, the settings. The frames are the time step of each frame
// and the journal of what came in (platform/input/InputJournal.h). The outcome is the recorded run's
// own account: a state hash every game second, so a re-play can say where it parted, and the figures
// of its report that only the player knew (the bot's own count of its shots).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputJournal.h"

namespace asedio {

// The world's clock when the match scene was built.
struct ClockAtStart {
  std::int64_t frameCount = 0;
  double realTime = 0.0;
  double gameTime = 0.0;
  double fixedTime = 0.0;
  float timeScale = 1.f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;
  std::int32_t maxPhysicsSteps = 16;
  std::int32_t targetFrameRate = -1;

  bool operator==(const ClockAtStart&) const = default;
};

// The devices as the match found them: keys already held, where the pointer was.
struct InputAtStart {
  std::vector<std::uint8_t> heldKeys;  // Key indices
  float pointerX = 0.f, pointerY = 0.f;
  bool pointerDown = false;

  bool operator==(const InputAtStart&) const = default;
};

// One stored setting. type: 'i' int, 'f' float, 's' string; the value as text for 's', else in
// `number` (an int's value is exact in a double).
struct SettingAtStart {
  std::string key;
  char type = 'i';
  double number = 0.0;
  std::string text;

  bool operator==(const SettingAtStart&) const = default;
};

struct ReplayHeader {
  std::string build;            // the program's version, "0.1.0"
  std::uint64_t dataHash = 0;   // maps, catalogues and rules the match was played with
  std::string map;              // "Pueblo", "Cuartel", "Cloacas" (or a map file's own name)
  std::uint64_t seed = 1;
  std::string difficulty;       // "facil", "normal", "dificil"
  std::string recordedBy;       // "window", "browser", "headless", "bot:regular", …
  bool touch = false;           // the HUD laid out for fingers
  float screenWidth = 1280.f, screenHeight = 720.f;
  std::array<float, 4> safeInsets{};  // left, right, bottom, top
  ClockAtStart clock;
  InputAtStart input;
  std::vector<SettingAtStart> settings;

  bool operator==(const ReplayHeader&) const = default;
};

struct ReplayFrame {
  float dt = 1.f / 60.f;  // the frame's unscaled seconds
  std::vector<JournalEntry> entries;

  bool operator==(const ReplayFrame&) const = default;
};

// The bot's own count of what its shots did; only a bot run has it.
struct BotCount {
  std::int32_t headShots = 0, bodyShots = 0, misses = 0;
  std::int32_t shopVisits = 0, blackMarketVisits = 0, coinsWalkedTo = 0;

  bool operator==(const BotCount&) const = default;
};

struct ReplayOutcome {
  std::string end;  // "player_died", "time_limit", "quit", "stopped", "stalled", "left"
  std::int32_t waves = 0, kills = 0, money = 0, score = 0;
  std::int64_t frames = 0;                // frames of the match
  std::vector<std::uint64_t> secondHashes;  // the state at each whole game second, in order
  std::uint64_t finalHash = 0;            // the state after the last frame
  bool hasBotCount = false;
  BotCount bot;

  bool operator==(const ReplayOutcome&) const = default;
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayFrame> frames;
  ReplayOutcome outcome;

  bool operator==(const Replay&) const = default;
};

}  // namespace asedio
