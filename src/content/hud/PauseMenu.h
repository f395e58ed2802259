// The match's pause menu (volumes, mute, sensitivity, look, aiming, layout, main menu, quit) and the
// settings object with the game's audio mixer, which a match scene holds until the consent scene does.
#pragma once

#include <memory>

// The settings rows the menu shares with the main menu; their ranges are the settings table's.
#include "content/hud/MenuWidgets.h"

namespace asedio {

class World;
class SceneObject;
class GameManager;
class AudioMixer;

// Names tests and tools look the menu's parts up by.
namespace pause_names {
inline constexpr const char* kSettingGame = "SettingGame";
inline constexpr const char* kHudPaused = "HudPaused";
inline constexpr const char* kHudMensajeQuit = "HudMensajeQuit";
inline constexpr const char* kCanvasPausa = "HudPausa";
inline constexpr const char* kButtonPausa = "ButtonPausa";
inline constexpr const char* kSliderSound = "SliderSound";
inline constexpr const char* kSliderMusic = "SliderMusic";
inline constexpr const char* kSliderSensivility = "SliderSensivility";
inline constexpr const char* kButtonMute = "ButtonMute";
inline constexpr const char* kToggleInvertAxis = "ToggleInvertAxis";
inline constexpr const char* kToggleAutoApuntado = "ToggleAutoApuntado";
inline constexpr const char* kTextDual = "TextDual";
inline constexpr const char* kTextStatickJoystick = "TextStatickJoystick";
inline constexpr const char* kTextDynamicJoystick = "TextDynamicJoystick";
inline constexpr const char* kButtonControlMen = "ButtonControlMen";
inline constexpr const char* kButtonControlMas = "ButtonControlMas";
inline constexpr const char* kButtonContinuar = "ButtonContinuar";
inline constexpr const char* kButtonMenu = "ButtonMenu";
inline constexpr const char* kButtonSalir = "ButtonSalir";
inline constexpr const char* kButtonSalirSi = "ButtonSalirSi";
inline constexpr const char* kButtonSalirNo = "ButtonSalirNo";
// The mixer's groups; sound sources send effects to kGroupFx and music to kGroupMusic.
inline constexpr const char* kGroupFx = "Fx";
inline constexpr const char* kGroupMusic = "Music";
}  // namespace pause_names

// The game's mixer: "Master" with "Fx" and "Music" under it, exposing "VolumenMaster",
// "VolumenFx" and "VolumenMusic", all at their designed level (0 dB).
std::shared_ptr<AudioMixer> makeGameMixer();

// Puts a settings object into the scene being built. When the settings of an earlier scene are still
// alive, this copy removes itself at creation and the live settings' mixer is used. Returns the mixer
// the scene's match hub must drive (`GameManager::audioMixer`). Call it before the hub is created.
std::shared_ptr<AudioMixer> addSettingsObject(World& world);

// Builds the pause menu under `hud` (a HUD canvas), hidden, with its quit confirmation, plus the pause
// button on a canvas of its own beneath the HUD (every HUD panel covers it); binds every control to `hub`'s handlers and fills the hub's pause-menu
// fields. Returns the menu panel (`hub.hudPaused`).
SceneObject& buildPauseMenu(World& world, SceneObject& hud, GameManager& hub);

}  // namespace asedio
