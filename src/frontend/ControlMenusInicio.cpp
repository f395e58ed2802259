// ControlMenusInicio: the menu's panel table, the map loads and the settings panel's handlers.
#include "frontend/ControlMenusInicio.h"

#include "frontend/SettingGame.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

namespace {

void enable(const Ref<Text>& caption, bool on) {
  if (caption) caption->setEnabled(on);
}

}  // namespace

void ControlMenusInicio::onCreate() {
  // The live single instance first: a settings copy that came with this scene is on its way out.
  managerSetting = SettingGame::instanceSetting ? SettingGame::instanceSetting.get() : world().findFirst<SettingGame>();
  showDificultad();
}

void ControlMenusInicio::onLeaving() {
  SettingGame* s = managerSetting.get();
  if (s && settings && settings->activeInHierarchy()) s->writeToStore();
}

void ControlMenusInicio::ActivaEscenas() {
  show(inicio, false);
  show(settings, false);
  show(escenas, true);
  showDificultad();
}

void ControlMenusInicio::ActivaInicio() {
  show(escenas, false);
  show(settings, false);
  show(inicio, true);
}

void ControlMenusInicio::ChangeDificultad(Difficulty dificultad) {
  if (SettingGame* s = managerSetting.get()) {
    s->SetDificultad(dificultad);
    s->salvaDatos();
  }
  showDificultad();
}

void ControlMenusInicio::showDificultad() {
  const SettingGame* s = managerSetting.get();
  const Difficulty elegida = s ? s->GetDificultad() : Difficulty::Normal;
  for (Difficulty d : kDifficulties) {
    if (Image* boton = botonesDificultad[static_cast<std::size_t>(d)].get()) {
      boton->color = d == elegida ? colorDificultadElegida : colorDificultad;
    }
  }
}

// The captions are told apart by object, not by name: loadCuartel passes word1, so word1 is shown
// and word2 and word3 are hidden. The panels are switched before the scene load is asked for.
void ControlMenusInicio::loadMap(const Ref<SceneObject>& caption, int sceneIndex) {
  show(inicio, false);
  show(escenas, false);
  show(loading, true);
  show(word1, caption.get() == word1.get());
  show(word2, caption.get() == word2.get());
  show(word3, caption.get() == word3.get());
  world().loadScene(sceneIndex);
}

void ControlMenusInicio::loadPueblo() { loadMap(word3, kEscenaPueblo); }
void ControlMenusInicio::loadCuartel() { loadMap(word1, kEscenaCuartel); }
void ControlMenusInicio::loadCroacas() { loadMap(word2, kEscenaCloacas); }

void ControlMenusInicio::ActivaSettings() {
  if (SettingGame* s = managerSetting.get()) {
    if (s->GetInicialize()) s->InicializeValues();
    // Each set notifies its handler as a player's change would, which is how the stored volumes
    // reach the mixer.
    showSettings(controlesAjustes, *s);
    showMuteSprite();
    indexControl = s->GetTypeControl();
  }
  showLayoutCaption(indexControl);
  storeLayout();
  show(inicio, false);
  show(escenas, false);
  show(settings, true);
}

void ControlMenusInicio::desactivaSettings() {
  show(inicio, false);
  show(settings, false);
  if (SettingGame* s = managerSetting.get()) s->salvaDatos();
  show(escenas, true);
  showDificultad();
}

void ControlMenusInicio::ChangeControlMas() {
  // Wraps after the last layout: 0, 1, 2, then 2 + 1 = 3 is over 2 and gives 0.
  indexControl = indexControl + 1 > 2 ? 0 : indexControl + 1;
  UpdateTypeControl();
}

void ControlMenusInicio::ChangeControlMen() {
  // Wraps the other way: 0 - 1 is below 0 and gives 2.
  indexControl = indexControl - 1 < 0 ? 2 : indexControl - 1;
  UpdateTypeControl();
}

void ControlMenusInicio::UpdateTypeControl() {
  showLayoutCaption(indexControl);
  storeLayout();
}

void ControlMenusInicio::ChangeControl() {
  SettingGame* s = managerSetting.get();
  if (!s) return;
  // Passes a fixed -2 and leaves indexControl alone. The flag is read after the call because the
  // call flips it, and the two joystick captions keep their state.
  s->ChangeControl(-2);
  enable(textDual, s->GetDualControl());
}

void ControlMenusInicio::cambiaAjuste(Setting id, SettingValue value) {
  // The menu has no kit to apply to: the match applies what it finds stored when it starts. The frame
  // cap is the run's, and holds at once.
  if (SettingGame* s = managerSetting.get()) changeSetting(s, id, value, {.mixer = s->mixer.get(), .clock = &world().time()});
}

void ControlMenusInicio::ChangeVolumeSound(float volume) { cambiaAjuste(Setting::VolumenSound, volume); }

void ControlMenusInicio::ChangeVolumeMusic(float volume) { cambiaAjuste(Setting::VolumenMusic, volume); }

void ControlMenusInicio::ChangeSensivility(float data) {
  cambiaAjuste(Setting::Sensivility, data);
  // The slider shows what was recorded; setting the value it already has notifies nobody.
  if (SettingGame* s = managerSetting.get(); s && sliderSensivility) sliderSensivility->setValue(s->GetSensivility());
}

void ControlMenusInicio::Mute() {
  SettingGame* s = managerSetting.get();
  if (!s) return;
  cambiaAjuste(Setting::MuteAll, !s->GetMute());
  showMuteSprite();
}

void ControlMenusInicio::ChangeInvert(bool data) { cambiaAjuste(Setting::AxesInvert, data); }

void ControlMenusInicio::ChangeAutoApuntado(bool data) { cambiaAjuste(Setting::AutoApuntado, data); }

void ControlMenusInicio::showLayoutCaption(int layout) {
  enable(textDual, layout == 0);
  enable(textStaticJoystick, layout == 1);
  enable(textDynamicJoystick, layout != 0 && layout != 1);
}

void ControlMenusInicio::showMuteSprite() {
  SettingGame* s = managerSetting.get();
  if (!s || !buttonMute) return;
  // The button's target graphic comes first, then an Image on the button's own object. With
  // neither, the picture is left alone.
  Image* image = buttonMute->targetGraphic.get();
  if (!image) image = buttonMute->getComponent<Image>();
  if (image) image->sprite = s->GetMute() ? soundNo : soundSi;
}

void ControlMenusInicio::storeLayout() {
  // SettingGame::ChangeControl: the dual-control flag flips, then the layout goes through the table.
  if (SettingGame* s = managerSetting.get()) s->ChangeControl(indexControl);
}

}  // namespace asedio
