// asedio_save_loop: saves settings over and over for scripts/kill-save-test, and checks what a kill left.
//
//   asedio_save_loop save DIR         saves generation after generation into DIR/prefs.db until killed,
//                                     printing "committed N" once save() has returned for generation N
//   asedio_save_loop check DIR [LAST] opens DIR/prefs.db as the game would and checks that it holds one
//                                     whole generation, LAST or the one after (LAST: the last one known
//                                     committed), then prints "generation N"
//
// Every generation writes the same values derived from its number, some keys only on odd generations
// and strings whose length changes, so pages split and merge between saves and a torn save shows.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio {
namespace {

constexpr int kKeys = 120;

std::string textFor(int generation, int key) {
  const auto length = static_cast<std::size_t>((generation * 131 + key * 17) % 900);
  return std::to_string(generation) + ":" + std::string(length, static_cast<char>('a' + (generation + key) % 26));
}

void writeGeneration(PrefsStore& store, int generation) {
  store.setInt("generation", generation);
  for (int k = 0; k < kKeys; ++k) {
    const std::string n = std::to_string(k);
    store.setInt("int" + n, generation * 1000 + k);
    store.setFloat("float" + n, static_cast<float>(generation) + static_cast<float>(k) * 0.25f);
    store.setString("text" + n, textFor(generation, k));
    if (generation % 2 == 1) {
      store.setInt("odd" + n, generation);
    } else {
      store.deleteKey("odd" + n);
    }
  }
}

// Empty when every key belongs to `generation`.
std::string mismatch(const PrefsStore& store, int generation) {
  for (int k = 0; k < kKeys; ++k) {
    const std::string n = std::to_string(k);
    if (store.getInt("int" + n, -1) != generation * 1000 + k) return "int" + n;
    if (store.getFloat("float" + n, -1.f) != static_cast<float>(generation) + static_cast<float>(k) * 0.25f) {
      return "float" + n;
    }
    if (store.getString("text" + n) != textFor(generation, k)) return "text" + n;
    if (store.hasKey("odd" + n) != (generation % 2 == 1)) return "odd" + n + " (presence)";
    if (generation % 2 == 1 && store.getInt("odd" + n) != generation) return "odd" + n;
  }
  return {};
}

// Prints with write(2): a killed process loses stdio buffers, and the checker must see every line.
void say(const std::string& line) {
  const std::string text = line + "\n";
  if (write(STDOUT_FILENO, text.data(), text.size()) < 0) std::exit(3);
}

int saveForever(const std::filesystem::path& dir) {
  Log log;
  log.echo = true;
  PrefsStore store = PrefsStore::open(dir, log);
  if (!store.isPersistent()) return 1;
  for (int generation = store.getInt("generation", 0) + 1;; ++generation) {
    writeGeneration(store, generation);
    if (!store.save()) return 1;
    say("committed " + std::to_string(generation));
  }
}

int check(const std::filesystem::path& dir, int last) {
  Log log;
  LogCapture capture(log);
  PrefsStore store = PrefsStore::open(dir, log);
  for (const LogLine& line : capture.lines()) {
    std::fprintf(stderr, "asedio_save_loop: opening %s logged: %s\n", dir.c_str(), line.text.c_str());
  }
  if (!capture.lines().empty() || !store.isPersistent()) return 1;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      std::fprintf(stderr, "asedio_save_loop: %s was moved aside\n", entry.path().c_str());
      return 1;
    }
  }
  const int generation = store.getInt("generation", 0);
  if (generation < last || generation > last + 1) {
    std::fprintf(stderr, "asedio_save_loop: found generation %d after generation %d was committed\n", generation, last);
    return 1;
  }
  // Generation 0 is a store killed before its first save ever finished: nothing to compare.
  if (const std::string key = generation == 0 ? "" : mismatch(store, generation); !key.empty()) {
    std::fprintf(stderr, "asedio_save_loop: generation %d, but %s is from another save\n", generation, key.c_str());
    return 1;
  }
  say("generation " + std::to_string(generation));
  return 0;
}

}  // namespace
}  // namespace asedio

int main(int argc, char** argv) {
  const std::string mode = argc >= 3 ? argv[1] : "";
  if (mode == "save" && argc == 3) return asedio::saveForever(argv[2]);
  if (mode == "check" && (argc == 3 || argc == 4)) {
    char* end = nullptr;
    const long last = argc == 4 ? std::strtol(argv[3], &end, 10) : 0;
    if (argc == 4 && (*end != '\0' || last < 0)) {
      std::fprintf(stderr, "asedio_save_loop: LAST must be a generation number, got '%s'\n", argv[3]);
      return 2;
    }
    return asedio::check(argv[2], static_cast<int>(last));
  }
  std::fprintf(stderr, "usage: asedio_save_loop save DIR | asedio_save_loop check DIR [LAST]\n");
  return 2;
}
