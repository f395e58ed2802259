// CaptureScreen: the P key, the screenshot numbering and the skip over names already on disk.
#include "frontend/CaptureScreen.h"

#include <system_error>

#include "platform/base/Log.h"
#include "platform/core/SafeWrite.h"
#include "platform/core/ScreenCapture.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace asedio {

namespace {

// Names tried before giving up on a folder crowded with earlier pictures (or one we cannot read).
constexpr int kMaxNamesTried = 10000;

}  // namespace

bool isScreenshotStem(std::string_view stem, std::string* why) {
  auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (stem.empty()) return refuse("it is empty");
  if (stem.find('/') != std::string_view::npos || stem.find('\\') != std::string_view::npos) {
    return refuse("it holds a path separator; give a file-name stem such as \"Screen\"");
  }
  if (stem.find("..") != std::string_view::npos) return refuse("it holds \"..\"; give a file-name stem such as \"Screen\"");
  for (char c : stem) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse("it holds a control character");
  }
  return true;
}

std::filesystem::path CaptureScreen::folder() const {
  const std::filesystem::path& data = world().config().dataDir;
  return data.empty() ? std::filesystem::path() : data / "screenshots";
}

void CaptureScreen::onFrame() {
  Input& input = world().input();
  if (input.getKeyDown(Key::P) && !oldInput) {
    oldInput = true;
    capture();
  }
  if (input.getKeyUp(Key::P)) oldInput = false;
}

void CaptureScreen::capture() {
  std::string why;
  if (!isScreenshotStem(NombreCaptura, &why)) {
    log().error("screenshot: name \"" + NombreCaptura + "\" refused: " + why);
    return;
  }
  const std::filesystem::path dir = folder();
  if (dir.empty()) {
    log().warning("screenshot: no data folder to keep it in; none taken");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    log().error("screenshot: cannot create " + dir.string() + ": " + error.message());
    return;
  }
  const std::filesystem::path file = nextFreeFile(dir);
  if (file.empty()) {
    log().error("screenshot: no free name for \"" + NombreCaptura + "\" in " + dir.string());
    return;
  }
  world().system<ScreenCapture>().request(file);
}

std::filesystem::path CaptureScreen::nextFreeFile(const std::filesystem::path& dir) {
  for (int tried = 0; tried < kMaxNamesTried; ++tried) {
    std::string name;
    if (!numeraPantallas) {
      name = NombreCaptura + ".png";
      numeraPantallas = true;
    } else {
      name = NombreCaptura + std::to_string(numeroPantallas) + ".png";
      ++numeroPantallas;
    }
    // A link counts as taken even when it points nowhere, and so does a name we cannot check:
    // better a skipped number than a picture written through a link or over another file.
    const std::filesystem::path file = dir / name;
    if (!nameTaken(file)) return file;
  }
  return {};
}

}  // namespace asedio
