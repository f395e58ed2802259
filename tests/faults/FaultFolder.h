// A scratch data folder per test for the fault tests, and a game world started on it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace asedio::test {

namespace fs = std::filesystem;

inline std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FaultFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    root_ = fs::temp_directory_path() / ("asedio-faults-" + std::to_string(getpid()) + "-" + name);
    std::error_code ignored;
    fs::permissions(root_ / "data", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
    fs::create_directories(dataDir());
  }
  void TearDown() override {
    world_.reset();
    std::error_code ignored;
    fs::permissions(dataDir(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
  }

  fs::path dataDir() const { return root_ / "data"; }
  fs::path prefsFile() const { return dataDir() / "prefs.db"; }

  // A game as a run would start it: a world on the data folder with the game's scenes, its log captured.
  World& startGame(std::uint64_t seed = 1) {
    WorldConfig config;
    config.seed = seed;
    config.dataDir = dataDir();
    world_ = std::make_unique<World>(config);
    // A sink rather than a LogCapture: the lines written while the world goes away count too.
    world_->log().addSink([this](const LogLine& line) { lines_.push_back(line); });
    registerGameScenes(*world_, testGameMaps());
    return *world_;
  }
  // Ends the run as quitting would: every object goes, the settings' last save included.
  void endGame() { world_.reset(); }

  // Warnings and errors written so far whose text holds `about`.
  std::vector<std::string> complaints(const std::string& about) const {
    std::vector<std::string> found;
    for (const LogLine& line : lines_) {
      if (line.level != LogLevel::Info && line.text.find(about) != std::string::npos) found.push_back(line.text);
    }
    return found;
  }
  std::string everyComplaint() const {
    std::string all;
    for (const LogLine& line : lines_) {
      if (line.level != LogLevel::Info) all += std::string("\n  [") + logLevelName(line.level) + "] " + line.text;
    }
    return all;
  }
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dataDir())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-journal")) found.push_back(entry.path());
    }
    return found;
  }

  fs::path root_;
  std::unique_ptr<World> world_;
  std::vector<LogLine> lines_;
};

}  // namespace asedio::test
