// SocialGooglePlay: start-up, sign-in and sign-out, unlocks, score submissions and the service's screens.
#include "services/SocialGooglePlay.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/providers/GameServices.h"
#include "platform/providers/Providers.h"
#include "services/VarnholtCatalogue.h"

namespace asedio {

// Puts one scene-surviving component in front of the games-service bridge. playerConnect is the
// gate: sign-in and sign-out callbacks write it, and unlock and SetScore read it before they send
// and record. Callbacks capture a Ref and look the component up again on arrival, since it may
// have been destroyed by then. Both screen openers end in startScreen and do not consult the flag.
SocialGooglePlay::SocialGooglePlay(const SocialGooglePlay& other)
    : Component(other), playerConnect(other.playerConnect), _isServiceGoogleAvailable(other._isServiceGoogleAvailable) {}

GameServices& SocialGooglePlay::bridge() const { return world().system<Providers>().gameServices(); }

void SocialGooglePlay::onStart() {
  if (!instanceSocialGooglePlay) {
    world().keepAcrossLoads(object());
    instanceSocialGooglePlay = this;
    bridge().describe(varnholtCatalogue());
    CompruebaServicioGoogle();
    // A returning player is signed in again without pressing a button.
    if (bridge().lastSignedInAccount()) SingInNoSilencio();
  } else if (instanceSocialGooglePlay.get() != this) {
    // A later scene brings its own client object; it is destroyed whole, so the first one keeps
    // its sign-in state and its records.
    world().destroy(object());
  }
}

void SocialGooglePlay::CompruebaServicioGoogle() {
  // Code 0 means the runtime is usable now. On another code the flag keeps its value until the
  // makeAvailable callback writes the result.
  if (bridge().availabilityCode() == 0) {
    _isServiceGoogleAvailable = true;
    return;
  }
  // Nothing waits for the answer: sign-in is tried whether or not the player installs the runtime.
  Ref<SocialGooglePlay> self = this;
  bridge().makeAvailable([self](bool success) {
    if (SocialGooglePlay* me = self.get()) me->_isServiceGoogleAvailable = success;
  });
}

void SocialGooglePlay::SingIn() {
  GameServices& games = bridge();
  const GamesSignInClient client = games.signInClient(games.buildSignInOptions(/*requestId=*/true));
  Ref<SocialGooglePlay> self = this;
  // The client is captured by value because the fallback needs it after SingIn has returned. A
  // silent failure does not touch playerConnect; the interactive answer decides it.
  games.silentSignIn(client, [self, client](bool success) {
    SocialGooglePlay* me = self.get();
    if (!me) return;
    if (success) {
      me->playerConnect = true;
      return;
    }
    me->bridge().interactiveSignIn(client, [self](bool interactiveSuccess) {
      if (SocialGooglePlay* again = self.get()) again->playerConnect = interactiveSuccess;
    });
  });
}

// Skips the silent attempt, so a refused sign-in writes false to playerConnect straight away.
void SocialGooglePlay::SingInNoSilencio() {
  GameServices& games = bridge();
  const GamesSignInClient client = games.signInClient(games.buildSignInOptions(/*requestId=*/true));
  Ref<SocialGooglePlay> self = this;
  games.interactiveSignIn(client, [self](bool success) {
    if (SocialGooglePlay* me = self.get()) me->playerConnect = success;
  });
}

void SocialGooglePlay::SignOut() {
  GameServices& games = bridge();
  const GamesSignInClient client = games.signInClient(games.buildSignInOptions(/*requestId=*/false));
  Ref<SocialGooglePlay> self = this;
  games.signOut(client, [self] {
    // The flag drops only when the service answers, so unlocks and scores are still sent between
    // the request and this callback.
    if (SocialGooglePlay* me = self.get()) me->playerConnect = false;
  });
}

void SocialGooglePlay::unlock(const std::string& idLogro, bool hidden) {
  if (!playerConnect) return;
  bridge().unlockAchievement(idLogro);
  // `hidden` goes only into the record; the bridge call is the same either way. Repeats are not
  // filtered, so unlocking one id twice sends and records it twice.
  sentUnlocks.push_back({idLogro, hidden});
}

void SocialGooglePlay::Logro(const std::string& idLogro) { unlock(idLogro, false); }

void SocialGooglePlay::LogroOculto(const std::string& idLogro) { unlock(idLogro, true); }

void SocialGooglePlay::SetScore(std::int64_t score, const std::string& idScore) {
  if (!playerConnect) return;
  // The bridge takes the id before the score, while the Submission record below holds the score
  // first.
  bridge().submitScore(idScore, score, "");
  sentScores.push_back({score, idScore});
}

void SocialGooglePlay::IntroduceScore(int scoreValue, const std::string& idScore) {
  SetScore(static_cast<std::int64_t>(scoreValue), idScore);
}

void SocialGooglePlay::ShowScore(const std::string& /*idScore*/) {
  Ref<SocialGooglePlay> self = this;
  bridge().allLeaderboardsScreen([self](const GamesScreenResult& result) {
    SocialGooglePlay* me = self.get();
    if (!me || !result.success || !result.screen) return;  // a failed leaderboard screen shows and logs nothing
    me->startScreen(*result.screen);
  });
}

void SocialGooglePlay::ShowAchievement() {
  Ref<SocialGooglePlay> self = this;
  bridge().achievementsScreen([self](const GamesScreenResult& result) {
    SocialGooglePlay* me = self.get();
    if (!me) return;
    // Success without a screen counts as failure too, because startScreen is handed the
    // dereferenced screen.
    if (!result.success || !result.screen) {
      me->log().info("Failed to Get Achievements Intent " + result.errorMessage);
      return;
    }
    me->startScreen(*result.screen);
  });
}

void SocialGooglePlay::startScreen(const GamesScreen& screen) {
  GameServices& games = bridge();
  const GamesProxyActivity proxy = games.createProxyActivity();
  // The callback keeps its own copy of the proxy, so the activity finished is the one this screen
  // was started on. The result code does not matter.
  Ref<SocialGooglePlay> self = this;
  // The player has left the service's screen: its stand-in activity is done.
  games.startScreenForResult(proxy, screen, [self, proxy](int /*resultCode*/) {
    if (SocialGooglePlay* me = self.get()) me->bridge().finishProxyActivity(proxy);
  });
}

}  // namespace asedio
