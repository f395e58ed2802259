// ReplayViewer: where the game sends a replay the player asks to watch (one of the world board's rows).
//
// The window build opens a watching window of its own for it; a page or a headless run has none, and
// the game then says where the file was kept instead.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

class ReplayViewer : public WorldSystem {
 public:
  // Shows the replay in `file`; false when it could not be shown.
  using Viewer = std::function<bool(const std::filesystem::path& file)>;

  explicit ReplayViewer(World&) {}

  void setViewer(Viewer viewer) { viewer_ = std::move(viewer); }
  bool canWatch() const { return static_cast<bool>(viewer_); }
  bool watch(const std::filesystem::path& file) const { return viewer_ && viewer_(file); }

 private:
  Viewer viewer_;
};

}  // namespace asedio
