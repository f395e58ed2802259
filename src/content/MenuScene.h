// Scene 1, the main menu: start, map-choice, settings and loading panels run by
// ControlMenusInicio, the games-service buttons, the Back key's exit confirmation with a message
// panel, and the screenshot key.
#pragma once

#include <string>

namespace asedio {

class World;

// Names the bot, the window build's tests and the game's tests press and look up.
namespace menu_names {
inline constexpr const char* kCanvas = "CanvasMenu";
inline constexpr const char* kControlMenus = "ControlMenusInicio";
inline constexpr const char* kInicio = "PanelInicio";
inline constexpr const char* kEscenas = "PanelEscenas";
inline constexpr const char* kSettings = "PanelSettings";
inline constexpr const char* kLoading = "PanelLoading";
// Start panel.
inline constexpr const char* kBotonJugar = "BotonJugar";
inline constexpr const char* kBotonAjustes = "BotonAjustes";
inline constexpr const char* kBotonSalir = "BotonSalir";
inline constexpr const char* kBotonInfo = "BotonInfo";
// Map-choice panel.
inline constexpr const char* kBotonPueblo = "BotonPueblo";
inline constexpr const char* kBotonCuartel = "BotonCuartel";
inline constexpr const char* kBotonCloacas = "BotonCloacas";
inline constexpr const char* kBotonAjustesEscenas = "BotonAjustesEscenas";
inline constexpr const char* kBotonVolverEscenas = "BotonVolverEscenas";
// FÁCIL, NORMAL, DIFÍCIL, in the order of Difficulty.
inline constexpr const char* kBotonesDificultad[] = {"BotonFacil", "BotonNormal", "BotonDificil"};
// Settings panel.
inline constexpr const char* kSliderSound = "SliderSound";
inline constexpr const char* kSliderMusic = "SliderMusic";
inline constexpr const char* kSliderSensivility = "SliderSensivility";
inline constexpr const char* kToggleInvertAxis = "ToggleInvertAxis";
inline constexpr const char* kToggleAutoApuntado = "ToggleAutoApuntado";
inline constexpr const char* kButtonMute = "ButtonMute";
inline constexpr const char* kButtonControlMen = "ButtonControlMen";
inline constexpr const char* kButtonControlMas = "ButtonControlMas";
inline constexpr const char* kTextDual = "TextDual";
inline constexpr const char* kTextStaticJoystick = "TextStaticJoystick";
inline constexpr const char* kTextDynamicJoystick = "TextDynamicJoystick";
inline constexpr const char* kBotonCerrarSettings = "BotonCerrarSettings";
// Where the platform offers them (PlayerDataTransfer): the player's data as one file, out and back in.
inline constexpr const char* kBotonExportarDatos = "BotonExportarDatos";
inline constexpr const char* kBotonImportarDatos = "BotonImportarDatos";
// Loading panel captions: word1 Cuartel, word2 Cloacas, word3 Pueblo.
inline constexpr const char* kWord1 = "word1";
inline constexpr const char* kWord2 = "word2";
inline constexpr const char* kWord3 = "word3";
// Games-service buttons (made by buildGoogleMenuButtons on the start panel).
inline constexpr const char* kSingIn = "SingIn";
inline constexpr const char* kSingOut = "SingOut";
inline constexpr const char* kObScore = "ObScore";
inline constexpr const char* kLogros = "Logros";
// Exit confirmation and message panel.
inline constexpr const char* kSalirAplicacion = "SalirAplicacion";
inline constexpr const char* kHudSalir = "HudSalir";
inline constexpr const char* kBotonSalirSi = "BotonSalirSi";
inline constexpr const char* kBotonSalirNo = "BotonSalirNo";
inline constexpr const char* kHudMensaje = "HudMensaje";
inline constexpr const char* kBotonCerrarMensaje = "BotonCerrarMensaje";
inline constexpr const char* kCaptureScreen = "CaptureScreen";
}  // namespace menu_names

struct MenuSceneOptions {
  // Screenshot file-name stem; one that is not a plain stem (isScreenshotStem) is refused with an
  // error line and "Screen" is used.
  std::string nombreCaptura = "Screen";
};

void buildMenuScene(World& world, const MenuSceneOptions& options = {});

}  // namespace asedio
