// privacidad: the consent notice's two buttons — accept (store the consent, go to the main menu)
// and read the privacy policy in the browser, which leaves the notice where it is.
//
// Reading the policy also writes its address on the notice: a machine without a browser (or one
// that cannot be started) would otherwise leave the press without any answer.
#pragma once

#include <string>

#include "frontend/PrivacyConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class Text;

class privacidad : public Component {
 public:
  // The policy page; only an http:// or https:// address is opened or shown.
  std::string urlPrivacidad = PrivacyConfig::privacyPolicyUrl;
  // Shown when the policy is asked for, with the address written into `textoUrl`; either may be empty.
  Ref<SceneObject> avisoUrl;
  Ref<Text> textoUrl;

  void AceptaPrivacidad();
  void MuestraUrl();
};

}  // namespace asedio
