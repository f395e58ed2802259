// Replay files: reading a ten-minute match back, as a re-play or the saved-replays list does.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/replay/ReplayFile.h"

namespace {

using namespace asedio;

// Ten minutes at 60 frames a second: three axis writes a frame, the fire button now and then, and a
// window's time steps, each a little different.
Replay tenMinutes() {
  Replay r;
  r.header.build = "0.1.0";
  std::uint32_t state = 7;
  const auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 8; };
  r.frames.resize(36000);
  for (ReplayFrame& frame : r.frames) {
    frame.dt = 1.f / 60.f + static_cast<float>(next() % 2000) * 1e-6f;
    for (const char* name : {"Mouse X", "Mouse Y", "Horizontal"}) {
      JournalEntry e;
      e.kind = JournalKind::DeviceAxis;
      e.name = name;
      e.x = static_cast<float>(static_cast<int>(next() % 61) - 30) / 128.f;
      frame.entries.push_back(e);
    }
    if (next() % 30 == 0) {
      JournalEntry e;
      e.kind = JournalKind::DeviceButton;
      e.name = "Fire1";
      e.flag = true;
      frame.entries.push_back(e);
    }
  }
  for (int s = 0; s < 600; ++s) r.outcome.secondHashes.push_back(next());
  return r;
}

void BM_ReplayDecodeTenMinutes(benchmark::State& state) {
  const std::string bytes = encodeReplay(tenMinutes());
  for (auto _ : state) {
    ReplayReadResult read = decodeReplay(bytes, "bench.rpl");
    benchmark::DoNotOptimize(read);
  }
  state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
  state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_ReplayDecodeTenMinutes)->Unit(benchmark::kMillisecond);

void BM_ReplayEncodeTenMinutes(benchmark::State& state) {
  const Replay replay = tenMinutes();
  for (auto _ : state) benchmark::DoNotOptimize(encodeReplay(replay));
}
BENCHMARK(BM_ReplayEncodeTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
