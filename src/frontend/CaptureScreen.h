// CaptureScreen: the P key takes a screenshot into the data folder's screenshots/ folder.
//
// Files are named `NombreCaptura`.png, then `NombreCaptura`1.png, 2, 3 and so on; a name whose file
// is already there (an earlier run's picture) is skipped, never overwritten. Holding P takes one
// picture: the key has to come up before the next. The picture itself is asked of the world's
// ScreenCapture, which the window build serves and headless worlds only log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace asedio {

// True when `stem` can name a screenshot file in its folder: not empty, no path separator, no
// "..", no control character. Otherwise `why` (when given) says what is wrong.
bool isScreenshotStem(std::string_view stem, std::string* why = nullptr);

class CaptureScreen : public Component {
 public:
  std::string NombreCaptura = "Screen";  // file-name stem, checked by isScreenshotStem
  bool oldInput = false;          // P handled and not yet released
  bool numeraPantallas = false;   // the unnumbered picture has been taken (or its name was taken)
  int numeroPantallas = 1;        // number of the next numbered picture

  void onFrame() override;

  // The folder screenshots go to: <data folder>/screenshots; empty without a data folder.
  std::filesystem::path folder() const;

 private:
  void capture();
  // The next name not used by a file in `dir`, advancing the numbering past the names it skips.
  std::filesystem::path nextFreeFile(const std::filesystem::path& dir);
};

}  // namespace asedio
