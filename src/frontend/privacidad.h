// privacidad: the consent notice's two buttons — accept (store the consent, go to the main menu)
// and read the privacy policy in the browser, which leaves the notice where it is.
#pragma once

#include <string>

#include "frontend/PrivacyConfig.h"
#include "platform/core/Component.h"

namespace asedio {

class privacidad : public Component {
 public:
  // The policy page; only an http:// or https:// address is opened.
  std::string urlPrivacidad = PrivacyConfig::privacyPolicyUrl;

  void AceptaPrivacidad();
  void MuestraUrl();
};

}  // namespace asedio
