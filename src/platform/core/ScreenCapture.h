// ScreenCapture: screenshot requests from the game, served by whoever owns a framebuffer.
//
// Game code asks for a picture of the screen by file path; the window build registers a writer that
// reads its framebuffer after the frame is drawn and writes the PNG. Headless worlds have no
// framebuffer: a request there logs one line and writes nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

class ScreenCapture : public WorldSystem {
 public:
  // Writes the frame just drawn to `file`; false when it could not.
  using Writer = std::function<bool(const std::filesystem::path& file)>;

  explicit ScreenCapture(World& world) : world_(world) {}

  // Queues a picture of this frame, written once it has been drawn.
  void request(const std::filesystem::path& file);
  // The window build's framebuffer reader; none (the default) means there is no screen to read.
  void setWriter(Writer writer) { writer_ = std::move(writer); }
  bool hasWriter() const { return static_cast<bool>(writer_); }

  // Called by the window loop after drawing: writes every queued picture.
  void writePending();
  // Requests made so far (written or not), oldest first; for tests and the window loop's checks.
  const std::vector<std::filesystem::path>& requested() const { return requested_; }

 private:
  World& world_;
  Writer writer_;
  std::vector<std::filesystem::path> pending_;
  std::vector<std::filesystem::path> requested_;
};

}  // namespace asedio
