// The checks on a real window's screenshots, run by the window.xvfb_screenshots ctest case after it
// has played a scripted match under Xvfb (ASEDIO_WINDOW_SHOTS names its data folder). Without that
// variable there is nothing to look at, and the suite skips.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "content/MatchScene.h"
#include "content/MenuScene.h"
#include "content/hud/ShopHud.h"
#include "e2e/MatchWorld.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace asedio {
namespace {

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first

  const unsigned char* at(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  }
};

Shot load(const std::filesystem::path& file) {
  Shot shot;
  int n = 0;
  unsigned char* pixels = stbi_load(file.string().c_str(), &shot.width, &shot.height, &n, 4);
  if (pixels) {
    shot.rgba.assign(pixels, pixels + static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height) * 4);
    stbi_image_free(pixels);
  }
  return shot;
}

// Screen pixels of a UI rect (origin bottom-left) as PNG rows and columns.
struct Box {
  int x0, y0, x1, y1;
};
Box boxOf(const Rect& r, int height) {
  return {static_cast<int>(r.x), height - static_cast<int>(r.y + r.height), static_cast<int>(r.x + r.width),
          height - static_cast<int>(r.y)};
}

// Where a named UI object of `world` lands in a 1280x720 picture.
Box boxIn(World& world, const char* name) {
  SceneObject* o = world.findObject(name, true);
  EXPECT_NE(o, nullptr) << name;
  if (!o) return {};
  auto* rect = o->getComponent<RectTransform>();
  const Rect r = rect->worldRect();
  const float s = rect->scaleFactor();
  return boxOf({r.x * s, r.y * s, r.width * s, r.height * s}, 720);
}

template <class Test>
int countPixels(const Shot& shot, Box b, Test test) {
  int count = 0;
  for (int y = std::max(b.y0, 0); y < std::min(b.y1, shot.height); ++y)
    for (int x = std::max(b.x0, 0); x < std::min(b.x1, shot.width); ++x) count += test(shot.at(x, y)) ? 1 : 0;
  return count;
}

int distinctColours(const Shot& shot, Box b) {
  std::set<unsigned> colours;
  for (int y = std::max(b.y0, 0); y < std::min(b.y1, shot.height); ++y)
    for (int x = std::max(b.x0, 0); x < std::min(b.x1, shot.width); ++x) {
      const unsigned char* p = shot.at(x, y);
      colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
    }
  return static_cast<int>(colours.size());
}

class WindowShotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ASEDIO_WINDOW_SHOTS");
    if (!dir) GTEST_SKIP() << "no window run to check (set by the window.xvfb_screenshots ctest case)";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
      if (entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
      return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
    });
    ASSERT_GE(files.size(), 2u) << "the run should have taken a picture of the match and one of the shop";
    match_ = load(files.front());
    shop_ = load(files.back());
    ASSERT_FALSE(match_.rgba.empty()) << files.front();
    ASSERT_FALSE(shop_.rgba.empty()) << files.back();
    // The same HUD, laid out headless on a screen of the window's size, says where things are.
    world_.world.system<UiSystem>().setScreenSize(1280.f, 720.f);
  }

  Rect screenRect(const char* name) {
    SceneObject* o = world_.world.findObject(name, true);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    auto* rect = o->getComponent<RectTransform>();
    const Rect r = rect->worldRect();
    const float s = rect->scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
  }

  Shot match_, shop_;
  test::MatchWorld world_{1, kScenePueblo};
};

TEST_F(WindowShotsTest, PicturesAreTheWindowsSizeAndFullOfColour) {
  for (const Shot* shot : {&match_, &shop_}) {
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
  }
  EXPECT_GT(distinctColours(match_, {0, 0, 1280, 720}), 64) << "a drawn scene, not a cleared screen";
}

TEST_F(WindowShotsTest, TheMoneyLabelShowsOverTheView) {
  // The money reads in warm yellow (1, 0.9, 0.3): nothing of the sky or the walls is that colour.
  Box money = boxOf(screenRect("TextDinero"), 720);
  int yellow = countPixels(match_, money, [](const unsigned char* p) { return p[0] > 200 && p[1] > 170 && p[2] < 140; });
  EXPECT_GT(yellow, 20);
}

TEST_F(WindowShotsTest, TheShopShowsItsItemButtons) {
  world_.world.findObject(shop_names::kPanel, true)->setActive(true);
  int labelled = 0;
  for (const ShopItem& item : kShopItems) {
    Box button = boxOf(screenRect((std::string(shop_names::kBotonPrefijo) + item.nombre).c_str()), 720);
    // A caption on a flat button: antialiased letters make many shades, light ones among them.
    EXPECT_GT(distinctColours(shop_, button), 4) << item.nombre;
    int light = countPixels(shop_, button, [](const unsigned char* p) { return p[0] > 170 && p[1] > 170 && p[2] > 170; });
    if (light > 15) ++labelled;
  }
  // Items the player cannot pay for are greyed out; most of the shop still reads clearly.
  EXPECT_GE(labelled, 5);
}

// The run that plays a match to its end (ASEDIO_WINDOW_DEATH names its data folder): back in the main
// menu, P took the menu's own picture, which only the menu scene can take.
class WindowDeathRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ASEDIO_WINDOW_DEATH");
    if (!dir) GTEST_SKIP() << "no window run to check (set by the window.xvfb_screenshots ctest case)";
    const std::filesystem::path file = std::filesystem::path(dir) / "screenshots" / "Screen.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the main menu came back and took its picture: " << file;
    menu_ = load(file);
    ASSERT_FALSE(menu_.rgba.empty()) << file;
    menuWorld_.registerScene(kSceneMenu, "Menu", [](World& w) { buildMenuScene(w); });
    menuWorld_.loadSceneNow(kSceneMenu);
    menuWorld_.system<UiSystem>().setScreenSize(1280.f, 720.f);
    menuWorld_.step();
  }

  Box boxOfObject(const char* name) { return boxIn(menuWorld_, name); }

  Shot menu_;
  World menuWorld_;
};

TEST_F(WindowDeathRunTest, TheMainMenuIsOnScreenAfterTheResults) {
  // The red title over the menu's dark sheet, and a light caption on the play button.
  int red = countPixels(menu_, boxOfObject("TextTitulo"),
                        [](const unsigned char* p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; });
  EXPECT_GT(red, 100) << "the title ASEDIO";
  int light = countPixels(menu_, boxOfObject(menu_names::kBotonJugar),
                          [](const unsigned char* p) { return p[0] > 170 && p[1] > 170 && p[2] > 170; });
  EXPECT_GT(light, 15) << "the JUGAR button's caption";
}

// The run of what the player is told (ASEDIO_WINDOW_HINTS names its data folder): the map choice
// with its way back, Escape back to the start panel, the shop and Escape closing it, the first bite
// that lands and the end of the match, one picture each.
class WindowHintsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ASEDIO_WINDOW_HINTS");
    if (!dir) GTEST_SKIP() << "no window run to check (set by the window.xvfb_screenshots ctest case)";
    const std::filesystem::path shots = std::filesystem::path(dir) / "screenshots";
    mapChoice_ = load(shots / "Screen.png");
    startPanel_ = load(shots / "Screen1.png");
    ASSERT_FALSE(mapChoice_.rgba.empty()) << "the map choice's picture";
    ASSERT_FALSE(startPanel_.rgba.empty()) << "the start panel's picture, after Escape on the map choice";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
      if (entry.path().filename().string().rfind("asedio-", 0) == 0) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // numbered by frame
    ASSERT_EQ(files.size(), 4u) << "the shop, the match after Escape, the first bite and the game over";
    for (const auto& file : files) {
      match_.push_back(load(file));
      ASSERT_FALSE(match_.back().rgba.empty()) << file;
    }
    menuWorld_.registerScene(kSceneMenu, "Menu", [](World& w) { buildMenuScene(w); });
    menuWorld_.loadSceneNow(kSceneMenu);
    menuWorld_.system<UiSystem>().setScreenSize(1280.f, 720.f);
    menuWorld_.step();
    matchWorld_.world.system<UiSystem>().setScreenSize(1280.f, 720.f);
  }

  static bool light(const unsigned char* p) { return p[0] > 170 && p[1] > 170 && p[2] > 170; }
  static bool bloodRed(const unsigned char* p) { return p[0] > 150 && p[1] < 70 && p[2] < 70; }

  Shot mapChoice_, startPanel_;
  std::vector<Shot> match_;  // the shop, the match after Escape, the first bite, the game over
  World menuWorld_;
  test::MatchWorld matchWorld_{1, kScenePueblo};
};

TEST_F(WindowHintsRunTest, TheMapChoiceHasAWayBackAndEscapeTakesIt) {
  EXPECT_GT(countPixels(mapChoice_, boxIn(menuWorld_, menu_names::kBotonVolverEscenas), light), 15)
      << "VOLVER's caption on the map choice";
  EXPECT_GT(countPixels(startPanel_, boxIn(menuWorld_, menu_names::kBotonJugar), light), 15)
      << "Escape on the map choice leads to the start panel and its JUGAR";
}

TEST_F(WindowHintsRunTest, TheShopHidesTheHudAndEscapeClosesItIntoTheMatch) {
  // The full health bar's green segments, bottom left, where the shop has only its dark backdrop.
  const Box bar = boxIn(matchWorld_.world, "BarraSalud");
  const auto green = [](const unsigned char* p) { return p[1] > 150 && p[0] < 140 && p[2] < 140; };
  EXPECT_LT(countPixels(match_[0], bar, green), 5) << "the opaque shop hides the health bar";
  EXPECT_GT(countPixels(match_[1], bar, green), 50) << "after Escape the match runs, its HUD uncovered";
}

TEST_F(WindowHintsRunTest, ABiteBloodiesTheEdgesAndLeavesTheMiddleClear) {
  const Shot& hit = match_[2];
  int middle = 0, edges = 0;
  for (int y = 0; y < hit.height; ++y)
    for (int x = 0; x < hit.width; ++x) {
      if (!bloodRed(hit.at(x, y))) continue;
      const float dx = static_cast<float>(x - 640), dy = static_cast<float>(y - 360);
      if (std::hypot(dx, dy) < 150.f) ++middle;
      if (x < 200 || x >= 1080 || y < 100 || y >= 620) ++edges;
    }
  EXPECT_EQ(middle, 0) << "nothing red round the crosshair";
  EXPECT_GT(edges, 500) << "blood at the screen's edges";
}

TEST_F(WindowHintsRunTest, TheGameOverTextStandsInTheMiddle) {
  const Shot& end = match_[3];
  const Box text = boxIn(matchWorld_.world, match_names::kGameOver);
  int left = end.width, right = -1;
  for (int y = std::max(text.y0, 0); y < std::min(text.y1, end.height); ++y)
    for (int x = 0; x < end.width; ++x)
      if (bloodRed(end.at(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GT(right, left) << "FIN DE LA PARTIDA is on screen";
  EXPECT_NEAR((left + right) / 2.0, 640.0, 8.0) << "from x " << left << " to " << right;
}

}  // namespace
}  // namespace asedio
