// Building the main menu on a 1280 x 720 canvas and binding every control to its handler.
#include "content/MenuScene.h"

#include <memory>

#include "content/MenuWidgets.h"
#include "content/MusicPlayer.h"
#include "content/OnlineServices.h"
#include "content/PauseMenu.h"
#include "content/RunSingletons.h"
#include "content/UiBuild.h"
#include "frontend/CaptureScreen.h"
#include "frontend/ControlMasterMixer.h"
#include "frontend/ControlMenusInicio.h"
#include "frontend/SalirAplicacionInicio.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace {

namespace names = menu_names;
namespace style = menu_style;

constexpr glm::vec2 kWide{360.f, 72.f};
constexpr glm::vec2 kArrow{56.f, 56.f};

using MenuCall = void (ControlMenusInicio::*)();

// The menu's handlers go through a Ref: a control pressed after the menu is gone does nothing.
std::function<void()> call(ControlMenusInicio& menu, MenuCall operation) {
  Ref<ControlMenusInicio> target = &menu;
  return [target, operation] {
    if (ControlMenusInicio* m = target.get()) (m->*operation)();
  };
}

template <class Value>
std::function<void(Value)> call(ControlMenusInicio& menu, void (ControlMenusInicio::*operation)(Value)) {
  Ref<ControlMenusInicio> target = &menu;
  return [target, operation](Value value) {
    if (ControlMenusInicio* m = target.get()) (m->*operation)(value);
  };
}

std::function<void()> call(SalirAplicacionInicio& exit, void (SalirAplicacionInicio::*operation)()) {
  Ref<SalirAplicacionInicio> target = &exit;
  return [target, operation] {
    if (SalirAplicacionInicio* s = target.get()) (s->*operation)();
  };
}

std::function<void()> showPanel(SceneObject& panel, bool visible) {
  Ref<SceneObject> target = &panel;
  return [target, visible] {
    if (target) target->setActive(visible);
  };
}

std::shared_ptr<const Sprite> soundSprite(const char* name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = name;
  return sprite;
}

void buildStartPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextTitulo", "ASEDIO", {0.5f, 0.8f}, 72, style::kTitle);
  menuButton(world, panel, names::kBotonJugar, "JUGAR", {0.5f, 0.56f}, kWide, call(menu, &ControlMenusInicio::ActivaEscenas));
  menuButton(world, panel, names::kBotonAjustes, "AJUSTES", {0.5f, 0.43f}, kWide,
             call(menu, &ControlMenusInicio::ActivaSettings));
  buildGoogleMenuButtons(world, panel);
}

void buildMapPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextEscenas", "ELIGE EL MAPA", {0.5f, 0.85f}, 52, style::kTitle);
  menuButton(world, panel, names::kBotonPueblo, "PUEBLO", {0.2f, 0.55f}, kWide, call(menu, &ControlMenusInicio::loadPueblo));
  menuButton(world, panel, names::kBotonCuartel, "CUARTEL", {0.5f, 0.55f}, kWide,
             call(menu, &ControlMenusInicio::loadCuartel));
  menuButton(world, panel, names::kBotonCloacas, "CLOACAS", {0.8f, 0.55f}, kWide,
             call(menu, &ControlMenusInicio::loadCroacas));
  menuButton(world, panel, names::kBotonAjustesEscenas, "AJUSTES", {0.5f, 0.25f}, kWide,
             call(menu, &ControlMenusInicio::ActivaSettings));
}

void buildSettingsPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextAjustes", "AJUSTES", {0.5f, 0.92f}, 52, style::kTitle);
  menu.sliderSound = &menuSlider(world, panel, names::kSliderSound, "EFECTOS", 0.80f, kVolumenMin, kVolumenMax,
                                 call(menu, &ControlMenusInicio::ChangeVolumeSound));
  menu.sliderMusic = &menuSlider(world, panel, names::kSliderMusic, "MUSICA", 0.71f, kVolumenMin, kVolumenMax,
                                 call(menu, &ControlMenusInicio::ChangeVolumeMusic));
  menu.sliderSensivility = &menuSlider(world, panel, names::kSliderSensivility, "SENSIBILIDAD", 0.62f, kSensivilityMin,
                                       kSensivilityMax, call(menu, &ControlMenusInicio::ChangeSensivility));
  menu.invertAxis = &menuToggle(world, panel, names::kToggleInvertAxis, "INVERTIR EJE", 0.53f,
                                call(menu, &ControlMenusInicio::ChangeInvert));
  menu.autoApuntado = &menuToggle(world, panel, names::kToggleAutoApuntado, "AUTO APUNTADO", 0.44f,
                                  call(menu, &ControlMenusInicio::ChangeAutoApuntado));

  menuCaption(world, panel, "TextSonido", "SONIDO", {0.3f, 0.35f});
  Button& mute = menuButton(world, panel, names::kButtonMute, "", {0.62f, 0.35f}, kArrow,
                            call(menu, &ControlMenusInicio::Mute));
  menu.soundSi = soundSprite("icon_sound_on");
  menu.soundNo = soundSprite("icon_sound_off");
  mute.targetGraphic->sprite = menu.soundSi;
  menu.buttonMute = &mute;

  // The layout caption between its two arrows; only the one in force is shown.
  menuCaption(world, panel, "TextControl", "CONTROL", {0.3f, 0.26f});
  menuButton(world, panel, names::kButtonControlMen, "<", {0.5f, 0.26f}, kArrow,
             call(menu, &ControlMenusInicio::ChangeControlMen));
  menuButton(world, panel, names::kButtonControlMas, ">", {0.74f, 0.26f}, kArrow,
             call(menu, &ControlMenusInicio::ChangeControlMas));
  menu.textDual = &menuCaption(world, panel, names::kTextDual, "CONTROL DUAL", {0.62f, 0.26f});
  menu.textStaticJoystick = &menuCaption(world, panel, names::kTextStaticJoystick, "JOYSTICK FIJO", {0.62f, 0.26f});
  menu.textDynamicJoystick = &menuCaption(world, panel, names::kTextDynamicJoystick, "JOYSTICK MOVIL", {0.62f, 0.26f});
  menu.textStaticJoystick->setEnabled(false);
  menu.textDynamicJoystick->setEnabled(false);

  menuButton(world, panel, names::kBotonCerrarSettings, "ACEPTAR", {0.5f, 0.1f}, kWide,
             call(menu, &ControlMenusInicio::desactivaSettings));
}

void buildLoadingPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextCargando", "CARGANDO...", {0.5f, 0.6f}, 52);
  menu.word1 = &menuCaption(world, panel, names::kWord1, "CUARTEL", {0.5f, 0.45f}, 40, style::kTitle).object();
  menu.word2 = &menuCaption(world, panel, names::kWord2, "CLOACAS", {0.5f, 0.45f}, 40, style::kTitle).object();
  menu.word3 = &menuCaption(world, panel, names::kWord3, "PUEBLO", {0.5f, 0.45f}, 40, style::kTitle).object();
}

// The Back key's confirmation and the message panel, drawn over every menu panel.
void buildExitPanels(World& world, SceneObject& canvas, SceneObject& start, SalirAplicacionInicio& exit) {
  SceneObject& mensaje = makePanel(world, canvas, names::kHudMensaje, style::kSheet);
  menuCaption(world, mensaje, "TextMensaje1", "SOBREVIVE A LAS OLEADAS DE ZOMBIS:", {0.5f, 0.62f});
  menuCaption(world, mensaje, "TextMensaje2", "COMPRA ARMAS EN LA TIENDA Y VIGILA LAS VENTANAS.", {0.5f, 0.55f});
  menuButton(world, mensaje, names::kBotonCerrarMensaje, "CERRAR", {0.5f, 0.3f}, kWide,
             call(exit, &SalirAplicacionInicio::DesactivaMensaje));
  mensaje.setActive(false);

  SceneObject& salir = makePanel(world, canvas, names::kHudSalir, {0.f, 0.f, 0.f, 0.9f});
  menuCaption(world, salir, "TextSalir", "SALIR DEL JUEGO?", {0.5f, 0.6f}, 44);
  menuButton(world, salir, names::kBotonSalirSi, "SI", {0.4f, 0.42f}, {180.f, 64.f},
             call(exit, &SalirAplicacionInicio::ExitApplication));
  menuButton(world, salir, names::kBotonSalirNo, "NO", {0.6f, 0.42f}, {180.f, 64.f}, showPanel(salir, false));
  salir.setActive(false);

  // The start panel offers the same two as buttons, for players without a Back key.
  menuButton(world, start, names::kBotonSalir, "SALIR", {0.5f, 0.30f}, kWide, showPanel(salir, true));
  menuButton(world, start, names::kBotonInfo, "?", {0.05f, 0.92f}, kArrow, call(exit, &SalirAplicacionInicio::ActivaMensaje));

  exit.hudPause = &salir;
  exit.hudMensaje = &mensaje;
}

}  // namespace

void buildMenuScene(World& world, const MenuSceneOptions& options) {
  std::shared_ptr<AudioMixer> mixer = addRunSingletons(world);
  addSceneMusic(world, mixer);

  SceneObject& canvas = makeCanvas(world, names::kCanvas);
  auto& menu = world.createObject(names::kControlMenus).addComponent<ControlMenusInicio>();
  SceneObject& inicio = makePanel(world, canvas, names::kInicio, style::kSheet);
  SceneObject& escenas = makePanel(world, canvas, names::kEscenas, style::kSheet);
  SceneObject& settings = makePanel(world, canvas, names::kSettings, style::kSheet);
  SceneObject& loading = makePanel(world, canvas, names::kLoading, {0.f, 0.f, 0.f, 1.f});
  menu.inicio = &inicio;
  menu.escenas = &escenas;
  menu.settings = &settings;
  menu.loading = &loading;
  buildStartPanel(world, inicio, menu);
  buildMapPanel(world, escenas, menu);
  buildSettingsPanel(world, settings, menu);
  buildLoadingPanel(world, loading, menu);
  escenas.setActive(false);
  settings.setActive(false);
  loading.setActive(false);

  auto& exit = world.createObject(names::kSalirAplicacion).addComponent<SalirAplicacionInicio>();
  buildExitPanels(world, canvas, inicio, exit);

  auto& capture = world.createObject(names::kCaptureScreen).addComponent<CaptureScreen>();
  std::string why;
  if (isScreenshotStem(options.nombreCaptura, &why)) {
    capture.NombreCaptura = options.nombreCaptura;
  } else {
    world.log().error("menu: screenshot name \"" + options.nombreCaptura + "\" refused (" + why + "); \"" +
                      capture.NombreCaptura + "\" is used");
  }

  world.createObject("ControlMasterMixer").addComponent<ControlMasterMixer>().mixer = mixer;
}

}  // namespace asedio
