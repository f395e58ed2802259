// ManagerGoogle: the main menu's games-service buttons — the sign-in button while signed out;
// sign-out, leaderboard and achievements while signed in — and their handlers.
//
// The buttons follow the client's connected flag from the frame after it changes. With no client
// instance the buttons stay as the scene made them and the handlers do nothing.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class ManagerGoogle : public Component {
 public:
  Ref<SceneObject> Logros;   // achievements button
  Ref<SceneObject> SingIn;   // sign-in button
  Ref<SceneObject> SingOut;  // sign-out button
  Ref<SceneObject> ObScore;  // leaderboard button

  void onStart() override { refreshButtons(); }
  void onFrame() override { refreshButtons(); }

  // Button handlers.
  void GoogleSingIn();
  void GoogleSingOut();
  void GoogleSingScore(const std::string& idScore);
  void GoogleSingLogros();

 private:
  void refreshButtons();
};

}  // namespace asedio
