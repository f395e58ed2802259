// privacidad: accepting the consent and opening the policy page.
#include "frontend/privacidad.h"

#include "frontend/ControlAviso.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/UrlOpener.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"

namespace asedio {

void privacidad::AceptaPrivacidad() {
  log().info("Carga Escena");
  PrefsStore& prefs = world().prefs();
  prefs.setInt(kPrivacidadKey, 1);
  // The store keeps values in memory until saved: unsaved, the notice would come back next run.
  prefs.save();
  world().loadScene(kEscenaMenuInicio);
}

void privacidad::MuestraUrl() {
  log().info("abrir Url");
  openUrl(world(), urlPrivacidad);
  // Whether or not a browser came up (xdg-open may start and then find none), the player can read
  // the address. One the opener refused is not a web page and is not shown either.
  if (!isWebAddress(urlPrivacidad)) return;
  if (Text* label = textoUrl.get()) label->text = urlPrivacidad;
  if (avisoUrl) avisoUrl->setActive(true);
}

}  // namespace asedio
