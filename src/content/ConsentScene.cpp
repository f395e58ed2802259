// Building the consent scene: the run-long objects first, then the notice and its two buttons.
#include "content/ConsentScene.h"

#include "content/hud/MenuWidgets.h"
#include "content/RunSingletons.h"
#include "content/hud/UiBuild.h"
#include "frontend/ControlAviso.h"
#include "frontend/privacidad.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace asedio {

void buildConsentScene(World& world) {
  addRunSingletons(world);

  SceneObject& canvas = makeCanvas(world, consent_names::kCanvas);
  SceneObject& aviso = makePanel(world, canvas, consent_names::kAviso, menu_style::kSheet);
  menuCaption(world, aviso, "TextTituloAviso", "PRIVACIDAD", {0.5f, 0.8f}, 52, menu_style::kTitle);
  menuCaption(world, aviso, "TextAviso1", "ESTE JUEGO MUESTRA ANUNCIOS Y GUARDA TUS AJUSTES,", {0.5f, 0.64f});
  menuCaption(world, aviso, "TextAviso2", "TUS LOGROS Y TUS PUNTUACIONES.", {0.5f, 0.57f});
  menuCaption(world, aviso, "TextAviso3", "PARA JUGAR, ACEPTA LA POLÍTICA DE PRIVACIDAD.", {0.5f, 0.5f});

  auto& handlers = aviso.addComponent<privacidad>();
  Ref<privacidad> target = &handlers;
  menuButton(world, aviso, consent_names::kBotonPolitica, "POLÍTICA DE PRIVACIDAD", {0.32f, 0.25f}, {400.f, 72.f},
             [target] {
               if (privacidad* p = target.get()) p->MuestraUrl();
             });
  menuButton(world, aviso, consent_names::kBotonAcepta, "ACEPTAR", {0.68f, 0.25f}, {400.f, 72.f}, [target] {
    if (privacidad* p = target.get()) p->AceptaPrivacidad();
  });
  // Under the buttons, for a machine where no browser comes up: the address to type elsewhere.
  SceneObject& lee = makeElement(world, aviso, consent_names::kAvisoUrl, {0.5f, 0.1f}, {0.f, 0.f}, {1240.f, 80.f});
  lee.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  menuCaption(world, lee, "TextLeePolitica", "SI NO SE ABRE EL NAVEGADOR, LA POLÍTICA ESTÁ EN:", {0.5f, 0.75f}, 22,
              menu_style::kMuted);
  Text& url = menuCaption(world, lee, consent_names::kTextoUrl, "", {0.5f, 0.25f}, 24, menu_style::kFill);
  // Addresses run long: the whole width of the notice.
  url.getComponent<RectTransform>()->sizeDelta.x = 1240.f;
  lee.setActive(false);
  handlers.avisoUrl = &lee;
  handlers.textoUrl = &url;
  aviso.setActive(false);

  // Last, so everything it might show is already built.
  world.createObject(consent_names::kControlAviso).addComponent<ControlAviso>().aviso = &aviso;
}

}  // namespace asedio
