// Building the main menu on a 1280 x 720 canvas and binding every control to its handler.
#include "content/MenuScene.h"

#include <memory>

#include "content/hud/MenuWidgets.h"
#include "content/MusicPlayer.h"
#include "content/OnlineServices.h"
#include "content/RunSingletons.h"
#include "content/hud/UiBuild.h"
#include "frontend/CaptureScreen.h"
#include "frontend/ControlMasterMixer.h"
#include "frontend/ControlMenusInicio.h"
#include "frontend/SalirAplicacionInicio.h"
#include "platform/core/PlayerDataTransfer.h"
#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace {

namespace style = menu_style;

// Builds the main menu: four full panels on one canvas, with a help dialog and a quit dialog added
// after them. A single ControlMenusInicio receives the panels and the widgets it has to change,
// and most buttons are bound to its methods; SalirAplicacionInicio does the same for the two
// dialogs. Both controllers are created before the controls that bind to them. Panels are filled
// while active and then switched off, which leaves the start panel as the one in view. Positions
// are fractions of the canvas, with 0 at the bottom.
constexpr glm::vec2 kWide{360.f, 72.f};
// Centred 580 from the top of a 720-high canvas, a button 80 high ends at 620. That leaves 20
// before the upper edge of ACEPTAR at 640, so making it taller eats into the gap that guards
// against hurried clicks.
constexpr glm::vec2 kMapButton{320.f, 80.f};
constexpr glm::vec2 kSmall{260.f, 64.f};
constexpr glm::vec2 kArrow{56.f, 56.f};

// Heights (0 bottom, 1 top) of the places the panels share. A click that switches panels lands on
// the panel it opens before the player has seen it, and a second, hurried click often follows at
// the same spot: so no map button lies where a control of the start or settings panel stood. The
// start panel's buttons and the settings rows keep to the upper part of the screen, the map row
// lies below them, and the settings' ACEPTAR below that.
constexpr float kTitleHeight = 0.82f;
constexpr float kMapRowHeight = 140.f / 720.f;     // centre 580 from the top: 544-616
constexpr float kAceptarHeight = 52.f / 720.f;     // centre 668 from the top: 640-696
constexpr float kMapAjustesHeight = 52.f / 720.f;  // bottom left, where no other panel has a control
constexpr float kMapVolverColumn = 1110.f / 1280.f;  // VOLVER: bottom right, as clear as AJUSTES
// The difficulty row, between the start panel's two buttons' height and the map row: clear of JUGAR
// (281-353 from the top) and of the settings' ACEPTAR, the two clicks that open this panel.
constexpr float kDificultadCaptionHeight = 1.f - 330.f / 720.f;
constexpr float kDificultadHeight = 1.f - 392.f / 720.f;  // centre 392 from the top: 364-420
constexpr glm::vec2 kDificultadButton{240.f, 56.f};

// Back on `panel` presses `control`, its own way out.
void backPresses(SceneObject& panel, Button& control) { panel.addComponent<BackAction>().button = &control; }

// A panel shown or hidden by a control, while the panel lives.
std::function<void()> showPanel(SceneObject& panel, bool visible) {
  // The click handler can outlive the panel, so it keeps a Ref that it can test, not the bare
  // reference. Once the panel is gone the click does nothing.
  Ref<SceneObject> target = &panel;
  return [target, visible] {
    if (target) target->setActive(visible);
  };
}


void buildStartPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextTitulo", "ASEDIO", {0.5f, kTitleHeight}, 72, style::kTitle);
  menuButton(world, panel, menu_names::kBotonJugar, "JUGAR", {0.5f, 0.56f}, kWide,
             bind(menu, &ControlMenusInicio::ActivaEscenas));
  menuButton(world, panel, menu_names::kBotonAjustes, "AJUSTES", {0.5f, 0.435f}, kWide,
             bind(menu, &ControlMenusInicio::ActivaSettings));
  buildGoogleMenuButtons(world, panel);
}

void buildMapPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextTituloEscenas", "ASEDIO", {0.5f, kTitleHeight}, 72, style::kTitle);
  menuCaption(world, panel, "TextDificultad", "DIFICULTAD", {0.5f, kDificultadCaptionHeight}, 32, style::kCaption);
  const float columnas[] = {0.25f, 0.5f, 0.75f};
  for (Difficulty d : kDifficulties) {
    const auto i = static_cast<std::size_t>(d);
    Ref<ControlMenusInicio> control(menu);
    Button& boton = menuButton(world, panel, menu_names::kBotonesDificultad[i], std::string(difficultyLabel(d)),
                               {columnas[i], kDificultadHeight}, kDificultadButton, [control, d] {
                                 if (control) control->ChangeDificultad(d);
                               });
    menu.botonesDificultad[i] = boton.targetGraphic;
  }
  menu.colorDificultad = style::kControl;
  menu.colorDificultadElegida = style::kFill;
  menuCaption(world, panel, "TextEscenas", "ELIGE EL MAPA", {0.5f, 0.35f}, 44, style::kCaption);
  menuButton(world, panel, menu_names::kBotonPueblo, "PUEBLO", {0.2f, kMapRowHeight}, kMapButton,
             bind(menu, &ControlMenusInicio::loadPueblo), 30);
  menuButton(world, panel, menu_names::kBotonCuartel, "CUARTEL", {0.5f, kMapRowHeight}, kMapButton,
             bind(menu, &ControlMenusInicio::loadCuartel), 30);
  menuButton(world, panel, menu_names::kBotonCloacas, "CLOACAS", {0.8f, kMapRowHeight}, kMapButton,
             bind(menu, &ControlMenusInicio::loadCroacas), 30);
  menuButton(world, panel, menu_names::kBotonAjustesEscenas, "AJUSTES", {170.f / 1280.f, kMapAjustesHeight}, kSmall,
             bind(menu, &ControlMenusInicio::ActivaSettings));
  Button& volver = menuButton(world, panel, menu_names::kBotonVolverEscenas, "VOLVER",
                              {kMapVolverColumn, kMapAjustesHeight}, kSmall, bind(menu, &ControlMenusInicio::ActivaInicio));
  backPresses(panel, volver);
}

void buildSettingsPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextAjustes", "AJUSTES", {0.5f, 0.92f}, 48, style::kTitle);
  const SettingsRows rows = buildSettingsRows(
      world, panel,
      {menu_names::kTextDual, menu_names::kTextStaticJoystick, menu_names::kTextDynamicJoystick},
      {.change = bind(menu, &ControlMenusInicio::cambiaAjuste),
       .press = bind(menu, &ControlMenusInicio::Mute),
       .back = bind(menu, &ControlMenusInicio::ChangeControlMen),
       .forward = bind(menu, &ControlMenusInicio::ChangeControlMas)});
  holdSettingsRows(menu, rows);
  menu.textDual = rows.dual;
  menu.textStaticJoystick = rows.staticJoystick;
  menu.textDynamicJoystick = rows.dynamicJoystick;
  menu.textStaticJoystick->setEnabled(false);
  menu.textDynamicJoystick->setEnabled(false);

  // Which games server scores go to: set with --services or the "ServiciosURL" preference, and only
  // shown when there is one, so the offline panel stays as it was.
  if (ServicesClient* online = world.system<Providers>().online()) {
    menuCaption(world, panel, "TextServidor", "SERVIDOR: " + shownText(online->server(), 60), {0.5f, 0.2f}, 24,
                style::kMuted);
  }

  // Back closes the panel as ACEPTAR does: the settings are saved and the map choice follows.
  backPresses(panel, menuButton(world, panel, menu_names::kBotonCerrarSettings, "ACEPTAR", {0.5f, kAceptarHeight},
                                {360.f, 56.f}, bind(menu, &ControlMenusInicio::desactivaSettings)));

  // Beside ACEPTAR, in the bottom corners no settings row reaches; only where the platform can carry a file.
  PlayerDataTransfer& transfer = world.system<PlayerDataTransfer>();
  if (transfer.offered()) {
    menuButton(world, panel, menu_names::kBotonExportarDatos, "EXPORTAR DATOS", {170.f / 1280.f, kAceptarHeight}, kSmall,
               [&transfer] { transfer.exportData(); }, 24);
    menuButton(world, panel, menu_names::kBotonImportarDatos, "IMPORTAR DATOS", {1110.f / 1280.f, kAceptarHeight}, kSmall,
               [&transfer] { transfer.importData(); }, 24);
  }
}

void buildLoadingPanel(World& world, SceneObject& panel, ControlMenusInicio& menu) {
  menuCaption(world, panel, "TextCargando", "CARGANDO...", {0.5f, 0.6f}, 52);
  menu.word1 = &menuCaption(world, panel, menu_names::kWord1, "CUARTEL", {0.5f, 0.45f}, 40, style::kTitle).object();
  menu.word2 = &menuCaption(world, panel, menu_names::kWord2, "CLOACAS", {0.5f, 0.45f}, 40, style::kTitle).object();
  menu.word3 = &menuCaption(world, panel, menu_names::kWord3, "PUEBLO", {0.5f, 0.45f}, 40, style::kTitle).object();
}

// One line of the help, in a box `width` wide whose `edge` (0 left, 1 right) stands at x of the box.
Text& helpLine(World& world, SceneObject& box, const std::string& name, const std::string& words, glm::vec2 at,
               float edge, float width, int fontSize, glm::vec4 color = style::kCaption) {
  // The box is 1.4 times the font size high: 33.6 for size 24, which fits the 36 step between the
  // help rows.
  SceneObject& o = makeElement(world, box, name, at, {0.f, 0.f}, {width, static_cast<float>(fontSize) * 1.4f});
  // The pivot and the alignment below both follow `edge`, so the words start or end exactly at
  // `at` whatever the width. With edge 1 the box grows to the left and the text is right-aligned
  // against the point.
  o.getComponent<RectTransform>()->pivot = {edge, 0.5f};
  auto& text = o.addComponent<Text>();
  text.text = words;
  text.fontSize = fontSize;
  text.color = color;
  text.alignment = edge < 0.5f ? TextAnchor::MiddleLeft : edge > 0.5f ? TextAnchor::MiddleRight : TextAnchor::MiddleCenter;
  return text;
}

// The help behind "?": what the game is, its controls and what the shop sells.
SceneObject& buildHelpDialog(World& world, SceneObject& canvas, SalirAplicacionInicio& exit) {
  constexpr glm::vec2 kSize{960.f, 620.f};
  MenuDialog dialog = menuDialog(world, canvas, menu_names::kHudMensaje, kSize, "CÓMO SE JUEGA");
  SceneObject& box = dialog.box;
  auto fromTop = [&](float y) { return 1.f - y / kSize.y; };
  helpLine(world, box, "TextMensaje1", "Defiende el edificio de las oleadas de zombis y vigila las ventanas.",
           {0.5f, fromTop(108.f)}, 0.5f, 900.f, 24);

  struct Row {
    const char* keys;
    const char* action;
  };
  constexpr Row kRows[] = {
      {"Ratón", "mirar"},
      {"Clic izquierdo", "disparar"},
      {"W A S D", "moverse"},
      {"E", "abrir la tienda o el mercado negro"},
      {"Q", "cambiar de arma"},
      {"M", "máscara de gas"},
      {"Escape", "pausa / atrás"},
      {"P", "captura de pantalla"},
  };
  // Keys right-aligned against a middle line, what they do left-aligned after it.
  constexpr float kMiddle = 380.f / 960.f;
  float y = 160.f;
  int i = 0;
  for (const Row& row : kRows) {
    const std::string n = std::to_string(++i);
    helpLine(world, box, "TextTecla" + n, row.keys, {kMiddle - 12.f / kSize.x, fromTop(y)}, 1.f, 300.f, 24,
             style::kFill);
    helpLine(world, box, "TextAccion" + n, row.action, {kMiddle + 12.f / kSize.x, fromTop(y)}, 0.f, 520.f, 24);
    y += 36.f;
  }
  helpLine(world, box, "TextMensaje2", "En la tienda compras armas, munición, salud y la máscara de gas",
           {0.5f, fromTop(y + 20.f)}, 0.5f, 900.f, 24);
  helpLine(world, box, "TextMensaje3", "con el dinero que ganas matando zombis.", {0.5f, fromTop(y + 54.f)}, 0.5f,
           900.f, 24);
  backPresses(dialog.root, menuButton(world, box, menu_names::kBotonCerrarMensaje, "CERRAR",
                                     {0.5f, fromTop(kSize.y - 40.f)}, kSmall,
                                     bind(exit, &SalirAplicacionInicio::DesactivaMensaje)));
  dialog.root.setActive(false);
  return dialog.root;
}

SceneObject& buildExitDialog(World& world, SceneObject& canvas, SalirAplicacionInicio& exit) {
  QuitDialog dialog =
      menuQuitDialog(world, canvas, menu_names::kHudSalir, menu_names::kBotonSalirSi, menu_names::kBotonSalirNo,
                     bind(exit, &SalirAplicacionInicio::ExitApplication), nullptr);
  dialog.no.onClick.addListener(showPanel(dialog.root, false));
  // Back cancels, as NO does; only a bare start panel leaves Back to open this.
  backPresses(dialog.root, dialog.no);
  dialog.root.setActive(false);
  return dialog.root;
}

// The Back key's confirmation and the help, drawn over every menu panel.
void buildExitPanels(World& world, SceneObject& canvas, SceneObject& start, SalirAplicacionInicio& exit) {
  SceneObject& mensaje = buildHelpDialog(world, canvas, exit);
  SceneObject& salir = buildExitDialog(world, canvas, exit);

  // The start panel offers the same two as buttons, for players without a Back key.
  menuButton(world, start, menu_names::kBotonSalir, "SALIR", {0.5f, 0.31f}, kWide, showPanel(salir, true));
  menuButton(world, start, menu_names::kBotonInfo, "?", {0.05f, 0.92f}, kArrow,
             bind(exit, &SalirAplicacionInicio::ActivaMensaje), 32);

  exit.hudPause = &salir;
  exit.hudMensaje = &mensaje;
}

}  // namespace

void buildMenuScene(World& world, const MenuSceneOptions& options) {
  std::shared_ptr<AudioMixer> mixer = addRunSingletons(world);
  addSceneMusic(world, mixer);

  SceneObject& canvas = makeCanvas(world, menu_names::kCanvas);
  auto& menu = world.createObject(menu_names::kControlMenus).addComponent<ControlMenusInicio>();
  SceneObject& inicio = makePanel(world, canvas, menu_names::kInicio, style::kSheet);
  SceneObject& escenas = makePanel(world, canvas, menu_names::kEscenas, style::kSheet);
  SceneObject& settings = makePanel(world, canvas, menu_names::kSettings, style::kSheet);
  SceneObject& loading = makePanel(world, canvas, menu_names::kLoading, {0.f, 0.f, 0.f, 1.f});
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

  auto& exit = world.createObject(menu_names::kSalirAplicacion).addComponent<SalirAplicacionInicio>();
  buildExitPanels(world, canvas, inicio, exit);

  auto& capture = world.createObject(menu_names::kCaptureScreen).addComponent<CaptureScreen>();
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
