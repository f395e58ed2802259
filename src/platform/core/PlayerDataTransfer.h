// PlayerDataTransfer: the menu's way to export and import the player's data, where the platform offers one.
//
// The menu knows nothing of files or pickers: the application hands over what exporting and importing
// mean on its platform (a download and a file picker in a browser). Without handlers the menu shows
// no export or import buttons.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/WorldSystem.h"

namespace asedio {

class World;

class PlayerDataTransfer : public WorldSystem {
 public:
  explicit PlayerDataTransfer(World&) {}

  void setHandlers(std::function<void()> exportData, std::function<void()> importData) {
    export_ = std::move(exportData);
    import_ = std::move(importData);
  }
  bool offered() const { return export_ && import_; }
  void exportData() {
    if (export_) export_();
  }
  void importData() {
    if (import_) import_();
  }

 private:
  std::function<void()> export_;
  std::function<void()> import_;
};

}  // namespace asedio
