// The settings table: every setting with a control, changed through the settings panel's row and the
// pause menu's, takes effect, is recorded and is stored under its key; the rows built are the table's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "content/MenuScene.h"
#include "content/hud/MenuWidgets.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/UiBuild.h"
#include "frontend/MenuRig.h"
#include "frontend/SettingGame.h"
#include "frontend/SettingsTable.h"
#include "match/GameManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/ScreenPoints.h"

namespace asedio::test {
namespace {

// What players' preference files hold, in the order loading reads them: a key renamed here would
// lose every player's stored value.
TEST(SettingsTable, TheKeysAreThoseStoredFilesHoldInTheirOrder) {
  const std::vector<std::string> keys{"Volumen Sound",   "Volumen Music",   "Sensivility",      "invertAxis",
                                      "muteAll",         "DualControl",     "ArmaEspecialUno",  "ArmaEspecialDos",
                                      "ArmaEspecialTres", "TypeControl",    "AutoApuntado",     "Dificultad",
                                      "LimiteFotogramas"};
  std::vector<std::string> table;
  for (const SettingRow& row : settingsTable()) table.emplace_back(row.key);
  EXPECT_EQ(table, keys);
}

// One of the two panels that show the settings, open, with what its changes take effect on.
struct SettingsTablePanel {
  const char* what = nullptr;
  World* world = nullptr;
  SceneObject* panel = nullptr;
  SettingTargets targets;
  std::function<void()> close;      // the panel's way out, which saves
  std::function<int()> layoutShown;  // the layout its selector shows
};

struct SettingsTableMenu {
  MenuRig rig;
  SettingsTablePanel open() {
    rig.press(menu_names::kBotonAjustes);
    SettingsTablePanel p;
    p.what = "settings panel";
    p.world = &rig.world;
    p.panel = &rig.named(menu_names::kSettings);
    p.targets.mixer = rig.settings().mixer.get();  // the menu has no kit
    p.targets.clock = &rig.world.time();            // the frame cap is the run's
    p.close = [this] { rig.press(menu_names::kBotonCerrarSettings); };
    p.layoutShown = [this] { return rig.menu().indexControl; };
    return p;
  }
};

struct SettingsTableMatch {
  World world;
  SettingsTableMatch() {
    world.registerScene(kSceneMenu, "Menu", [](World&) {});
    world.registerScene(kScenePueblo, "Pueblo", [](World& w) {
      static const GameMaps maps = testGameMaps();
      buildMatchScene(w, *maps.of("Pueblo"));
    });
    world.loadSceneNow(kScenePueblo);
    world.step();
  }
  GameManager& hub() { return *world.findFirst<GameManager>(true); }
  SettingsTablePanel open() {
    world.input().pressKey(Key::Back);
    world.step();
    world.input().releaseKey(Key::Back);
    world.step();
    SettingsTablePanel p;
    p.what = "pause menu";
    p.world = &world;
    p.panel = hub().hudPaused.get();
    p.targets = {.mixer = hub().audioMixer.get(),
                 .look = hub().playerControl.get(),
                 .crosshair = hub().miraAutoApuntado.get(),
                 .touchLayout = hub().controllerTouch.get(),
                 .clock = &world.time()};
    p.close = [this] { hub().ExitPauseMenu(); };
    p.layoutShown = [this] { return hub().indexControl; };
    return p;
  }
};

SceneObject& settingsTableControl(SettingsTablePanel& p, const std::string& name) {
  SceneObject* o = p.world->findObject(name, true);
  EXPECT_NE(o, nullptr) << name;
  return *o;
}

bool settingsTableInside(const SceneObject& o, const SceneObject& panel) {
  for (const SceneObject* up = o.parent(); up; up = up->parent()) {
    if (up == &panel) return true;
  }
  return false;
}

// Uses the row as a player would and returns the value the setting should now hold.
SettingValue settingsTableUseRow(SettingsTablePanel& p, const SettingRow& row) {
  const SettingValue before = SettingGame::instanceSetting->value(row.id);
  switch (row.control) {
    case SettingControl::Slider: {
      // Halfway along: a value no setting holds on a fresh store.
      const SettingValue chosen = (row.min + row.max) / 2.;
      EXPECT_NE(chosen, before);
      settingsTableControl(p, row.name).getComponent<Slider>()->setValue(static_cast<float>(chosen));
      return chosen;
    }
    case SettingControl::Toggle: {
      Toggle& toggle = *settingsTableControl(p, row.name).getComponent<Toggle>();
      const bool chosen = !toggle.isOn();
      toggle.setIsOn(chosen);
      return chosen;
    }
    case SettingControl::Switch:
      settingsTableControl(p, row.name).getComponent<Button>()->onClick.invoke();
      return before == 0. ? 1. : 0.;
    case SettingControl::Selector: {
      // Back: neither panel starts on the layout one step back of the stored one.
      settingsTableControl(p, std::string(row.name) + "Men").getComponent<Button>()->onClick.invoke();
      const int shown = p.layoutShown();
      EXPECT_NE(shown, before);
      return shown;
    }
    case SettingControl::None: break;
  }
  ADD_FAILURE() << row.key << " has no control";
  return before;
}

// Where the setting took effect, as the setting's value; NaN when the panel has nothing it applies to.
SettingValue settingsTableApplied(const SettingsTablePanel& p, const SettingRow& row) {
  const SettingValue none = std::numeric_limits<double>::quiet_NaN();
  float db = 1234.f;
  switch (row.applied) {
    case AppliedTo::MixerParameter:
      if (!p.targets.mixer || !p.targets.mixer->GetFloat(row.mixerParameter, db)) return none;
      return db;
    case AppliedTo::MasterMute:
      if (!p.targets.mixer || !p.targets.mixer->GetFloat(row.mixerParameter, db)) return none;
      return db == -80.f ? 1. : 0.;
    case AppliedTo::LookSensitivity: return p.targets.look ? p.targets.look->lookSensitivity : none;
    case AppliedTo::InvertLook: return p.targets.look ? (p.targets.look->verticalLookSign < 0.f ? 1. : 0.) : none;
    case AppliedTo::AssistedTargeting:
      return p.targets.crosshair ? (p.targets.crosshair->assistedTargeting ? 1. : 0.) : none;
    case AppliedTo::TouchLayout: {
      if (!p.targets.touchLayout) return none;
      const int type = p.targets.touchLayout->type;
      return type == TouchController::TouchPad ? 0. : type == TouchController::StaticJoystick ? 1. : 2.;
    }
    case AppliedTo::FrameRate:
      return p.targets.clock ? (p.targets.clock->targetFrameRate() == kFrameRateSaving ? 1. : 0.) : none;
    case AppliedTo::Nothing: break;
  }
  return none;
}

SettingValue settingsTableStored(World& world, const SettingRow& row) {
  PrefsStore& prefs = world.prefs();
  EXPECT_TRUE(prefs.hasKey(row.key)) << row.key;
  const SettingValue stored = row.stored == StoredAs::Float ? SettingValue{prefs.getFloat(row.key, -1234.f)}
                                                             : SettingValue{static_cast<double>(prefs.getInt(row.key, -1234))};
  return decodeStored(row, stored);
}

template <class Scene>
void settingsTableChangeEveryRow() {
  for (const SettingRow& row : settingsTable()) {
    if (row.control == SettingControl::None) continue;
    Scene scene;
    SettingsTablePanel p = scene.open();
    SCOPED_TRACE(std::string(p.what) + ": " + row.key);
    ASSERT_TRUE(p.panel && p.panel->activeInHierarchy());
    const SettingValue chosen = settingsTableUseRow(p, row);

    const SettingValue applied = settingsTableApplied(p, row);
    if (!std::isnan(applied)) {
      EXPECT_EQ(applied, chosen) << "applied at once";
    }
    EXPECT_EQ(SettingGame::instanceSetting->value(row.id), chosen) << "recorded in the settings";
    EXPECT_TRUE(SettingGame::instanceSetting->_updateValue) << "marked for the next save";
    EXPECT_FALSE(p.world->prefs().hasKey(row.key)) << "a change alone does not save";

    p.close();
    EXPECT_EQ(settingsTableStored(*p.world, row), chosen) << "stored when the panel closes";
  }
}

TEST(SettingsTable, EveryRowOfTheSettingsPanelTakesEffectIsRecordedAndStoredOnClose) {
  settingsTableChangeEveryRow<SettingsTableMenu>();
}

TEST(SettingsTable, EveryRowOfThePauseMenuTakesEffectIsRecordedAndStoredOnClose) {
  settingsTableChangeEveryRow<SettingsTableMatch>();
}

// The rows are made from the table alone: its settings with a control, in their places, named,
// captioned and ranged as the table says, on both panels alike.
TEST(SettingsTable, TheRowsBuiltAreTheTablesRows) {
  std::vector<const SettingRow*> expected;
  for (const SettingRow& row : settingsTable()) {
    if (row.control != SettingControl::None) expected.push_back(&row);
  }
  std::sort(expected.begin(), expected.end(), [](const SettingRow* a, const SettingRow* b) { return a->place < b->place; });

  {
    World world;
    SceneObject& canvas = makeCanvas(world, "Canvas");
    SceneObject& panel = makePanel(world, canvas, "Panel", menu_style::kSheet);
    const SettingsRows rows = buildSettingsRows(world, panel, {"Dual", "Static", "Dynamic"}, {});
    ASSERT_EQ(rows.built.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows.built[i].id, expected[i]->id) << i;
  }

  auto check = [&expected](SettingsTablePanel p) {
    SCOPED_TRACE(p.what);
    float above = std::numeric_limits<float>::max();
    for (const SettingRow* row : expected) {
      SCOPED_TRACE(row->key);
      const std::string name = row->control == SettingControl::Selector ? std::string(row->name) + "Mas" : row->name;
      SceneObject& control = settingsTableControl(p, name);
      EXPECT_TRUE(settingsTableInside(control, *p.panel));
      const std::string captionName = row->captionName ? row->captionName : std::string(row->name) + "Caption";
      EXPECT_EQ(settingsTableControl(p, captionName).getComponent<Text>()->text, row->caption);
      const float y = centre(control).y;
      EXPECT_LT(y, above) << "below the row before";
      above = y;
      switch (row->control) {
        case SettingControl::Slider: {
          const Slider* slider = control.getComponent<Slider>();
          ASSERT_NE(slider, nullptr);
          EXPECT_EQ(slider->minValue, static_cast<float>(row->min));
          EXPECT_EQ(slider->maxValue, static_cast<float>(row->max));
          break;
        }
        case SettingControl::Toggle: EXPECT_NE(control.getComponent<Toggle>(), nullptr); break;
        case SettingControl::Switch:
        case SettingControl::Selector: EXPECT_NE(control.getComponent<Button>(), nullptr); break;
        case SettingControl::None: break;
      }
    }
  };
  SettingsTableMenu menu;
  check(menu.open());
  SettingsTableMatch match;
  check(match.open());
}

// What a slider or toggle row should show: a value no setting holds on a fresh store.
SettingValue settingsTableOtherValue(const SettingRow& row) {
  if (row.control == SettingControl::Slider) return (row.min + row.max) / 2.;
  return SettingGame::instanceSetting->value(row.id) == 0. ? 1. : 0.;
}

void settingsTableExpectShown(SettingsTablePanel& p, const std::vector<std::pair<Setting, SettingValue>>& recorded) {
  SCOPED_TRACE(p.what);
  for (const auto& [id, value] : recorded) {
    const SettingRow& row = settingRow(id);
    SCOPED_TRACE(row.key);
    SceneObject& control = settingsTableControl(p, row.name);
    if (row.control == SettingControl::Slider) {
      EXPECT_EQ(control.getComponent<Slider>()->value(), static_cast<float>(value));
    } else {
      EXPECT_EQ(control.getComponent<Toggle>()->isOn(), value != 0.);
    }
  }
}

// Every slider and toggle shows the recorded value when its panel opens (the settings panel) or its
// match starts (the pause menu), with nothing but its row in the table.
TEST(SettingsTable, BothPanelsShowEveryRecordedValueOnItsRow) {
  auto recordEveryRow = [] {
    std::vector<std::pair<Setting, SettingValue>> recorded;
    for (const SettingRow& row : settingsTable()) {
      if (row.control != SettingControl::Slider && row.control != SettingControl::Toggle) continue;
      recorded.emplace_back(row.id, settingsTableOtherValue(row));
      SettingGame::instanceSetting->record(row.id, recorded.back().second);
    }
    return recorded;
  };
  {
    SettingsTableMenu menu;
    const auto recorded = recordEveryRow();
    SettingsTablePanel p = menu.open();
    settingsTableExpectShown(p, recorded);
  }
  {
    SettingsTableMatch match;
    const auto recorded = recordEveryRow();
    match.world.loadSceneNow(kScenePueblo);  // a new match reads the run's settings as it starts
    match.world.step();
    SettingsTablePanel p = match.open();
    settingsTableExpectShown(p, recorded);
  }
}

}  // namespace
}  // namespace asedio::test
