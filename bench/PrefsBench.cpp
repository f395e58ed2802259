// Settings on disk: saving the game's preferences and opening them again, in a folder of the benchmark's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace {

using namespace asedio;

std::filesystem::path benchFolder(const char* what) {
  return std::filesystem::temp_directory_path() / ("asedio-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
}

// Every key the game keeps, with the values of a player who has changed them all.
void setGameKeys(PrefsStore& prefs, int round) {
  prefs.setInt("Privacidad", 1);
  prefs.setFloat("Sensivility", 0.5f + 0.001f * static_cast<float>(round % 100));
  prefs.setFloat("Volumen Music", -10.f);
  prefs.setFloat("Volumen Sound", -4.f);
  prefs.setInt("muteAll", 0);
  prefs.setInt("invertAxis", round % 2);
  prefs.setInt("AutoApuntado", 1);
  prefs.setInt("TypeControl", 1);
  prefs.setInt("DualControl", 0);
  prefs.setInt("ArmaEspecialUno", 1);
  prefs.setInt("ArmaEspecialDos", 0);
  prefs.setInt("ArmaEspecialTres", 1);
}

// What the settings panel does on closing: open the store, set the keys, save in one transaction.
void BM_PrefsOpenSetSave(benchmark::State& state) {
  Log log;
  const auto dir = benchFolder("prefs-save");
  std::filesystem::remove_all(dir);
  int round = 0;
  bool saved = true;
  for (auto _ : state) {
    PrefsStore prefs = PrefsStore::open(dir, log);
    setGameKeys(prefs, ++round);
    saved = prefs.save() && saved;
  }
  std::filesystem::remove_all(dir);
  if (!saved) state.SkipWithError("a save failed");
}
BENCHMARK(BM_PrefsOpenSetSave)->Unit(benchmark::kMicrosecond);

// What a run does at start: open the saved store and read every key.
void BM_PrefsOpenRead(benchmark::State& state) {
  Log log;
  const auto dir = benchFolder("prefs-read");
  std::filesystem::remove_all(dir);
  {
    PrefsStore prefs = PrefsStore::open(dir, log);
    setGameKeys(prefs, 1);
    if (!prefs.save()) {
      state.SkipWithError("could not save the store to read");
      return;
    }
  }
  int sum = 0;
  for (auto _ : state) {
    PrefsStore prefs = PrefsStore::open(dir, log);
    sum += prefs.getInt("Privacidad") + prefs.getInt("muteAll") + prefs.getInt("invertAxis") +
           prefs.getInt("AutoApuntado") + prefs.getInt("TypeControl") + prefs.getInt("DualControl") +
           prefs.getInt("ArmaEspecialUno") + prefs.getInt("ArmaEspecialDos") + prefs.getInt("ArmaEspecialTres");
    sum += static_cast<int>(prefs.getFloat("Sensivility") + prefs.getFloat("Volumen Music") +
                            prefs.getFloat("Volumen Sound"));
  }
  benchmark::DoNotOptimize(sum);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsOpenRead)->Unit(benchmark::kMicrosecond);

}  // namespace
