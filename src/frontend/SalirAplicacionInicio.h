// SalirAplicacionInicio: the Back key's exit confirmation, the application's exit, and a message
// panel shown and hidden by two handlers.
//
// A Back press that no open panel took shows the confirmation; hiding it again is up to the panel's
// own controls (Back presses its "NO").
// Leaving saves the settings through the match hub when the scene has one (the menu has none: its
// settings were saved when the settings panel closed).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class GameManager;

class SalirAplicacionInicio : public Component {
 public:
  Ref<SceneObject> hudPause;    // the exit confirmation
  Ref<SceneObject> hudMensaje;  // the message panel
  Ref<GameManager> gameManager;

  void onCreate() override;
  void onFrame() override;

  // Button handlers.
  void ExitApplication();
  void ActivaMensaje();
  void DesactivaMensaje();
};

}  // namespace asedio
