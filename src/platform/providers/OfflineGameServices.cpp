// The offline games service: local profile, records in games.db, and its screens as in-game panels.
#include "platform/providers/OfflineGameServices.h"

#include <cstdlib>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

// Opaque: the menu behind must not show through the service's screen.
constexpr glm::vec4 kServicesBackdrop{0.05f, 0.09f, 0.12f, 1.f};
// Colours for the text lines: kUnlocked marks achieved rows, kLocked both the rows still to be won
// and the note under a board without scores.
constexpr glm::vec4 kUnlocked{0.55f, 0.95f, 0.55f, 1.f};
constexpr glm::vec4 kLocked{0.75f, 0.75f, 0.75f, 1.f};

// Falls back to "Jugador" when USER is unset or set to an empty string, so the profile made from
// it has a name.
std::string loginName() {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Jugador";
}

}  // namespace

// An empty clock is replaced here, so now() can call clock_ without testing it. self_ holds a
// pointer to this object behind a shared_ptr; panel callbacks take weak copies of it, and those
// stop locking once the destructor drops the only strong one.
OfflineGameServices::OfflineGameServices(World& world, std::filesystem::path dataDir, Clock clock, std::string playerName)
    : world_(world),
      dataDir_(std::move(dataDir)),
      clock_(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })),
      playerName_(playerName.empty() ? loginName() : std::move(playerName)),
      self_(std::make_shared<OfflineGameServices*>(this)) {}

// Dropping self_ first makes the sign-in button's lock fail from here on, even if its panel
// outlives the service.
OfflineGameServices::~OfflineGameServices() {
  self_.reset();
  // A panel left up would report to nobody; take it down with the service.
  if (ProviderPanel* panel = panel_.get()) {
    // Cleared before close() so that taking the panel down cannot run the waiting sign-in or
    // screen callback; that callback is dropped, not answered with a failure.
    panel->onGone = nullptr;
    panel->close();
  }
}

// Opening is put off until a record is first read or written; after that the same GamesDatabase
// serves the service for its whole life.
GamesDatabase& OfflineGameServices::database() {
  if (!database_) database_.emplace(GamesDatabase::open(dataDir_, world_.log()));
  return *database_;
}

// A stored profile wins over playerName_, which matters only while there is none: with "Ana" the
// fresh profile gets account id "local-Ana", name "Ana" and is signed out. The fresh one is
// returned whether or not the write succeeded.
GamesProfile OfflineGameServices::profile() {
  if (std::optional<GamesProfile> stored = database().profile()) return *stored;
  GamesProfile fresh{"local-" + playerName_, playerName_, false};
  database().saveProfile(fresh);
  return fresh;
}

// Reads the whole profile and writes it back with one flag changed, so account id and name survive
// signing in and out. On a first run, profile() creates the record before it is changed.
void OfflineGameServices::setSignedIn(bool signedIn) {
  GamesProfile p = profile();
  p.signedIn = signedIn;
  database().saveProfile(p);
}

std::string OfflineGameServices::now() const { return gamesTimestamp(clock_()); }

void OfflineGameServices::makeAvailable(Done done) {
  if (done) done(true);
}

std::optional<GamesAccount> OfflineGameServices::lastSignedInAccount() {
  GamesProfile p = profile();
  if (!p.signedIn) return std::nullopt;
  return GamesAccount{p.accountId, p.name};
}

// Ids count up from 1. The client is only a token here: the sign-in and sign-out methods below
// take one but do not look at it.
GamesSignInClient OfflineGameServices::signInClient(const GamesSignInOptions& options) {
  return {++lastClientId_, options};
}

// Only reports the stored flag: it never puts up a panel and never changes the profile.
void OfflineGameServices::silentSignIn(const GamesSignInClient&, Done done) {
  const bool ok = isSignedIn();
  if (done) done(ok);
}

// Without a window nobody could press the panel's button, so a headless run signs in directly and
// the flag has to be stored here. In both direct cases the callback runs before this call returns;
// with a panel it waits until the panel goes.
void OfflineGameServices::interactiveSignIn(const GamesSignInClient&, Done done) {
  if (isSignedIn() || world_.config().headless) {
    setSignedIn(true);
    if (done) done(true);
    return;
  }
  showSignInPanel(std::move(done));
}

void OfflineGameServices::showSignInPanel(Done done) {
  // One panel at a time: whatever is still up, a screen or an earlier sign-in question, is closed
  // before panel_ is pointed at the new one.
  if (ProviderPanel* old = panel_.get()) old->close();
  ProviderPanel& panel = makeProviderPanel(world_, "GamesSignInPanel", kServicesBackdrop);
  SceneObject& root = panel.object();
  std::weak_ptr<OfflineGameServices*> service = self_;
  // Shared by the sign-in button, which sets it, and onGone, which reads it. It starts false, so
  // each way out that skips the button reports a failed sign-in.
  auto chosen = std::make_shared<bool>(false);
  auto shared = std::make_shared<Done>(std::move(done));
  // The buttons reach the panel through this Ref and test it, so a press does nothing to a panel
  // that has already gone.
  Ref<ProviderPanel> self = &panel;

  addPanelText(world_, root, "Title", "Google Play Games", {0.f, -160.f}, 40);
  addPanelText(world_, root, "Question", "¿Iniciar sesión como " + profile().name + "?", {0.f, -260.f}, 28);
  addPanelButton(world_, root, "SignInButton", "Entrar como " + profile().name, {0.f, -380.f}, {480.f, 72.f},
                 [service, chosen, self] {
                   // The order matters: the flag is stored and the choice recorded before close(),
                   // because onGone passes on *chosen and its callback may ask at once who is
                   // signed in.
                   if (auto s = service.lock()) (*s)->setSignedIn(true);
                   *chosen = true;
                   if (ProviderPanel* p = self.get()) p->close();
                 });
  Button& cancel = addPanelButton(world_, root, "CancelButton", "Cancelar", {0.f, -480.f}, {480.f, 72.f}, [self] {
    if (ProviderPanel* p = self.get()) p->close();
  });
  backPresses(panel, cancel);
  // Closing the panel any way but the sign-in button (cancel, the world going) is a failed sign-in.
  panel.onGone = [chosen, shared] {
    if (*shared) (*shared)(*chosen);
  };
  panel_ = &panel;
}

// Clears only the flag; the profile and the records stay, so the same player finds them again
// after the next sign-in.
void OfflineGameServices::signOut(const GamesSignInClient&, std::function<void()> done) {
  setSignedIn(false);
  if (done) done();
}

// The result of unlock() is not used: a repeated unlock keeps its first date and the caller is not
// told.
void OfflineGameServices::unlockAchievement(const std::string& achievementId) {
  if (!isSignedIn()) return;
  database().unlock(achievementId, now());
}

// Scores are not compared here; ranking happens when bestScores() reads them back.
void OfflineGameServices::submitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) {
  if (!isSignedIn()) return;
  database().addScore(leaderboardId, score, scoreTag, now());
}

// Shows nothing itself. It hands back a GamesScreen that the caller passes to
// startScreenForResult(), and the sign-in check is made here, not there.
void OfflineGameServices::allLeaderboardsScreen(ScreenDone done) {
  GamesScreenResult result;
  if (isSignedIn()) {
    result.success = true;
    result.screen = GamesScreen{GamesScreenKind::AllLeaderboards};
  } else {
    result.errorMessage = kNotSignedIn;
  }
  if (done) done(result);
}

void OfflineGameServices::achievementsScreen(ScreenDone done) {
  GamesScreenResult result;
  if (isSignedIn()) {
    result.success = true;
    result.screen = GamesScreen{GamesScreenKind::Achievements};
  } else {
    result.errorMessage = kNotSignedIn;
  }
  if (done) done(result);
}

// A proxy is just a number held in openProxies_ until finishProxyActivity() erases it; finishing
// one twice, or an unknown one, changes nothing.
GamesProxyActivity OfflineGameServices::createProxyActivity() {
  GamesProxyActivity proxy{++lastProxyId_};
  openProxies_.insert(proxy.id);
  return proxy;
}

void OfflineGameServices::finishProxyActivity(const GamesProxyActivity& proxy) { openProxies_.erase(proxy.id); }

// The panel's text is built once, from the records at this moment, so an unlock or score made
// while it is up appears only the next time. Any kind other than Achievements gets the
// leaderboards.
void OfflineGameServices::startScreenForResult(const GamesProxyActivity&, const GamesScreen& screen,
                                               std::function<void(int resultCode)> done) {
  if (ProviderPanel* old = panel_.get()) old->close();
  const bool achievements = screen.kind == GamesScreenKind::Achievements;
  ProviderPanel& panel =
      makeProviderPanel(world_, achievements ? "GamesAchievementsPanel" : "GamesLeaderboardsPanel", kServicesBackdrop);
  if (achievements) {
    showAchievementsPanel(panel);
  } else {
    showLeaderboardsPanel(panel);
  }
  Ref<ProviderPanel> self = &panel;
  Button& close = addPanelButton(world_, panel.object(), "CloseButton", "Cerrar", {0.f, -670.f}, {240.f, 60.f}, [self] {
    if (ProviderPanel* p = self.get()) p->close();
  });
  backPresses(panel, close);
  // There is a single outcome: however the panel goes, the caller receives kScreenLeft.
  panel.onGone = [done = std::move(done)] {
    if (done) done(kScreenLeft);
  };
  panel_ = &panel;
}

// Rows come in catalogue order, followed by unlocks the catalogue lacks, oldest first. Before
// describe() has been called the catalogue adds no rows, and each unlock appears under its id.
std::vector<GamesAchievementRow> OfflineGameServices::achievementRows() {
  std::vector<GamesUnlock> unlocks = database().unlocks();
  // Returns a pointer into the local unlocks vector, which must therefore stay unchanged while
  // rows are built.
  auto unlockedAt = [&](const std::string& id) -> const GamesUnlock* {
    for (const GamesUnlock& u : unlocks) {
      if (u.achievementId == id) return &u;
    }
    return nullptr;
  };
  std::vector<GamesAchievementRow> rows;
  std::set<std::string> listed;
  for (const GamesAchievementInfo& info : catalogue_.achievements) {
    GamesAchievementRow row{info.id, info.name, info.description, GamesAchievementRow::State::Locked, {}};
    // The unlock is tested before the hidden flag, so a hidden achievement shows its real name and
    // description once it is won.
    if (const GamesUnlock* u = unlockedAt(info.id)) {
      row.state = GamesAchievementRow::State::Unlocked;
      row.unlockedAt = u->unlockedAt;
    } else if (info.hidden) {
      row.state = GamesAchievementRow::State::Hidden;
      // Both texts are replaced so the screen gives nothing away; row.id stays real and ends up
      // only in the text object's name.
      row.title = "Logro oculto";
      row.description = "Sigue jugando para descubrirlo";
    }
    rows.push_back(row);
    listed.insert(info.id);
  }
  // Unlocks the catalogue does not name still show, under their ids.
  for (const GamesUnlock& u : unlocks) {
    if (listed.count(u.achievementId)) continue;
    rows.push_back({u.achievementId, u.achievementId, {}, GamesAchievementRow::State::Unlocked, u.unlockedAt});
  }
  return rows;
}

// Catalogue boards are listed even without scores, with an empty best list; boards known only from
// stored scores follow, with the id as name.
std::vector<GamesLeaderboardBlock> OfflineGameServices::leaderboardBlocks() {
  std::vector<GamesLeaderboardBlock> blocks;
  std::set<std::string> listed;
  for (const GamesLeaderboardInfo& info : catalogue_.leaderboards) {
    blocks.push_back({info.id, info.name, database().bestScores(info.id, kBestShown)});
    listed.insert(info.id);
  }
  for (const std::string& id : database().leaderboardsWithScores()) {
    if (listed.count(id)) continue;
    blocks.push_back({id, id, database().bestScores(id, kBestShown)});
  }
  return blocks;
}

void OfflineGameServices::showAchievementsPanel(ProviderPanel& panel) {
  SceneObject& root = panel.object();
  addPanelText(world_, root, "Title", "Logros", {0.f, -40.f}, 36);
  // Rows start under the title and step down 30 units, so the third sits at -150.
  float y = -90.f;
  for (const GamesAchievementRow& row : achievementRows()) {
    std::string line;
    glm::vec4 color = kLocked;
    switch (row.state) {
      case GamesAchievementRow::State::Unlocked:
        // Rows from outside the catalogue have no description, so its separator is left out too:
        // "[x] some_id - conseguido el 2026-12-23 01:30:00".
        line = "[x] " + row.title + (row.description.empty() ? "" : " - " + row.description) + " - conseguido el " +
               row.unlockedAt;
        color = kUnlocked;
        break;
      case GamesAchievementRow::State::Locked:
        line = "[ ] " + row.title + " - " + row.description + " - por conseguir";
        break;
      case GamesAchievementRow::State::Hidden:
        line = "[?] " + row.title + " - " + row.description;
        break;
    }
    addPanelText(world_, root, "Achievement " + row.id, line, {0.f, y}, 18, color);
    y -= 30.f;
  }
}

// y runs on from board to board, so the height of one places the next: three scores take 28 + 3 *
// 20 + 8 = 96 units, moving the second heading from -90 to -186. An empty board takes 28 + 20 + 8
// = 56.
void OfflineGameServices::showLeaderboardsPanel(ProviderPanel& panel) {
  SceneObject& root = panel.object();
  addPanelText(world_, root, "Title", "Clasificaciones", {0.f, -40.f}, 36);
  float y = -90.f;
  for (const GamesLeaderboardBlock& block : leaderboardBlocks()) {
    addPanelText(world_, root, "Board " + block.id, block.name, {0.f, y}, 22);
    y -= 28.f;
    if (block.best.empty()) {
      addPanelText(world_, root, "Board " + block.id + " empty", "Aún no hay puntuaciones", {0.f, y}, 16, kLocked);
      y -= 20.f;
    }
    for (std::size_t i = 0; i < block.best.size(); ++i) {
      const GamesScoreEntry& entry = block.best[i];
      const std::string place = std::to_string(i + 1);
      addPanelText(world_, root, "Board " + block.id + " #" + place,
                   place + ".  " + std::to_string(entry.score) + "   " + entry.submittedAt, {0.f, y}, 16);
      y -= 20.f;
    }
    y -= 8.f;
  }
}

}  // namespace asedio
