// The settings table's rows, its encodings and the one change operation.
#include "frontend/SettingsTable.h"

#include <array>
#include <cassert>

#include "frontend/SettingGame.h"
#include "match/DifficultyLevel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace {

// Master level while muted. The MasterMute case writes either this or 0, so muting keeps no
// earlier master level to return to.
constexpr float kSilenced = -80.f;

using S = Setting;
using A = AppliedTo;
using C = SettingControl;

// In key order. The slider ranges are mixer decibels for the volumes (-80 is silence) and the kit's
// look sensitivity scale for the sensitivity.
constexpr std::array kTable{
    SettingRow{.id = S::VolumenSound, .key = "Volumen Sound", .stored = StoredAs::Float, .absent = 0.,
               .floatField = &SettingGame::_valueVolumenSound, .applied = A::MixerParameter,
               .mixerParameter = "VolumenFx", .control = C::Slider, .place = 0, .caption = "EFECTOS",
               .name = "SliderSound", .min = -80., .max = 0.},
    SettingRow{.id = S::VolumenMusic, .key = "Volumen Music", .stored = StoredAs::Float, .absent = -11.,
               .floatField = &SettingGame::_valueVolumenMusic, .applied = A::MixerParameter,
               .mixerParameter = "VolumenMusic", .control = C::Slider, .place = 1, .caption = "MÚSICA",
               .name = "SliderMusic", .min = -80., .max = 0.},
    SettingRow{.id = S::Sensivility, .key = "Sensivility", .stored = StoredAs::Float, .absent = 10.,
               .floatField = &SettingGame::_valueSensivility, .applied = A::LookSensitivity, .control = C::Slider,
               .place = 2, .caption = "SENSIBILIDAD", .name = "SliderSensivility", .min = 1., .max = 30.},
    // Stored negated; a missing key is normal look.
    SettingRow{.id = S::AxesInvert, .key = "invertAxis", .stored = StoredAs::FlagZero, .absent = 1.,
               .flagField = &SettingGame::_valueAxesInvert, .applied = A::InvertLook, .control = C::Toggle,
               .place = 3, .caption = "INVERTIR EJE", .name = "ToggleInvertAxis"},
    // Unset, the mixer keeps its designed level; stored, it is applied as soon as it is read.
    SettingRow{.id = S::MuteAll, .key = "muteAll", .stored = StoredAs::FlagOne, .absent = 0.,
               .flagField = &SettingGame::_valueMuteAll, .applied = A::MasterMute, .mixerParameter = "VolumenMaster",
               .appliedWhenLoaded = true, .control = C::Switch, .place = 5, .caption = "SONIDO",
               .name = "ButtonMute", .captionName = "TextSonido"},
    SettingRow{.id = S::DualControl, .key = "DualControl", .stored = StoredAs::FlagOne, .absent = 1.,
               .flagField = &SettingGame::_dualControl},
    SettingRow{.id = S::ArmaEspecialUno, .key = "ArmaEspecialUno", .stored = StoredAs::Int,
               .intField = &SettingGame::_armaEspecialUno},
    SettingRow{.id = S::ArmaEspecialDos, .key = "ArmaEspecialDos", .stored = StoredAs::Int,
               .intField = &SettingGame::_armaEspecialDos},
    SettingRow{.id = S::ArmaEspecialTres, .key = "ArmaEspecialTres", .stored = StoredAs::Int,
               .intField = &SettingGame::_armaEspecialTres},
    SettingRow{.id = S::TypeControl, .key = "TypeControl", .stored = StoredAs::Int, .absent = 1.,
               .intField = &SettingGame::_typeControl, .applied = A::TouchLayout, .control = C::Selector,
               .place = 7, .caption = "CONTROL", .name = "ButtonControl", .captionName = "TextControl", .max = 2.},
    // Unset, a fresh instance's on stands.
    SettingRow{.id = S::AutoApuntado, .key = "AutoApuntado", .stored = StoredAs::FlagNonZero, .keepWhenAbsent = true,
               .flagField = &SettingGame::_valueAutoApuntado, .applied = A::AssistedTargeting, .control = C::Toggle,
               .place = 4, .caption = "AUTOAPUNTADO", .name = "ToggleAutoApuntado"},
    SettingRow{.id = S::Dificultad, .key = "Dificultad", .stored = StoredAs::Difficulty, .absent = 1.,
               .intField = &SettingGame::_dificultad, .max = 2.},
    // Unset, the full rate: a player who wants the battery to last asks for the cap. Its switch stands
    // at the row's right end, clear of where the start panel's AJUSTES was; the layout's arrows, which
    // span the middle, go below it.
    SettingRow{.id = S::LimiteFotogramas, .key = "LimiteFotogramas", .stored = StoredAs::FrameRate,
               .absent = kFrameRateFull, .flagField = &SettingGame::_limiteFotogramas, .applied = A::FrameRate,
               .control = C::Toggle, .place = 6, .caption = "AHORRO: 30 FPS", .name = "ToggleLimiteFotogramas"},
};

// Compile-time check behind settingRow, which indexes the table by the enum's value instead of
// searching. Were two rows swapped, a change to one setting would use the other's key, field and
// target. A new setting therefore needs its enumerator and its row at the same position.
constexpr bool everyRowInItsPlace() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::size_t>(kTable[i].id) != i) return false;
  }
  return true;
}
static_assert(everyRowInItsPlace(), "settingRow finds a row by its Setting: keep the enum in the table's order");

// Each comparison adds 0 or 1, so the sum counts the field pointers a row has set. readField and
// writeField depend on exactly one: they test float, then flag, and take the int pointer untested.
// A row with none would go through a null member pointer, and with two the later one would be
// ignored.
constexpr bool everyRowHasOneField() {
  for (const SettingRow& row : kTable) {
    if ((row.floatField != nullptr) + (row.flagField != nullptr) + (row.intField != nullptr) != 1) return false;
  }
  return true;
}
static_assert(everyRowHasOneField(), "a setting lives in exactly one SettingGame field");

// Flags travel through the table as numbers; anything but zero, negatives included, counts as on.
bool on(SettingValue value) { return value != 0.; }

// Makes a value take effect without recording it. Callers fill in only the targets they have, so a
// missing one skips the effect: the menu passes a mixer and a clock, and a sensitivity changed
// there is recorded but reaches no look control.
void apply(const SettingRow& row, SettingValue value, const SettingTargets& where) {
  switch (row.applied) {
    case A::Nothing: break;
    case A::MixerParameter:
      if (where.mixer) where.mixer->SetFloat(row.mixerParameter, static_cast<float>(value));
      break;
    case A::MasterMute:
      // Only the master parameter moves. The effects and music levels keep their own values and
      // are heard again on unmuting.
      if (where.mixer) where.mixer->SetFloat(row.mixerParameter, on(value) ? kSilenced : 0.f);
      break;
    case A::LookSensitivity:
      if (where.look) where.look->setLookSensitivity(static_cast<float>(value));
      break;
    case A::InvertLook:
      if (where.look) where.look->setInvertLook(on(value));
      break;
    case A::AssistedTargeting:
      if (where.crosshair) where.crosshair->setAssistedTargeting(on(value));
      break;
    case A::TouchLayout: {
      const int layout = static_cast<int>(value);
      // Any number other than 0 and 1 ends as the dynamic joystick, so the -2 that
      // ControlMenusInicio::ChangeControl passes behaves like 2.
      // ControlMenusInicio::showLayoutCaption splits the numbers the same way; keep the two in
      // step.
      const int kitType = layout == 0   ? TouchController::TouchPad
                          : layout == 1 ? TouchController::StaticJoystick
                                        : TouchController::DynamicJoystick;
      if (where.touchLayout) where.touchLayout->setType(kitType);
      break;
    }
    case A::FrameRate:
      if (where.clock) where.clock->setTargetFrameRate(cappedFrameRate(on(value)));
      break;
  }
}

}  // namespace

// The clock and the store both take their number from here, so the rate saved is the rate applied.
int cappedFrameRate(bool saving) { return saving ? kFrameRateSaving : kFrameRateFull; }

// The span views a constant with static storage, so it stays valid for the whole run. Its order is
// the order in which SettingGame reads and writes the keys.
std::span<const SettingRow> settingsTable() { return kTable; }

// The index is not range-checked: `id` has to be an enumerator that has a row.
const SettingRow& settingRow(Setting id) { return kTable[static_cast<std::size_t>(id)]; }

// The effect comes first and does not depend on `settings`. InicializeValues passes null to apply
// a stored mute without marking anything as changed. The result tells whether the value was
// recorded; writing to the preferences store is left to writeToStore.
bool changeSetting(SettingGame* settings, Setting id, SettingValue value, const SettingTargets& where) {
  apply(settingRow(id), value, where);
  if (!settings) return false;
  settings->record(id, value);
  settings->SetActiveUpdate(true);
  return true;
}

// Setting a control can run its handler, which comes back through changeSetting and records the
// value. The settings should therefore have been read from the store first, as ActivaSettings
// does; otherwise the fields' defaults would be shown and recorded. The mute picture and the
// layout caption are refreshed separately there.
void showSettings(const SettingControls& controls, const SettingGame& settings) {
  for (const auto& [id, slider] : controls.sliders) {
    if (slider) slider->setValue(static_cast<float>(settings.value(id)));
  }
  for (const auto& [id, toggle] : controls.toggles) {
    if (toggle) toggle->setIsOn(on(settings.value(id)));
  }
}

// Turns the store's number into the field's. InicializeValues sends the fallback for a missing key
// through here too, so a row's `absent` is written in stored form: 1 for invertAxis decodes to 0,
// not inverted.
SettingValue decodeStored(const SettingRow& row, SettingValue stored) {
  switch (row.stored) {
    case StoredAs::Float:
    case StoredAs::Int: return stored;
    // Stricter than FlagNonZero: a stored 2 is off here and on there.
    case StoredAs::FlagOne: return stored == 1. ? 1. : 0.;
    case StoredAs::FlagNonZero: return stored != 0. ? 1. : 0.;
    case StoredAs::FlagZero: return stored == 0. ? 1. : 0.;
    case StoredAs::Difficulty: return static_cast<int>(difficultyFromInt(static_cast<int>(stored)));
    // A stored 30 reads as the cap being on and 60 as off. Zero and negative numbers also read as
    // off, while a lower positive rate such as 20 reads as on.
    case StoredAs::FrameRate: return stored > 0. && stored <= kFrameRateSaving ? 1. : 0.;
  }
  assert(false && "every encoding is listed");
  return stored;
}

// The reverse of decodeStored for what the fields hold: an inverted look is written as 0 and read
// back as 1. It also encodes the field's own default when a row has keepWhenAbsent, so that the
// later decoding gives the same value back.
SettingValue encodeStored(const SettingRow& row, SettingValue value) {
  switch (row.stored) {
    case StoredAs::Float:
    case StoredAs::Int:
    case StoredAs::Difficulty: return value;
    case StoredAs::FlagOne:
    case StoredAs::FlagNonZero: return on(value) ? 1. : 0.;
    case StoredAs::FlagZero: return on(value) ? 0. : 1.;
    case StoredAs::FrameRate: return cappedFrameRate(on(value));
  }
  assert(false && "every encoding is listed");
  return value;
}

// Reads the very object it is given; going to the single instance is up to the caller, as
// SettingGame::value does.
SettingValue readField(const SettingGame& settings, const SettingRow& row) {
  if (row.floatField) return settings.*row.floatField;
  if (row.flagField) return settings.*row.flagField ? 1. : 0.;
  return settings.*row.intField;
}

// Converts to the field's type and nothing more: the row's min and max are not consulted, and a
// fraction is cut off for an int field, 1.9 becoming 1.
void writeField(SettingGame& settings, const SettingRow& row, SettingValue value) {
  if (row.floatField) {
    settings.*row.floatField = static_cast<float>(value);
  } else if (row.flagField) {
    settings.*row.flagField = on(value);
  } else {
    settings.*row.intField = static_cast<int>(value);
  }
}

}  // namespace asedio
