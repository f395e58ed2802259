// ControlAviso: the first scene's consent check — straight on to the main menu when the player has
// consented before, otherwise the consent notice is shown and stays until accepted.
//
// The consent lives in the preferences store under "Privacidad": absent or 0 means not yet given,
// anything else means given; accepting writes 1 (privacidad::AceptaPrivacidad).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

inline constexpr const char* kPrivacidadKey = "Privacidad";
// The main menu's scene index, where consent leads.
inline constexpr int kEscenaMenuInicio = 1;

class ControlAviso : public Component {
 public:
  Ref<SceneObject> aviso;   // the consent notice; hidden until needed
  int estadoPrivacidad = 0;  // the stored consent, when one was found

  void onCreate() override;
};

}  // namespace asedio
