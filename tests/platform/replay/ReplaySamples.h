// Replays the codec tests write: one with every field and entry kind, and a ten-minute match's worth.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/replay/ReplayData.h"

namespace asedio::test {

inline float floatOfBits(std::uint32_t bits) {
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

// Every header field away from its default, every entry kind, and the awkward values: raw floats,
// -0, a NaN pointer, fields a kind does not use, a frame with more entries than the flags byte counts.
inline Replay everyFieldReplay() {
  Replay r;
  ReplayHeader& h = r.header;
  h.build = "0.1.0-test";
  h.dataHash = 0x0123456789abcdefull;
  h.map = "Cuartel";
  h.seed = 0xfedcba9876543210ull;
  h.difficulty = "dificil";
  h.recordedBy = "bot:regular";
  h.touch = true;
  h.screenWidth = 2400.f;
  h.screenHeight = 1080.5f;
  h.safeInsets = {48.f, 0.1f, -0.f, 12.25f};
  h.clock = {77, 1.25, 0.75, 0.5, 0.5f, 1.f / 50.f, 0.1f, 8, 60};
  h.input = {{3, 7, 24}, 640.f, 360.333f, true};
  h.settings = {{"volume", 'f', 0.8, ""}, {"sensitivity", 'i', 3.0, ""}, {"language", 's', 0.0, "es"}};

  const float dts[] = {1.f / 60.f, 1.f / 60.f, 0.0171f, 0.0171f, 1.f / 30.f};
  std::uint8_t key = 0;
  for (int kind = 0; kind < kJournalKinds; ++kind) {
    ReplayFrame frame;
    frame.dt = dts[kind % 5];
    JournalEntry e;
    e.kind = static_cast<JournalKind>(kind);
    e.key = static_cast<std::uint8_t>(key++ % 25);
    e.flag = kind % 2 == 0;
    e.id = kind * 1000 - 7000;
    e.x = static_cast<float>(kind) / 1024.f - 3.f;
    e.y = 0.1f * static_cast<float>(kind);
    e.z = -1e30f;
    e.w = std::numeric_limits<float>::denorm_min();
    e.name = kind % 3 == 0 ? "Mouse X" : "Menu/Jugar";
    frame.entries.push_back(e);
    r.frames.push_back(frame);
  }
  ReplayFrame crowded;
  crowded.dt = 0.016f;
  for (int i = 0; i < 9; ++i) {
    JournalEntry e;
    e.kind = JournalKind::DeviceAxis;
    e.name = i % 2 ? "Horizontal" : "Vertical";
    e.x = i % 3 ? static_cast<float>(i) : -0.f;
    crowded.entries.push_back(e);
  }
  r.frames.push_back(crowded);
  r.frames.push_back(ReplayFrame{});

  ReplayOutcome& o = r.outcome;
  o.end = "player_died";
  o.waves = 4;
  o.kills = 131;
  o.money = -20;
  o.score = 98765;
  o.frames = static_cast<std::int64_t>(r.frames.size());
  o.secondHashes = {1, 0xffffffffffffffffull, 0x8000000000000000ull};
  o.finalHash = 0x5555aaaa5555aaaaull;
  o.hasBotCount = true;
  o.bot = {10, 20, 30, 2, 1, 44};
  return r;
}

// A ten-minute match at 60 frames a second, as a window or a bot records it: three or so axis writes a
// frame in steps of 1/1024, the fire button now and then, a few values that are no such step, and
// `jitter` for a window's time steps, which differ in every frame.
inline Replay tenMinuteMatch(bool jitter) {
  Replay r;
  r.header.build = "0.1.0";
  r.header.map = "Pueblo";
  r.header.difficulty = "normal";
  r.header.recordedBy = jitter ? "window" : "headless";
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  const int frames = 36000;
  r.frames.resize(frames);
  float walk = 0.f;
  bool firing = false;
  for (int f = 0; f < frames; ++f) {
    ReplayFrame& frame = r.frames[static_cast<std::size_t>(f)];
    frame.dt = jitter ? 1.f / 60.f + static_cast<float>(next() % 2000) * 1e-6f : 1.f / 60.f;
    const auto axis = [&frame](const char* name, float x) {
      JournalEntry e;
      e.kind = JournalKind::DeviceAxis;
      e.name = name;
      e.x = x;
      frame.entries.push_back(e);
    };
    // Mouse deltas of a few pixels, scaled by a sensitivity of a power of two.
    axis("Mouse X", static_cast<float>(static_cast<int>(next() % 61) - 30) / 1024.f * 8.f);
    axis("Mouse Y", static_cast<float>(static_cast<int>(next() % 21) - 10) / 1024.f * 8.f);
    if (f % 120 == 0) walk = static_cast<float>(static_cast<int>(next() % 3) - 1);
    axis(f % 2 ? "Horizontal" : "Vertical", next() % 10 == 0 ? 0.3f * walk : walk);
    if (next() % 30 == 0) {
      firing = !firing;
      JournalEntry e;
      e.kind = JournalKind::DeviceButton;
      e.name = "Fire1";
      e.flag = firing;
      frame.entries.push_back(e);
    }
  }
  r.outcome.end = "time_limit";
  r.outcome.frames = frames;
  for (int s = 0; s < frames / 60; ++s) r.outcome.secondHashes.push_back(std::uint64_t{next()} << 40 ^ next());
  return r;
}

}  // namespace asedio::test
