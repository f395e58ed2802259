// The player's settings as one table: how each is stored, what it ranges over, where it takes effect.
//
// Loading, saving, the menus' rows and every change read this table, so a setting is spelled once.
// The keys and their encodings are what players' preference files already hold: never rename a key
// or change how it is written.
//
// A change goes through changeSetting alone: it puts the value where it takes effect (the mixer, the
// kit's look input, its crosshair, its touch controller: whichever of them the caller has), then
// records it in the run's SettingGame and marks the settings changed. When they are saved is the
// caller's rule (the settings panel saves when it closes, the pause menu when it closes or the match
// is left), so a change never saves.
//
// A slider or a toggle row needs nothing but its line here: both menus build it and bind it to their
// generic change. A switch (mute) or a selector (the layout) shows state its owner keeps (the mute
// picture, the layout the arrows step through), so its owner binds those controls itself.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace asedio {

class AudioMixer;
class Time;
class Crosshair;
class SettingGame;
class Slider;
class Toggle;
class TouchController;
class TouchInput;

enum class Setting {
  VolumenSound,
  VolumenMusic,
  Sensivility,
  AxesInvert,
  MuteAll,
  DualControl,
  ArmaEspecialUno,
  ArmaEspecialDos,
  ArmaEspecialTres,
  TypeControl,
  AutoApuntado,
  Dificultad,
  LimiteFotogramas,
};

// How a value is written under its key. Flags are ints: which stored numbers mean "on" differs by key.
enum class StoredAs {
  Float,
  Int,
  FlagOne,      // on only when exactly 1; written 1 or 0
  FlagNonZero,  // on when not 0; written 1 or 0
  FlagZero,     // stored negated: on only when 0; written 0 when on, 1 when off
  Difficulty,   // an int, read back as one of the three difficulties
  FrameRate,    // a flag written as the frame rate it caps at: on is 30 a second, off 60
};

// Where a change takes effect at once.
enum class AppliedTo {
  Nothing,            // only recorded (and saved)
  MixerParameter,     // the mixer's exposed parameter `mixerParameter`, in decibels
  MasterMute,         // "VolumenMaster": -80 when on, 0 when off
  LookSensitivity,    // the kit's touch input
  InvertLook,         // the kit's touch input, applied at once
  AssistedTargeting,  // the kit's crosshair
  TouchLayout,        // the kit's touch controller: layout 0 touch pad, 1 static joystick, else dynamic
  FrameRate,          // the run's clock: the frames a second the window and the page draw at most
};

// The control a setting has on the settings panel and in the pause menu.
enum class SettingControl { None, Slider, Toggle, Switch, Selector };

// Every setting's value as one number: flags 0 or 1, layouts and marks whole numbers, volumes in
// decibels. A double holds each field's type exactly.
using SettingValue = double;

struct SettingRow {
  Setting id;
  const char* key;  // as stored in the preferences store
  StoredAs stored;
  // What a missing key reads as, in the stored encoding. With keepWhenAbsent the setting's value
  // before loading stands instead.
  SettingValue absent = 0.;
  bool keepWhenAbsent = false;
  // The SettingGame field that holds it: exactly one of the three.
  float SettingGame::*floatField = nullptr;
  bool SettingGame::*flagField = nullptr;
  int SettingGame::*intField = nullptr;
  AppliedTo applied = AppliedTo::Nothing;
  const char* mixerParameter = nullptr;  // for AppliedTo::MixerParameter and MasterMute
  // Whether loading puts a stored value where it takes effect (mute alone: the volumes reach the mixer
  // through their sliders).
  bool appliedWhenLoaded = false;
  SettingControl control = SettingControl::None;
  int place = -1;                    // the control's row on both panels, from the top
  const char* caption = nullptr;     // the row's caption
  const char* name = nullptr;        // the control's object (a selector's arrows: name + "Men" / "Mas")
  const char* captionName = nullptr;  // the caption's object; null for name + "Caption"
  SettingValue min = 0.;             // a slider's range
  SettingValue max = 1.;
};

// What a change may take effect on; any of them may be missing.
struct SettingTargets {
  AudioMixer* mixer = nullptr;
  TouchInput* look = nullptr;
  Crosshair* crosshair = nullptr;
  TouchController* touchLayout = nullptr;
  Time* clock = nullptr;
};

// The sliders and toggles of a panel, by setting, as its owner holds them.
struct SettingControls {
  std::vector<std::pair<Setting, Ref<Slider>>> sliders;
  std::vector<std::pair<Setting, Ref<Toggle>>> toggles;
};

// The frames a second a run draws at most with the battery-saving cap on or off.
inline constexpr int kFrameRateSaving = 30;
inline constexpr int kFrameRateFull = 60;
int cappedFrameRate(bool saving);

// Every setting, in the order loading reads and saving writes the keys.
std::span<const SettingRow> settingsTable();
const SettingRow& settingRow(Setting id);

// Applies `value` to whichever of `where` the setting takes effect on, then, when there are settings,
// records it in them (their single instance) and marks them changed. Returns whether it was recorded.
bool changeSetting(SettingGame* settings, Setting id, SettingValue value, const SettingTargets& where);

// Puts every setting's recorded value on its slider or toggle. Each set notifies the control's
// handler as a player's change would, which is how stored volumes reach the mixer; a control that
// already shows the value notifies nobody.
void showSettings(const SettingControls& controls, const SettingGame& settings);

// The table's encodings, for loading and saving: a stored number to the setting's value and back.
SettingValue decodeStored(const SettingRow& row, SettingValue stored);
SettingValue encodeStored(const SettingRow& row, SettingValue value);

// The row's field in `settings` itself (callers resolve the single instance first).
SettingValue readField(const SettingGame& settings, const SettingRow& row);
void writeField(SettingGame& settings, const SettingRow& row, SettingValue value);

}  // namespace asedio
