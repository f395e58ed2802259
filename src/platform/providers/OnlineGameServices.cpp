// The online games service's sign-in: the token kept, or a panel offering a name to sign up with.
#include "platform/providers/OnlineGameServices.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

// Answers the game's sign-in and screen requests from the server client, putting up a panel where
// the player has something to choose or read. Interactive sign-in tries the client's existing
// player first, then signs up: directly on a headless run, through the panel otherwise. The open
// panel is tracked in panel_, and opening another closes the earlier one, which reports its end on
// the spot. Callbacks given to the client hold self_ weakly, and the destructor drops it first, so
// a late answer finds it expired.
constexpr glm::vec4 kBackdrop{0.05f, 0.09f, 0.12f, 1.f};
constexpr glm::vec4 kProblem{1.f, 0.55f, 0.45f, 1.f};

}  // namespace

OnlineGameServices::OnlineGameServices(World& world, ServicesClient& online, std::uint32_t nameSeed)
    : world_(world), online_(online), names_(nameSeed), self_(std::make_shared<OnlineGameServices*>(this)) {
  // Drawn here and not when the panel opens, because a headless run signs up with this name
  // without building a panel.
  offeredName_ = drawName();
}

OnlineGameServices::~OnlineGameServices() {
  self_.reset();
  if (ProviderPanel* panel = panel_.get()) {
    // Closing runs onGone, so it is cleared first: a caller still waiting on the panel gets no
    // answer once the service goes.
    panel->onGone = nullptr;
    panel->close();
  }
}

std::string OnlineGameServices::drawName() {
  // Both bounds are included, so the number has four digits: a draw of 1234 gives "Jugador1234".
  // Nothing stops a name from coming up again.
  return "Jugador" + std::to_string(std::uniform_int_distribution<int>(1000, 9999)(names_));
}

void OnlineGameServices::makeAvailable(Done done) {
  if (done) done(true);
}

std::optional<GamesAccount> OnlineGameServices::lastSignedInAccount() {
  // player() is dereferenced below, so the signed-in check has to come first.
  if (!online_.signedIn()) return std::nullopt;
  return GamesAccount{std::to_string(online_.player()->id), online_.player()->name};
}

void OnlineGameServices::silentSignIn(const GamesSignInClient&, Done done) {
  if (done) done(online_.signedIn());
}

void OnlineGameServices::interactiveSignIn(const GamesSignInClient&, Done done) {
  // A player who signed out on this machine comes back as themselves: the server gave one token.
  if (online_.signedIn() || online_.signIn()) {
    if (done) done(true);
    return;
  }
  if (world_.config().headless) {
    std::weak_ptr<OnlineGameServices*> service = self_;
    // An empty problem means the sign-up worked. A refused name answers false, with no second name
    // tried.
    online_.signUp(offeredName_, [service, done = std::move(done)](const std::string& problem) {
      if (service.expired()) return;
      if (done) done(problem.empty());
    });
    return;
  }
  showSignUpPanel(std::move(done));
}

void OnlineGameServices::showSignUpPanel(Done done) {
  // close() reports at once, so an earlier sign-in still waiting hears false before the new panel
  // is built.
  if (ProviderPanel* old = panel_.get()) old->close();
  ProviderPanel& panel = makeProviderPanel(world_, "ServicesSignUpPanel", kBackdrop);
  SceneObject& root = panel.object();
  std::weak_ptr<OnlineGameServices*> service = self_;
  // Shared by the Accept answer, which sets it, and onGone, which reads it. It starts false, so
  // leaving the panel in any other way counts as not signed in.
  auto signedUp = std::make_shared<bool>(false);
  auto shared = std::make_shared<Done>(std::move(done));
  Ref<ProviderPanel> self = &panel;

  addPanelText(world_, root, "Title", "Jugar en línea", {0.f, -140.f}, 40);
  addPanelText(world_, root, "Question", "Tu nombre en las clasificaciones:", {0.f, -220.f}, 26);
  Ref<Text> name = &addPanelText(world_, root, "OfferedName", offeredName_, {0.f, -280.f}, 34, {1.f, 0.9f, 0.3f, 1.f});
  Ref<Text> status = &addPanelText(world_, root, "Status", "", {0.f, -330.f}, 22, kProblem);
  addPanelButton(world_, root, "AcceptButton", "Aceptar", {0.f, -400.f}, {400.f, 64.f},
                 [service, signedUp, self, status] {
                   auto s = service.lock();
                   if (!s) return;
                   if (Text* t = status.get()) t->text = "Creando el jugador...";
                   (*s)->online_.signUp((*s)->offeredName_, [service, signedUp, self, status](const std::string& problem) {
                     if (service.expired()) return;
                     if (problem.empty()) {
                       *signedUp = true;
                       // The flag is set before this because close() runs onGone immediately, and
                       // onGone reads it.
                       if (ProviderPanel* p = self.get()) p->close();
                     } else if (Text* t = status.get()) {
                       // A refusal leaves the panel up, so the player can draw another name and
                       // accept again.
                       t->text = problem;
                     }
                   });
                 });
  addPanelButton(world_, root, "OtherNameButton", "Otro nombre", {0.f, -480.f}, {400.f, 64.f}, [service, name, status] {
    auto s = service.lock();
    if (!s) return;
    (*s)->offeredName_ = (*s)->drawName();
    if (Text* t = name.get()) t->text = (*s)->offeredName_;
    // The message was about the name just replaced, so it goes with it.
    if (Text* t = status.get()) t->text = "";
  });
  Button& cancel = addPanelButton(world_, root, "CancelButton", "Cancelar", {0.f, -560.f}, {400.f, 64.f}, [self] {
    if (ProviderPanel* p = self.get()) p->close();
  });
  backPresses(panel, cancel);
  // The sign-in is answered here alone: a successful sign-up, Cancel, Back and removal of the
  // panel all end in onGone, which the panel runs once.
  panel.onGone = [signedUp, shared] {
    if (*shared) (*shared)(*signedUp);
  };
  panel_ = &panel;
}

void OnlineGameServices::signOut(const GamesSignInClient&, std::function<void()> done) {
  online_.signOut();
  if (done) done();
}

void OnlineGameServices::allLeaderboardsScreen(ScreenDone done) {
  // The world's best are public: no sign-in needed to read them.
  GamesScreenResult result;
  result.success = true;
  result.screen = GamesScreen{GamesScreenKind::AllLeaderboards};
  if (done) done(result);
}

void OnlineGameServices::achievementsScreen(ScreenDone done) {
  GamesScreenResult result;
  if (online_.signedIn()) {
    result.success = true;
    result.screen = GamesScreen{GamesScreenKind::Achievements};
  } else {
    result.errorMessage = kNotSignedIn;
  }
  if (done) done(result);
}

GamesProxyActivity OnlineGameServices::createProxyActivity() {
  // Incremented before use, so the first proxy gets id 1. The id stays in openProxies_ until
  // finishProxyActivity erases it.
  GamesProxyActivity proxy{++lastProxyId_};
  openProxies_.insert(proxy.id);
  return proxy;
}

void OnlineGameServices::startScreenForResult(const GamesProxyActivity&, const GamesScreen& screen,
                                              std::function<void(int resultCode)> done) {
  if (ProviderPanel* old = panel_.get()) old->close();
  // Any kind other than Achievements is shown as the leaderboard.
  const bool achievements = screen.kind == GamesScreenKind::Achievements;
  ProviderPanel& panel = makeProviderPanel(world_, achievements ? "ServicesAchievementsPanel" : "ServicesLeaderboardPanel", kBackdrop);
  if (achievements) {
    fillAchievements(panel);
  } else {
    fillLeaderboard(panel);
  }
  Ref<ProviderPanel> self = &panel;
  Button& close = addPanelButton(world_, panel.object(), "CloseButton", "Cerrar", {0.f, -670.f}, {240.f, 60.f}, [self] {
    if (ProviderPanel* p = self.get()) p->close();
  });
  backPresses(panel, close);
  // The caller hears kScreenLeft however the panel ends, whether by Close, Back, removal or
  // another panel taking its place. The exception is the service's destructor, which clears this
  // callback.
  panel.onGone = [done = std::move(done)] {
    if (done) done(kScreenLeft);
  };
  panel_ = &panel;
}

}  // namespace asedio
