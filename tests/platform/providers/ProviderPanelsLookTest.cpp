// The offline providers' screens as a player meets them in the window: an opaque backdrop (the
// menu or match behind never shows through), the title centred, and every word in Spanish.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/providers/OfflineGameServices.h"
#include "platform/providers/OfflineInterstitialAds.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/providers/RewardedVideos.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace asedio::test {
namespace {

// Each test opens the offline providers' panels in a windowed World and hands them to
// expectLooksRight, which checks the backdrop, the title and the words of every label. The panels
// are reached by the same calls the game would make, so sign-in, loading and frame updates have to
// come in their proper order first. Labels are gathered from the whole tree under a panel, so a
// new one is checked without being named here.
WorldConfig inAWindow() {
  WorldConfig config;
  config.headless = false;
  return config;
}

// Words of the English screens these panels once had; none may come back.
const char* const kEnglish[] = {"Sign",  "Cancel", "Close",       "Leaderboard", "Achievement", "Watch",
                                "reward", "Skip",  "More about", "locked",      "Hidden",      "scores",
                                "Keep playing", "Hold the", "Survive the"};

// True when `word` stands in `text` as a word of its own ("Cancel" is not in "Cancelar").
bool hasWord(const std::string& text, const std::string& word) {
  // A hit inside a longer word does not end the search: in "Cancelar Cancel" the one at 0 is
  // refused because an "a" follows, and the one at 9 is accepted. Case counts, and an English
  // plural is a different word.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    // The cast is needed because isalpha is undefined for negative values, which the UTF-8 bytes
    // of accented letters become where char is signed.
    const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
    const bool endsWord = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
    if (startsWord && endsWord) return true;
  }
  return false;
}

// Walks the tree depth first, a parent before its children, and leaves out empty labels.
void collectTexts(const SceneObject& o, std::vector<std::string>& out) {
  if (const Text* t = o.getComponent<Text>(); t && !t->text.empty()) out.push_back(t->text);
  for (const SceneObject* child : o.children()) collectTexts(*child, out);
}

void expectLooksRight(const SceneObject* panel) {
  ASSERT_NE(panel, nullptr);
  const SceneObject* backdrop = panel->findDescendant("Backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getComponent<Image>()->color.a, 1.f) << "opaque";
  const SceneObject* title = panel->findDescendant("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->getComponent<RectTransform>()->worldRect().center().x, 640.f, 0.5f);
  EXPECT_EQ(title->getComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  std::vector<std::string> texts;
  collectTexts(*panel, texts);
  // Without this, a panel that had no labels would pass the loop below unchecked.
  EXPECT_GE(texts.size(), 2u);
  for (const std::string& text : texts) {
    for (const char* word : kEnglish) EXPECT_FALSE(hasWord(text, word)) << word << " in \"" << text << "\"";
  }
}

TEST(ProviderPanelsLook, TheGamesServiceScreensAreOpaqueCentredAndSpanish) {
  World world{inAWindow()};
  OfflineGameServices games(world, {}, [] { return std::time_t{1797989400}; }, "Ana");
  // These texts are in Spanish because they appear on the panels and go through the same word
  // check. With "a" unlocked later, "b" hidden and "c" locked, all three kinds of row are drawn;
  // "empty" gets no score, which brings up the line for a board without any.
  games.describe({{{"a", "Luchador", "Mata 50 zombis en una partida", false},
                   {"b", "Quiero más", "Llega a la oleada 30", true},
                   {"c", "Sin miedo", "Llega a la oleada 20", false}},
                  {{"board", "Mejores totales"}, {"empty", "Otra"}}});
  games.interactiveSignIn(games.signInClient({}), [](bool) {});
  SCOPED_TRACE("sign-in");
  expectLooksRight(world.findObject("GamesSignInPanel"));
  // Unlocks and scores are recorded only for a signed-in player, so this press must come before
  // them.
  pressPanelButton(world, *world.findObject("GamesSignInPanel"), "SignInButton");
  world.step();
  games.unlockAchievement("a");
  games.submitScore("board", 1200, "");

  for (GamesScreenKind kind : {GamesScreenKind::Achievements, GamesScreenKind::AllLeaderboards}) {
    const bool achievements = kind == GamesScreenKind::Achievements;
    SCOPED_TRACE(achievements ? "achievements" : "leaderboards");
    games.startScreenForResult(games.createProxyActivity(), GamesScreen{kind}, [](int) {});
    SceneObject* panel = world.findObject(achievements ? "GamesAchievementsPanel" : "GamesLeaderboardsPanel");
    expectLooksRight(panel);
    pressPanelButton(world, *panel, "CloseButton");
    // Removes the closed panel before the next screen opens.
    world.step();
  }
}

TEST(ProviderPanelsLook, TheHouseAdvertIsOpaqueCentredAndSpanish) {
  World world{inAWindow()};
  OfflineInterstitialAds sdk{world};
  sdk.initialize("ca-app-pub-0000000000000000~0000000000");
  std::shared_ptr<InterstitialAd> ad = sdk.createInterstitial("ca-app-pub-3940256099942544/1033173712");
  ad->loadAd({});
  // Runs half a second past the load delay, at 60 frames to the second. The update in each turn is
  // what completes the load; show does nothing before that.
  for (int i = 0; i < static_cast<int>((OfflineInterstitialAds::kLoadSeconds + 0.5) * 60.0); ++i) {
    world.step();
    sdk.update();
  }
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  expectLooksRight(world.findObject("HouseAdvertPanel"));
}

TEST(ProviderPanelsLook, TheRewardedVideoIsOpaqueCentredAndSpanish) {
  World world{inAWindow()};
  OfflineRewardedVideos videos{world};
  videos.show("rewardedVideo", [](RewardedVideoResult) {});
  // One frame only, so the panel is looked at while the countdown is still running.
  world.step();
  videos.update();
  expectLooksRight(world.findObject("RewardedVideoPanel"));
}

}  // namespace
}  // namespace asedio::test
