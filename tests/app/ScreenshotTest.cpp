// Screenshot files: GL's bottom-up rows come out top-down in a PNG that reads back pixel for pixel.
#include "app/Screenshot.h"
#include "support/TempDataFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace asedio {
namespace {

// Writes small pictures into scratch folders and reads them back, through stb_image for the pixels
// and as raw bytes where an existing file must survive. The path tests plant files and symbolic
// links first, then check both the error text and that nothing was written elsewhere.
// freeScreenshotPath picks a name not yet taken and writePng does the writing, refusing a path
// that is already occupied.
TEST(ScreenshotTest, WritesRowsTopDownInAFolderItMakes) {
  // 3 x 2: the bottom row red, the top row blue, as glReadPixels hands them over.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0,   255,
                                          0,   0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const test::TempDataFolder scratch("screenshot");
  const auto file = scratch / "made" / "deep" / "shot.png";
  std::string error;
  ASSERT_TRUE(writePng(file, 3, 2, rgba, &error)) << error;

  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes the result RGBA whatever the PNG stores, so pixel offsets below
  // are multiples of 4.
  unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(pixels[2], 255) << "the PNG's first row is the top of the screen: blue";
  EXPECT_EQ(pixels[0], 0);
  // A row is 3 pixels of 4 bytes, so byte 12 is the red value of the second row's first pixel.
  EXPECT_EQ(pixels[3 * 4 + 0], 255) << "its second row is the bottom: red";
  stbi_image_free(pixels);
}

TEST(ScreenshotTest, RefusesPixelsThatDoNotMatchTheSize) {
  std::string error;
  const test::TempDataFolder scratch("screenshot");
  // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes and gets 10.
  EXPECT_FALSE(writePng(scratch / "bad" / "x.png", 4, 4, std::vector<std::uint8_t>(10), &error));
  EXPECT_NE(error.find("x.png: picture size does not match its pixels"), std::string::npos) << error;
}

TEST(ScreenshotTest, NamesPicturesApartByFrame) {
  // The frame number is padded with zeros to six digits, so names sort in frame order up to
  // 999999.
  EXPECT_EQ(defaultScreenshotPath("/data", 42), std::filesystem::path("/data/screenshots/asedio-000042.png"));
  EXPECT_NE(defaultScreenshotPath("/data", 42), defaultScreenshotPath("/data", 43));
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four bytes are exactly right for a 1 x 1 picture, so the refusals below come from the path and
// not from the size check.
const std::vector<std::uint8_t> kOnePixel = {10, 20, 30, 255};

// Whatever stands in the way, a picture is never written through a link or over another file.
TEST(ScreenshotTest, NeverWritesThroughALinkOrOverAFile) {
  const test::TempDataFolder scratch("screenshot");
  const auto root = scratch / "planted";
  const auto shots = root / "data" / "screenshots";
  const auto target = root / "target.png";
  std::filesystem::create_directories(shots);
  std::string error;

  // The temporary stream closes at the end of the statement, so its text is on disk before
  // writePng looks at the file.
  std::ofstream(shots / "old.png") << "earlier picture";
  EXPECT_FALSE(writePng(shots / "old.png", 1, 1, kOnePixel, &error));
  EXPECT_NE(error.find("already exists"), std::string::npos) << error;
  EXPECT_EQ(readAll(shots / "old.png"), "earlier picture");

  // The target doesn't exist, so an ordinary open for writing would follow the link and create it.
  std::filesystem::create_symlink(target, shots / "dangling.png");
  EXPECT_FALSE(writePng(shots / "dangling.png", 1, 1, kOnePixel, &error));
  EXPECT_FALSE(std::filesystem::exists(target)) << "the link's target is not made";

  // The screenshots folder itself a link to somewhere else.
  const auto away = root / "away";
  std::filesystem::create_directories(away);
  std::filesystem::create_directories(root / "linked");
  std::filesystem::create_directory_symlink(away, root / "linked" / "screenshots");
  EXPECT_FALSE(writePng(root / "linked" / "screenshots" / "shot.png", 1, 1, kOnePixel, &error));
  EXPECT_NE(error.find("link"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_empty(away));
}

TEST(ScreenshotTest, AFramesPictureSkipsNamesAnEarlierRunTook) {
  const test::TempDataFolder scratch("screenshot");
  const auto data = scratch / "again" / "data";
  std::filesystem::create_directories(data / "screenshots");
  std::ofstream(data / "screenshots" / "asedio-000042.png") << "earlier run";
  // std::filesystem::exists follows links and reports false for this one, as it points nowhere.
  // The name must still count as taken, which is why the expected picture is number 3.
  std::filesystem::create_symlink(data / "nowhere", data / "screenshots" / "asedio-000042-2.png");
  std::string problem;
  const auto free = freeScreenshotPath(data, 42, problem);
  EXPECT_EQ(free.filename(), "asedio-000042-3.png");
  std::string error;
  ASSERT_TRUE(writePng(free, 1, 1, kOnePixel, &error)) << error;
  EXPECT_EQ(readAll(data / "screenshots" / "asedio-000042.png"), "earlier run");
  // Nothing is taken for frame 7, so it gets the plain name without a suffix.
  EXPECT_EQ(freeScreenshotPath(data, 7, problem).filename(), "asedio-000007.png");
  EXPECT_EQ(problem, "");
}

// No name can be had: the message says why, the folder's own fault before the names'.
TEST(ScreenshotTest, WithoutAFreeNameTheProblemIsNamed) {
  const test::TempDataFolder scratch("screenshot");
  const auto root = scratch / "no-name";
  struct Case {
    const char* name;
    // A std::function rather than a function pointer, because the link case captures root.
    std::function<void(const std::filesystem::path& data)> make;
    const char* expected;
  };
  const Case cases[] = {
      {"a file", [](const auto& data) { std::ofstream(data / "screenshots") << "not a folder"; }, "screenshots' is not a folder"},
      {"a link", [&](const auto& data) { std::filesystem::create_directory_symlink(root, data / "screenshots"); },
       "screenshots' is a link, not a folder"},
      {"every name taken",
       [](const auto& data) {
         std::filesystem::create_directories(data / "screenshots");
         std::ofstream(data / "screenshots" / "asedio-000001.png");
         // The plain name counts as the first, so numbered names run from 2 to kMaxScreenshotNames
         // - 1. Filling them all leaves the search nothing to return.
         for (int n = 2; n < kMaxScreenshotNames; ++n) {
           std::ofstream(data / "screenshots" / ("asedio-000001-" + std::to_string(n) + ".png"));
         }
       },
       "no free name left in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, since all three put something different at "screenshots".
    const auto data = root / c.name;
    std::filesystem::create_directories(data);
    c.make(data);
    std::string problem;
    // An empty path is the sign of failure; the reason comes back in problem.
    EXPECT_TRUE(freeScreenshotPath(data, 1, problem).empty());
    EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace asedio
