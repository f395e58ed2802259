// SocialGooglePlay: the one games-service client of the run — checks the service's runtime, signs
// the player in (silently or interactively) and out, keeps the connected flag, unlocks
// achievements, submits scores and opens the service's leaderboard and achievements screens.
//
// Every unlock and submission is dropped while the player is not signed in; none is queued for a
// later sign-in. All work goes through the games-service bridge (Providers::gameServices()), whose
// results come back through callbacks; a callback that arrives after this component is gone does
// nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class GameServices;
struct GamesScreen;

class SocialGooglePlay : public Component {
 public:
  // One a thread: a server re-plays several matches at once, each world on a thread of its own.
  static inline thread_local Ref<SocialGooglePlay> instanceSocialGooglePlay;

  bool playerConnect = false;
  bool _isServiceGoogleAvailable = false;

  // One unlock handed to the service, in the order sent.
  struct Unlock {
    std::string id;
    bool hidden = false;
    bool operator==(const Unlock&) const = default;
  };
  // One score handed to the service, in the order sent.
  struct Submission {
    std::int64_t score = 0;
    std::string idScore;
    bool operator==(const Submission&) const = default;
  };
  // What reached the service this run (the bridge has its own record); kept for the game's tests
  // and reports. Nothing sent while signed out appears here, then or later.
  std::vector<Unlock> sentUnlocks;
  std::vector<Submission> sentScores;

  SocialGooglePlay() = default;
  // A copy (a later scene's client) starts with no record of what this one sent.
  SocialGooglePlay(const SocialGooglePlay& other);

  // Single-instance rule, then the service check and the sign-in of a returning player.
  void onStart() override;

  void CompruebaServicioGoogle();
  // Silent sign-in, falling back to one interactive sign-in with the same client.
  void SingIn();
  void SingInNoSilencio();
  void SignOut();
  void Logro(const std::string& idLogro);
  // A hidden achievement: the service reveals it as it unlocks; the call is the same.
  void LogroOculto(const std::string& idLogro);
  // Submits `score` to leaderboard `idScore` with an empty score tag, while signed in.
  void SetScore(std::int64_t score, const std::string& idScore);
  void IntroduceScore(int scoreValue, const std::string& idScore);
  // Opens the list of every leaderboard; `idScore` is not used.
  void ShowScore(const std::string& idScore);
  void ShowAchievement();

  bool IsPlayerConnect() const { return playerConnect; }
  bool GoogleSeviceAvailable() const { return _isServiceGoogleAvailable; }

 private:
  GameServices& bridge() const;
  void unlock(const std::string& idLogro, bool hidden);
  void startScreen(const GamesScreen& screen);
};

}  // namespace asedio
