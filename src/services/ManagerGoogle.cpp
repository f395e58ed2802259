// ManagerGoogle: the menu buttons shown by the connected flag, and their handlers.
#include "services/ManagerGoogle.h"

#include "services/SocialGooglePlay.h"

namespace asedio {

// Mirrors the shared client's connected flag onto the buttons and forwards presses to that client.
// The handlers change no button: a press reaches the flag through the client's callbacks, and a
// later refresh shows it.
void ManagerGoogle::refreshButtons() {
  SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get();
  if (!social) return;
  // Read once, so the sign-in button and the other three cannot disagree within a refresh.
  const bool connected = social->IsPlayerConnect();
  show(SingIn, !connected);
  show(SingOut, connected);
  show(ObScore, connected);
  show(Logros, connected);
}

void ManagerGoogle::GoogleSingIn() {
  if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) social->SingIn();
}

void ManagerGoogle::GoogleSingOut() {
  if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) social->SignOut();
}

void ManagerGoogle::GoogleSingScore(const std::string& idScore) {
  if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) social->ShowScore(idScore);
}

void ManagerGoogle::GoogleSingLogros() {
  if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) social->ShowAchievement();
}

}  // namespace asedio
