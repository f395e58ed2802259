// The online games-service bridge: sign-up through its panel (or at once headless), the token's
// sign-in on later runs, the leaderboard with the own row marked, and the offline service kept when
// no server is set.
#include "platform/providers/OnlineGameServices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/ReplayViewer.h"
#include "platform/providers/OfflineGameServices.h"
#include "platform/providers/ProviderPanelProbe.h"
#include "platform/providers/Providers.h"
#include "platform/providers/ServicesPlayerFile.h"
#include "support/FakeHttpClient.h"
#include "support/ProviderWorlds.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

// A World is put online here with a ServicesClient over a fake HTTP client, and its games service
// is replaced by OnlineGameServices. An exchange has three steps: an action leaves a request in
// http->sent, the test supplies the reply with http->answer, and a frame lets the reply reach the
// callbacks and panels, so outcomes are read after that frame. The tests that need something kept
// pass a data folder, which is also all that two fixtures in one test share.
struct OnlineFixture {
  explicit OnlineFixture(bool headless, const std::filesystem::path& dir = {}) : world(worldConfig(headless, dir)) {
    auto fake = std::make_unique<FakeHttpClient>();
    // The raw pointer is taken before the client moves into ServicesClient, which owns it from
    // then on; http is valid only while that ServicesClient lives.
    http = fake.get();
    Providers& providers = world.system<Providers>();
    // Has to come before the games service, which is built on the client that online() returns.
    providers.setOnline(std::make_unique<ServicesClient>(std::move(fake), dir, world.log()));
    providers.setGameServices(std::make_unique<OnlineGameServices>(world, *providers.online(), 7));
    // Holds only because the line above has just installed this very type.
    games = static_cast<OnlineGameServices*>(&providers.gameServices());
  }
  // The callback writes to the member, not to a local, so the answer may come frames later. An
  // empty return means still waiting, and an earlier answer stays in signedIn until a test resets
  // it.
  std::optional<bool> interactive() {
    games->interactiveSignIn(games->signInClient(games->buildSignInOptions(true)), [this](bool ok) { signedIn = ok; });
    return signedIn;
  }
  void frame() { world.step(1.f / 60.f); }

  World world;
  FakeHttpClient* http = nullptr;
  OnlineGameServices* games = nullptr;
  std::optional<bool> signedIn;
};

// The name is pasted into the JSON as it stands, so it must hold no quotes or backslashes.
std::string signUpAnswer(const std::string& name) {
  return R"({"id": 3, "name": ")" + name + R"(", "token": "t0k"})";
}

TEST(OnlineGameServices, TheFirstSignInOffersAGeneratedNameOnAPanelAndSignsUpWithTheOneAccepted) {
  OnlineFixture f(/*headless=*/false);
  // On an optional this checks that there is no answer yet, which is different from an answer of
  // false.
  EXPECT_FALSE(f.interactive());
  SceneObject* panel = f.world.findObject("ServicesSignUpPanel");
  ASSERT_NE(panel, nullptr);
  const std::string first = f.games->offeredName();
  // rfind from position 0 matches only at the start, so this is a prefix check; the rest of the
  // name is generated.
  EXPECT_EQ(first.rfind("Jugador", 0), 0u) << first;
  EXPECT_EQ(panelText(*panel, "OfferedName"), first);

  pressPanelButton(f.world, *panel, "OtherNameButton");
  const std::string second = f.games->offeredName();
  EXPECT_NE(second, first);
  EXPECT_EQ(panelText(*panel, "OfferedName"), second);

  // A taken name leaves the panel up, saying so; another one goes through.
  pressPanelButton(f.world, *panel, "AcceptButton");
  // One request in all: offering names sends nothing, and accepting sends the name now on the
  // panel, not the first one offered.
  ASSERT_EQ(f.http->sent.size(), 1u);
  EXPECT_EQ(f.http->sent[0].body, R"({"name":")" + second + R"("})");
  // 409 settles the name but not the sign-in, so signedIn stays empty and the same panel is used
  // for the next try.
  f.http->answer(jsonAnswer(409, R"({"error": "taken"})"));
  f.frame();
  EXPECT_FALSE(f.signedIn);
  EXPECT_EQ(panelText(*panel, "Status"), "Ese nombre ya está en uso");
  pressPanelButton(f.world, *panel, "OtherNameButton");
  pressPanelButton(f.world, *panel, "AcceptButton");
  f.http->answer(jsonAnswer(201, signUpAnswer(f.games->offeredName())));
  f.frame();
  EXPECT_EQ(f.signedIn, true);
  ASSERT_TRUE(f.games->lastSignedInAccount());
  EXPECT_EQ(f.games->lastSignedInAccount()->displayName, f.games->offeredName());
}

TEST(OnlineGameServices, CancellingTheSignUpPanelIsAFailedSignIn) {
  OnlineFixture f(/*headless=*/false);
  f.interactive();
  pressPanelButton(f.world, *f.world.findObject("ServicesSignUpPanel"), "CancelButton");
  f.frame();
  // Compared with false and not merely tested, since an empty optional would mean the sign-in was
  // still waiting.
  EXPECT_EQ(f.signedIn, false);
  EXPECT_TRUE(f.http->sent.empty());
}

// The inner scope ends the first world before the second opens the same folder, so only what was
// written there carries over. The second run has a window, where a sign-up would have shown its
// panel, and a new fake client, so an empty sent list speaks for that run alone.
TEST(OnlineGameServices, AKeptTokenSignsInSilentlyOnTheNextRunWithoutAskingTheServer) {
  TempDataFolder dir("kept");
  {
    OnlineFixture f(/*headless=*/true, dir.path());
    f.interactive();
    // Headless there is no panel to accept on; the offered name has already been sent by
    // interactive().
    f.http->answer(jsonAnswer(201, signUpAnswer(f.games->offeredName())));
    f.frame();
    EXPECT_EQ(f.signedIn, true);
  }
  OnlineFixture again(/*headless=*/false, dir.path());
  std::optional<bool> silent;
  again.games->silentSignIn(again.games->signInClient(again.games->buildSignInOptions(true)), [&](bool ok) { silent = ok; });
  EXPECT_EQ(silent, true);
  EXPECT_EQ(again.interactive(), true);
  EXPECT_EQ(again.world.findObject("ServicesSignUpPanel"), nullptr);
  EXPECT_TRUE(again.http->sent.empty());
}

// One player goes through both endings: a sign-out, after which the next sign-in needs no request,
// and a 401, after which the player and the file on disk are gone.
TEST(OnlineGameServices, SigningOutKeepsThePlayerSoSigningInAgainNeedsNoNewNameButARefusedTokenIsForgotten) {
  TempDataFolder dir("signout");
  OnlineFixture f(/*headless=*/true, dir.path());
  f.interactive();
  f.http->answer(jsonAnswer(201, signUpAnswer("Ana")));
  f.frame();
  const GamesSignInClient client = f.games->signInClient(f.games->buildSignInOptions(false));
  f.games->signOut(client, [] {});
  EXPECT_FALSE(f.games->lastSignedInAccount());
  std::optional<bool> silent;
  f.games->silentSignIn(client, [&](bool ok) { silent = ok; });
  EXPECT_EQ(silent, false);

  // Signed out, nothing goes to the server; signed in again (no request), the score goes.
  ServicesClient& online = *f.world.system<Providers>().online();
  std::filesystem::create_directories(dir / "replays");
  std::ofstream(dir / "replays" / "20270101-120000-Pueblo-9.replay") << "r";
  online.submit(dir / "replays" / "20270101-120000-Pueblo-9.replay");
  for (int i = 0; i < 5; ++i) f.frame();
  // Counted after five frames of being signed out. It must rise by exactly one after the sign-in,
  // which it would not if the score had already gone.
  const std::size_t sent = f.http->sent.size();
  // Clears the true left by the first sign-in, which would otherwise pass for the answer to the
  // next one.
  f.signedIn.reset();
  EXPECT_EQ(f.interactive(), true);
  EXPECT_EQ(f.http->sent.size(), sent);
  EXPECT_EQ(f.games->lastSignedInAccount()->displayName, "Ana");
  // Signing in sends nothing itself; the waiting score goes out on the frame after it.
  f.frame();
  ASSERT_EQ(f.http->sent.size(), sent + 1);
  EXPECT_EQ(f.http->sent.back().path, "/api/v1/scores");

  // A token the server no longer takes: the player is forgotten and the score waits for a new one.
  f.http->answer(jsonAnswer(401, R"({"error": "unknown token"})"));
  f.frame();
  EXPECT_FALSE(online.player());
  EXPECT_FALSE(std::filesystem::exists(dir / kServicesPlayerFile));
  EXPECT_EQ(online.submissions().at(0).state, SubmissionState::Waiting);
}

TEST(OnlineGameServices, TheLeaderboardScreenShowsTheWorldsBestWithTheOwnRowMarkedAndEscapedNames) {
  TempDataFolder dir("board");
  OnlineFixture f(/*headless=*/false, dir.path());
  f.interactive();
  pressPanelButton(f.world, *f.world.findObject("ServicesSignUpPanel"), "AcceptButton");
  f.http->answer(jsonAnswer(201, signUpAnswer("Ana")));
  f.frame();
  f.frame();  // the sign-up panel goes at the end of a frame

  f.games->startScreenForResult(f.games->createProxyActivity(), GamesScreen{GamesScreenKind::AllLeaderboards}, [](int) {});
  SceneObject* panel = f.world.findObject("ServicesLeaderboardPanel");
  ASSERT_NE(panel, nullptr);
  // Opening the screen sends the request at once, and this text stands until the reply is taken
  // in.
  EXPECT_EQ(panelText(*panel, "Status"), "Cargando...");
  EXPECT_EQ(f.http->sent.back().path, "/api/v1/leaderboard?limit=10");
  f.http->answer(jsonAnswer(200, R"({"entries": [
      {"rank": 1, "name": "Bo\u001b[2J", "score": 5000, "waves": 12, "map": "Cuartel", "replay": "/api/v1/replays/9"},
      {"rank": 2, "name": "ANA", "score": 900, "waves": 5, "map": "Pueblo", "replay": "/api/v1/replays/17"}]})"));
  f.frame();
  EXPECT_EQ(panelText(*panel, "Status"), "");
  // The JSON escape decodes to a control character, the start of a terminal sequence. It is shown
  // as a question mark and the printable rest, [2J, stays.
  EXPECT_EQ(panelText(*panel, "Row 1"), "1.  Bo?[2J   5000 puntos   12 oleadas   Cuartel");
  // The player signed up as Ana and the board says ANA, yet the row is marked, so a difference in
  // case does not hide the own row.
  EXPECT_EQ(panelText(*panel, "Row 2"), "2.  ANA (tú)   900 puntos   5 oleadas   Pueblo");

  // The request goes to the replay path given in the row, and the saved file takes its number from
  // there: 17 becomes servidor-17.replay.
  pressPanelButton(f.world, *panel, "Row 2 Download");
  EXPECT_EQ(f.http->sent.back().path, "/api/v1/replays/17");
  EXPECT_EQ(panelText(*panel, "Saved"), "Descargando la repetición...");
  f.http->answer(jsonAnswer(503, R"({"error": "busy"})"));
  f.frame();
  EXPECT_EQ(panelText(*panel, "Saved"), "No se pudo descargar: busy");
  // A failed download leaves the button working; the second press asks again and its result
  // replaces the error text.
  pressPanelButton(f.world, *panel, "Row 2 Download");
  f.http->answer(HttpResponse{200, "bytes", {}, 0});
  f.frame();
  const std::filesystem::path file = dir / "replays" / "servidor-17.replay";
  EXPECT_EQ(panelText(*panel, "Saved"), "Repetición guardada en " + file.string() + " (asedio --replay)");
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(OnlineGameServices, WhereAWatchingWindowCanOpenARowsMatchIsShownNotJustKept) {
  TempDataFolder dir("board-watch");
  OnlineFixture f(/*headless=*/false, dir.path());
  std::vector<std::filesystem::path> watched;
  // The viewer notes the file it is handed and answers true, meaning it took it; the screen then
  // speaks of another window instead of giving the path.
  f.world.system<ReplayViewer>().setViewer([&](const std::filesystem::path& file) {
    watched.push_back(file);
    return true;
  });
  f.interactive();
  pressPanelButton(f.world, *f.world.findObject("ServicesSignUpPanel"), "AcceptButton");
  f.http->answer(jsonAnswer(201, signUpAnswer("Ana")));
  f.frame();
  f.frame();
  f.games->startScreenForResult(f.games->createProxyActivity(), GamesScreen{GamesScreenKind::AllLeaderboards}, [](int) {});
  SceneObject* panel = f.world.findObject("ServicesLeaderboardPanel");
  ASSERT_NE(panel, nullptr);
  f.http->answer(jsonAnswer(200, R"({"entries": [
      {"rank": 1, "name": "Bo", "score": 5000, "waves": 12, "map": "Cuartel", "replay": "/api/v1/replays/9"}]})"));
  f.frame();
  // Read from the row's own button, whose caption offers watching once a viewer is set.
  EXPECT_EQ(panelText(*panel->findDescendant("Row 1 Download"), "Caption"), "Ver");
  pressPanelButton(f.world, *panel, "Row 1 Download");
  EXPECT_EQ(f.http->sent.back().path, "/api/v1/replays/9");
  f.http->answer(HttpResponse{200, "bytes", {}, 0});
  f.frame();
  ASSERT_EQ(watched.size(), 1u);
  // The replay is still saved in the data folder first, and the viewer gets that file's path.
  EXPECT_EQ(watched[0], dir / "replays" / "servidor-9.replay");
  EXPECT_EQ(panelText(*panel, "Saved"), "La repetición se abre en otra ventana");
}

// No sign-in happens here, so the leaderboard opens without one. The fake reply stands for a
// connection that failed, and its error text ends up after the colon.
TEST(OnlineGameServices, AServerThatIsDownLeavesTheLeaderboardScreenSayingSo) {
  OnlineFixture f(/*headless=*/false);
  f.games->startScreenForResult(f.games->createProxyActivity(), GamesScreen{GamesScreenKind::AllLeaderboards}, [](int) {});
  f.http->answer(noAnswer());
  f.frame();
  EXPECT_EQ(panelText(*f.world.findObject("ServicesLeaderboardPanel"), "Status"),
            "No se pudo cargar la clasificación: Connection refused");
}

// Built from a bare World, because the fixture would install a client. The dynamic_cast gives null
// for another type, so it checks which service the providers chose by themselves.
TEST(OnlineGameServices, WithoutAServerTheProvidersKeepTheOfflineServiceAndNoClient) {
  World world(worldConfig(/*headless=*/true));
  Providers& providers = world.system<Providers>();
  EXPECT_EQ(providers.online(), nullptr);
  EXPECT_NE(dynamic_cast<OfflineGameServices*>(&providers.gameServices()), nullptr);
}

}  // namespace
}  // namespace asedio::test
