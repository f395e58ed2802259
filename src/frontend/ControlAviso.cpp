// ControlAviso: reading the stored consent and either leaving for the menu or showing the notice.
#include "frontend/ControlAviso.h"

#include <string>

#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio {

void ControlAviso::onCreate() {
  PrefsStore& prefs = world().prefs();
  if (prefs.hasKey(kPrivacidadKey)) {
    // A value of another type (a hand-edited store) is no consent: asking again loses nothing.
    if (prefs.getInt(kPrivacidadKey, 0) != prefs.getInt(kPrivacidadKey, 1)) {
      log().warning(std::string("consent: preference \"") + kPrivacidadKey + "\" in " +
                    (prefs.isPersistent() ? prefs.databasePath().string() : std::string("the preferences store")) +
                    " is not an integer; the consent notice is shown again");
    } else {
      estadoPrivacidad = prefs.getInt(kPrivacidadKey);
      if (estadoPrivacidad != 0) {
        world().loadScene(kEscenaMenuInicio);
        return;
      }
    }
  }
  if (aviso) aviso->setActive(true);
}

}  // namespace asedio
