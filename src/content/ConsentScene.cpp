// Building the consent scene: the run-long objects first, then the notice and its two buttons.
#include "content/ConsentScene.h"

#include "content/MenuWidgets.h"
#include "content/RunSingletons.h"
#include "content/UiBuild.h"
#include "frontend/ControlAviso.h"
#include "frontend/privacidad.h"
#include "platform/core/World.h"

namespace asedio {

namespace names = consent_names;

void buildConsentScene(World& world) {
  addRunSingletons(world);

  SceneObject& canvas = makeCanvas(world, names::kCanvas);
  SceneObject& aviso = makePanel(world, canvas, names::kAviso, menu_style::kSheet);
  menuCaption(world, aviso, "TextTituloAviso", "PRIVACIDAD", {0.5f, 0.8f}, 52, menu_style::kTitle);
  menuCaption(world, aviso, "TextAviso1", "ESTE JUEGO MUESTRA ANUNCIOS Y GUARDA TUS AJUSTES,", {0.5f, 0.64f});
  menuCaption(world, aviso, "TextAviso2", "TUS LOGROS Y TUS PUNTUACIONES.", {0.5f, 0.57f});
  menuCaption(world, aviso, "TextAviso3", "PARA JUGAR, ACEPTA LA POLITICA DE PRIVACIDAD.", {0.5f, 0.5f});

  auto& handlers = aviso.addComponent<privacidad>();
  Ref<privacidad> target = &handlers;
  menuButton(world, aviso, names::kBotonPolitica, "POLITICA DE PRIVACIDAD", {0.32f, 0.25f}, {400.f, 72.f}, [target] {
    if (privacidad* p = target.get()) p->MuestraUrl();
  });
  menuButton(world, aviso, names::kBotonAcepta, "ACEPTAR", {0.68f, 0.25f}, {400.f, 72.f}, [target] {
    if (privacidad* p = target.get()) p->AceptaPrivacidad();
  });
  aviso.setActive(false);

  // Last, so everything it might show is already built.
  world.createObject(names::kControlAviso).addComponent<ControlAviso>().aviso = &aviso;
}

}  // namespace asedio
