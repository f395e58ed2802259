// Screenshot files: GL's bottom-up rows come out top-down in a PNG that reads back pixel for pixel.
#include "app/Screenshot.h"

#include <filesystem>

#include <gtest/gtest.h>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace asedio {
namespace {

std::filesystem::path scratch(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / "asedio-screenshot-test";
  std::filesystem::remove_all(dir / name);
  return dir / name;
}

TEST(ScreenshotTest, WritesRowsTopDownInAFolderItMakes) {
  // 3 x 2: the bottom row red, the top row blue, as glReadPixels hands them over.
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
  for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {0, 0, 255, 255});
  const auto file = scratch("made") / "deep" / "shot.png";
  std::string error;
  ASSERT_TRUE(writePng(file, 3, 2, rgba, &error)) << error;

  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(pixels[2], 255) << "the PNG's first row is the top of the screen: blue";
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[3 * 4 + 0], 255) << "its second row is the bottom: red";
  stbi_image_free(pixels);
}

TEST(ScreenshotTest, RefusesPixelsThatDoNotMatchTheSize) {
  std::string error;
  EXPECT_FALSE(writePng(scratch("bad") / "x.png", 4, 4, std::vector<std::uint8_t>(10), &error));
  EXPECT_NE(error.find("x.png: picture size does not match its pixels"), std::string::npos) << error;
}

TEST(ScreenshotTest, NamesPicturesApartByFrame) {
  EXPECT_EQ(defaultScreenshotPath("/data", 42), std::filesystem::path("/data/screenshots/asedio-000042.png"));
  EXPECT_NE(defaultScreenshotPath("/data", 42), defaultScreenshotPath("/data", 43));
}

}  // namespace
}  // namespace asedio
