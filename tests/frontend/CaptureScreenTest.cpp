// Screenshots by the P key, against a capture fake that writes a file for every picture: the
// numbering, one picture per press however long it is held, and earlier pictures never overwritten.
#include "frontend/CaptureScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/ScreenCapture.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

// Each test drives a real World holding one CaptureScreen through simulated key presses. The
// component queues files with ScreenCapture, and frame() flushes that queue to the fake writer,
// which puts them in the scratch folder. That folder outlives the World, so startRun() can stand
// in for a restart on top of earlier pictures.
class CaptureScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { startRun(); }
  void TearDown() override { world.reset(); }
  void startRun() {
    // Ends the old world first; otherwise make_unique would build the new one while the old still
    // had the same folder, because the assignment frees it only afterwards.
    world.reset();
    WorldConfig config;
    config.dataDir = dir;
    world = std::make_unique<World>(config);
    world->createObject("CaptureScreen").addComponent<CaptureScreen>();
    // The window build's framebuffer reader, as a file with the picture's name in it.
    world->system<ScreenCapture>().setWriter([](const std::filesystem::path& file) {
      std::ofstream(file) << "picture " << file.filename().string();
      return true;
    });
    world->step();
  }
  // One frame, then the pictures it asked for are written, as the window loop does after drawing.
  void frame() {
    world->step();
    world->system<ScreenCapture>().writePending();
  }
  // Press and release get a frame each, so the component sees P up before the next tap; without
  // the second frame, two taps could look like one long hold.
  void tapP() {
    world->input().pressKey(Key::P);
    frame();
    world->input().releaseKey(Key::P);
    frame();
  }
  // Covers the current world only, so after startRun() the list holds no names from the run
  // before.
  std::vector<std::string> requested() {
    std::vector<std::string> names;
    for (const auto& file : world->system<ScreenCapture>().requested()) {
      EXPECT_EQ(file.parent_path(), dir / "screenshots");
      names.push_back(file.filename().string());
    }
    return names;
  }
  // A missing file reads as an empty string, which fails the comparison with the expected text.
  std::string contents(const char* name) {
    std::ifstream in(dir / "screenshots" / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // One folder per test: ctest runs the tests of this fixture side by side.
  TempDataFolder scratch{"capture-screen"};
  // Must stay declared after scratch: members initialise in declaration order and this path is
  // built from it.
  std::filesystem::path dir = scratch / "data";
  std::unique_ptr<World> world;
};

TEST_F(CaptureScreenTest, ThreePressesTakeThreeNumberedPictures) {
  for (int i = 0; i < 3; ++i) tapP();
  EXPECT_EQ(requested(), (std::vector<std::string>{"Screen.png", "Screen1.png", "Screen2.png"}));
  EXPECT_EQ(contents("Screen2.png"), "picture Screen2.png");
}

TEST_F(CaptureScreenTest, HoldingPTakesOnePicture) {
  world->input().pressKey(Key::P);
  for (int i = 0; i < 30; ++i) frame();
  world->input().releaseKey(Key::P);
  frame();
  EXPECT_EQ(requested(), std::vector<std::string>{"Screen.png"});
  tapP();
  EXPECT_EQ(requested(), (std::vector<std::string>{"Screen.png", "Screen1.png"})) << "the release re-arms the key";
}

TEST_F(CaptureScreenTest, ANewRunSkipsTheNamesOfEarlierPicturesInsteadOfOverwritingThem) {
  tapP();
  tapP();
  startRun();
  tapP();
  // The two earlier taps left Screen.png and Screen1.png on disk, so the new run's first free name
  // is Screen2.png.
  EXPECT_EQ(requested(), std::vector<std::string>{"Screen2.png"});
  EXPECT_EQ(contents("Screen.png"), "picture Screen.png");
  EXPECT_EQ(contents("Screen1.png"), "picture Screen1.png");
}

TEST_F(CaptureScreenTest, ALinkUnderAPicturesNameIsSkippedEvenWhenItPointsNowhere) {
  std::filesystem::create_directories(dir / "screenshots");
  const std::filesystem::path elsewhere = dir / "elsewhere.png";
  // The target is never created, so a plain exists() check, which follows links, would call
  // Screen.png free and the write would then create elsewhere.png.
  std::filesystem::create_symlink(elsewhere, dir / "screenshots" / "Screen.png");
  tapP();
  EXPECT_EQ(requested(), std::vector<std::string>{"Screen1.png"});
  EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "nothing written through the link";
}

TEST_F(CaptureScreenTest, AnUnsafeNameIsRefusedAtTheKeyAndNothingIsRequested) {
  world->findFirst<CaptureScreen>()->NombreCaptura = "../outside";
  LogCapture logged(world->log());
  tapP();
  EXPECT_TRUE(requested().empty());
  // tapP() runs two frames, yet one error is expected: the refusal is logged per press, not per
  // frame.
  EXPECT_EQ(logged.errorCount(), 1);
}

TEST(CaptureScreenStem, OnlyAPlainFileNameStemIsAccepted) {
  struct Case {
    const char* stem;
    bool ok;
  };
  // Both slash styles are refused, and so is a double dot even at the end of a name, while the
  // single dot in "a.b" passes.
  for (Case c : {Case{"Screen", true}, Case{"Captura 2", true}, Case{"a.b", true}, Case{"", false},
                 Case{"shots/Screen", false}, Case{"shots\\Screen", false}, Case{"/tmp/x", false},
                 Case{"..", false}, Case{"Screen..", false}, Case{"bad\nname", false}}) {
    SCOPED_TRACE(c.stem);
    std::string why;
    EXPECT_EQ(isScreenshotStem(c.stem, &why), c.ok);
    EXPECT_EQ(why.empty(), c.ok) << "a refusal says why";
  }
}

TEST(CaptureScreenNoFolder, WithoutADataFolderNoPictureIsTakenAndTheLogSaysSo) {
  // A default-built world has no data folder set; no writer is installed either, since the press
  // must not even queue a request.
  World world;
  world.createObject("CaptureScreen").addComponent<CaptureScreen>();
  LogCapture logged(world.log());
  world.input().pressKey(Key::P);
  world.step();
  EXPECT_TRUE(world.system<ScreenCapture>().requested().empty());
  EXPECT_TRUE(logged.containsPart("no data folder"));
}

}  // namespace
}  // namespace asedio::test
