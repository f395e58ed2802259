// ControlMenusInicio: the main menu — its four panels (start, map choice with its difficulty row,
// settings, loading), the three map loads, and the settings panel, whose controls change the run's
// SettingGame. The difficulty is stored the moment it is chosen: no panel closes after it.
//
// Panels are switched in a fixed order per handler, and closing the settings panel always leads to
// the map choice, whose VOLVER leads back to the start panel. Changes reach SettingGame at once and
// the preferences store only when the settings panel closes. Opening the panel and every layout change call SettingGame::ChangeControl,
// which flips the dual-control flag each time. Without a settings component the panel still opens
// and its captions still follow the layout arrows, but nothing is read or stored.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "frontend/SettingsTable.h"
#include "match/DifficultyLevel.h"

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class Button;
class SettingGame;
class Image;
class Slider;
class Text;
class Toggle;
struct Sprite;

class ControlMenusInicio : public Component {
 public:
  // The scene indices of the maps the menu starts.
  static constexpr int kEscenaPueblo = 2;
  static constexpr int kEscenaCuartel = 3;
  static constexpr int kEscenaCloacas = 4;

  Ref<SceneObject> inicio;    // start panel
  Ref<SceneObject> escenas;   // map-choice panel
  Ref<SceneObject> loading;   // loading panel
  Ref<SceneObject> settings;  // settings panel
  Ref<SceneObject> word1;     // loading caption for "Cuartel"
  Ref<SceneObject> word2;     // loading caption for "Cloacas"
  Ref<SceneObject> word3;     // loading caption for "Pueblo"
  std::shared_ptr<const Sprite> soundSi;  // mute button while sound is on
  std::shared_ptr<const Sprite> soundNo;  // mute button while muted
  Ref<Button> buttonMute;
  Ref<Toggle> invertAxis;
  Ref<Toggle> autoApuntado;
  Ref<Slider> sliderMusic;        // mixer decibels
  Ref<Slider> sliderSound;        // mixer decibels
  Ref<Slider> sliderSensivility;  // the kit's look sensitivity
  Ref<Text> textDual;             // layout 0
  Ref<Text> textStaticJoystick;   // layout 1
  Ref<Text> textDynamicJoystick;  // layout 2 (and any number outside 0..2)
  Ref<SettingGame> managerSetting;
  // Every slider and toggle of the settings panel by its setting; opening the panel shows them.
  SettingControls controlesAjustes;
  // The map panel's difficulty buttons, FÁCIL, NORMAL, DIFÍCIL: the chosen one is lit.
  std::array<Ref<Image>, 3> botonesDificultad;
  glm::vec4 colorDificultad{0.28f, 0.28f, 0.34f, 1.f};          // the others
  glm::vec4 colorDificultadElegida{0.85f, 0.6f, 0.15f, 1.f};    // the chosen one
  int indexControl = 0;  // the layout the settings panel shows

  void onCreate() override;
  // The run may end with the settings panel open: its settings go into the store as closing it would.
  void onLeaving() override;

  // Panel switching and map loads.
  void ActivaEscenas();
  // The map choice's VOLVER: back to the start panel.
  void ActivaInicio();
  void loadPueblo();
  void loadCuartel();
  void loadCroacas();
  void ActivaSettings();
  void desactivaSettings();

  // The difficulty the maps load at: stored in the settings at once, so it outlasts the run.
  void ChangeDificultad(Difficulty dificultad);

  // The layout: cycle forwards or backwards, or show and store the current one.
  void ChangeControlMas();
  void ChangeControlMen();
  void UpdateTypeControl();
  // The older dual-control toggle: stores layout -2 and shows textDual by the flipped flag.
  void ChangeControl();

  // Any setting through the table: it takes effect on the settings' mixer and is recorded at once,
  // and reaches the store when the panel closes. The panel's sliders and toggles call it.
  void cambiaAjuste(Setting id, SettingValue value);
  // The settings controls' handlers.
  void ChangeVolumeSound(float volume);
  void ChangeVolumeMusic(float volume);
  void ChangeSensivility(float data);
  void Mute();
  void ChangeInvert(bool data);
  void ChangeAutoApuntado(bool data);

 private:
  void loadMap(const Ref<SceneObject>& caption, int sceneIndex);
  // Exactly one caption: 0 dual, 1 static joystick, anything else dynamic joystick.
  void showLayoutCaption(int layout);
  void showMuteSprite();
  void showDificultad();
  void storeLayout();
};

}  // namespace asedio
