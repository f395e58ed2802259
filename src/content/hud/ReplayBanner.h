// The line over a watched replay saying what is on screen: the map and speed, the pause, the end, or
// where the re-play parted from the recorded match — and the keys that work meanwhile.
//
// It lives on its own canvas above every other (the replay's own pause menu and results included),
// catches no pointers and keeps across scene loads. Building it touches nothing the match hashes,
// so a watched replay keeps to its recording.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace asedio {

class World;
class Text;

namespace replay_banner_names {
inline constexpr const char* kCanvas = "CanvasRepeticion";
inline constexpr const char* kPanel = "AvisoRepeticion";
inline constexpr const char* kText = "TextRepeticion";
inline constexpr const char* kKeys = "TextTeclasRepeticion";
}  // namespace replay_banner_names

// Over the capture notice too: nothing of the replayed match may cover what the watcher is told.
inline constexpr int kReplayBannerSortingOrder = 2100;

struct ReplayWatchState {
  std::string map;
  int speed = 1;  // 1, 2 or 4
  bool paused = false;
  bool ended = false;                    // every recorded frame played
  std::optional<std::int64_t> partedAt;  // the game second the re-play parted from the recording
};

// "REPETICIÓN · Pueblo · 2×", "REPETICIÓN · EN PAUSA", "FIN DE LA REPETICIÓN · Esc para salir" or
// "LA REPETICIÓN SE HA DESVIADO EN EL SEGUNDO 12".
std::string replayBannerText(const ReplayWatchState& state);
// The keys that do something in that state, in a smaller line under it.
std::string replayKeysText(const ReplayWatchState& state);

class ReplayBanner {
 public:
  // Builds the banner in `world` (once; a second banner finds the first).
  explicit ReplayBanner(World& world);
  void show(const ReplayWatchState& state);

 private:
  World& world_;
};

}  // namespace asedio
