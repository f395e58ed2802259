// Screenshot requests: queued for the window build's framebuffer, or logged where there is none.
#include "platform/core/ScreenCapture.h"

#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace asedio {

void ScreenCapture::request(const std::filesystem::path& file) {
  requested_.push_back(file);
  if (!writer_) {
    world_.log().info("no framebuffer to capture: " + file.string() + " not written");
    return;
  }
  pending_.push_back(file);
}

void ScreenCapture::writePending() {
  std::vector<std::filesystem::path> files;
  files.swap(pending_);
  for (const auto& file : files) {
    if (writer_(file)) {
      world_.log().info("screenshot written: " + file.string());
    } else {
      world_.log().error("screenshot could not be written: " + file.string());
    }
  }
}

}  // namespace asedio
