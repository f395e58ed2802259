// GameManager: creation, the settings push before the first tick, the rewards and the achievements.
#include "match/GameManager.h"
#include "match/MatchStats.h"

#include <string>

#include "frontend/SettingGame.h"
#include "match/Score.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Image.h"
#include "player/ColorScale.h"
#include "player/FundidoRadiactividad.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"
#include "services/ScoreVarnholt.h"
#include "services/SocialGooglePlay.h"
#include "shops/TiendaEspecial.h"

namespace asedio {

// Keeps a match's money, score, kills and waves, and connects the saved settings to the controls
// and menus. onCreate finds the collaborators, and onStart then copies the settings into the look
// controls, sliders and toggles before applyLayout picks the touch layout. During play the reward
// methods update the shared totals, report to the match statistics and grant achievements when a
// count or flag is met. Most collaborators are optional and checked for null before use.
// VuelveAlInicio ends the match by saving, resuming and loading another scene.
GameManager::GameManager(const GameManager& other) = default;
GameManager::~GameManager() = default;

void GameManager::onCreate() {
  if (textDinero) textDinero->text = std::to_string(dinero);

  managerWeapons = getComponent<ManagerWepaons>();

  // Each controller sits on its HUD object, so a missing HUD gives a null controller instead of a
  // failed lookup.
  controlRadiactivididad = HudRadiactividad ? HudRadiactividad->getComponent<FundidoRadiactividad>() : nullptr;
  if (!controlRadiactivididad) log().info("null");

  controlTiendaEspecial = HudTiendaEspecial ? HudTiendaEspecial->getComponent<TiendaEspecial>() : nullptr;
  if (controlTiendaEspecial) controlTiendaEspecial->StateTiendaEspecial(TiendaEspecial::state::esperando);

  setting = world().findFirst<SettingGame>();

  show(iconMascara, false);
  show(iconCambioArmar, false);
  tieneMascara = false;

  // The first level is reported here as 1; later ones come from IncremetaDineroFase with the wave
  // count.
  world().system<Providers>().analytics().levelStart(nombreMapa, 1);
}

void GameManager::onStart() {
  // Without a SettingGame in the scene nothing is pushed, and the controls and fields keep the
  // values they already have.
  if (!setting) return;
  SettingGame& s = *setting;

  if (playerControl) {
    playerControl->setLookSensitivity(s.GetSensivility());
    playerControl->setInvertLook(s.GetInvertAxis());
  }

  typeControl = s.GetTypeControl();

  muteSound = s.GetMute();
  if (buttonMute) {
    // The button's own target graphic is preferred; the Image on the same object is the fallback
    // when none is assigned.
    Image* image = buttonMute->targetGraphic.get();
    if (!image) image = buttonMute->getComponent<Image>();
    if (image) image->sprite = muteSound ? soundNo : soundSi;
  }

  if (invertAxis) invertAxis->setIsOn(s.GetInvertAxis());
  if (autoApuntado) autoApuntado->setIsOn(s.GetAutoApuntado());
  if (miraAutoApuntado) {
    // The toggle is the source of truth; without one the stored setting stands in for it.
    miraAutoApuntado->setAssistedTargeting(autoApuntado ? autoApuntado->isOn() : s.GetAutoApuntado());
  }

  if (sliderSound) {
    sliderSound->setValue(s.GetVolumenSound());
  } else {
    log().info("SliderSound is Null");
  }
  if (sliderMusic) {
    sliderMusic->setValue(s.GetVolumenMusic());
  } else {
    log().info("SliderMusic is Null");
  }
  if (sliderSensivility) {
    sliderSensivility->setValue(s.GetSensivility());
  } else {
    log().info("SliderSensivility is Null");
  }
  // A row of the menu without a field of its own shows its stored value too; the named ones already
  // show theirs, so setting them again notifies nobody.
  showSettings(controlesAjustes, s);

  // Must be read before applyLayout, which falls back on dualControl when typeControl is -1.
  dualControl = s.GetDualControl();
  ArmaEspecialUno = s.GetArmaEspecialUno();
  ArmaEspecialDos = s.GetArmaEspecialDos();
  ArmaEspecialTres = s.GetArmaEspecialTres();

  applyLayout();
}

void GameManager::applyLayout() {
  // Dereferenced without a check, so setting must be non-null here; onStart returns early to
  // ensure that.
  SettingGame& s = *setting;
  auto setControllerType = [this](int type) {
    if (controllerTouch) controllerTouch->setType(type);
  };
  switch (typeControl) {
    case 0:
      setControllerType(TouchController::TouchPad);
      show(textDual, true);
      show(TextStatickJoystick, false);
      show(TextDynamicJoystick, false);
      s.SetTypeControl(0);
      break;
    case 1:
      setControllerType(TouchController::StaticJoystick);
      show(TextStatickJoystick, true);
      show(textDual, false);
      show(TextDynamicJoystick, false);
      s.SetTypeControl(1);
      break;
    case -1: {
      // Never chosen: the older dual-control flag decides, and the kit keeps its own type this time.
      show(textDual, dualControl);
      show(TextStatickJoystick, false);
      show(controlDual, dualControl);
      // A set dual flag becomes type 0 and a clear one type 2. Writing the result to both the
      // settings and typeControl means another call takes the ordinary branch for that type
      // instead of this one.
      int stored = dualControl ? 0 : 2;
      s.SetTypeControl(stored);
      typeControl = stored;
      break;
    }
    // Type 2 lands here, and so does any other number without a case, which is then stored as 2.
    default:
      setControllerType(TouchController::DynamicJoystick);
      show(TextDynamicJoystick, true);
      show(textDual, false);
      show(TextStatickJoystick, false);
      s.SetTypeControl(2);
      break;
  }
}

void GameManager::showDinero() {
  std::string shown = std::to_string(dinero);
  if (textDinero) textDinero->text = shown;
  // The shop's copy of the amount is written only while its panel is active in the hierarchy.
  if (HudTienda && HudTienda->activeInHierarchy() && textDineroTienda) textDineroTienda->text = shown;
}

// Despite the parameter's name, the amount is added. Each call also counts one dead zombie and 200
// points, so call it once per kill; coins go through IncrementaDineroMonedas.
void GameManager::IncrementaDinero(int cost) {
  dinero += cost;
  if (MatchStats* stats = matchStats(world())) stats->moneyEarned(cost);
  _deadsZombi += 1;

  if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) {
    // Equality is enough because the count rises by one per call, so no milestone is skipped and
    // each is met on a single call.
    if (_deadsZombi == 50) social->Logro(ScoreVarnholt::achievement_fighter);
    if (_deadsZombi == 100) {
      // The achievement at 100 depends on the exact map name; a map with another name grants none.
      if (nombreMapa == "Cuartel") {
        social->Logro(ScoreVarnholt::achievement_headquarter);
      } else if (nombreMapa == "Pueblo") {
        social->Logro(ScoreVarnholt::achievement_village);
      } else if (nombreMapa == "Cloacas") {
        social->Logro(ScoreVarnholt::achievement_sewers);
      }
    }
    if (_deadsZombi == 600) social->Logro(ScoreVarnholt::achievement_zombie_assassin);
  }

  _scorePlayer += 200;
  showDinero();
}

// Adds money and its statistic but leaves kills and score alone, so picking up coins cannot
// advance the kill achievements.
void GameManager::IncrementaDineroMonedas(int cost) {
  dinero += cost;
  if (MatchStats* stats = matchStats(world())) stats->moneyEarned(cost);
  showDinero();
}

// Adds no money, whatever the name suggests: it counts a wave and gives 5000 points. The count
// rises first, so the analytics and the achievement checks below see the new wave number.
void GameManager::IncremetaDineroFase() {
  _wavesPlayer += 1;
  _scorePlayer += 5000;
  if (MatchStats* stats = matchStats(world())) stats->waveStarted();

  world().system<Providers>().analytics().levelStart(nombreMapa, _wavesPlayer);

  SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get();
  // Only achievements follow this return; anything that must happen without the social service
  // belongs above it.
  if (!social) return;
  if (_wavesPlayer == 4 && _isSoloPistola) social->Logro(ScoreVarnholt::achievement_my_pistol);
  // _logroRadiactividad works as a latch: clearing it stops later waves from granting this again
  // while _isRadiactivo stays true. The _logroMonje pair below works the same way.
  if (_logroRadiactividad && _isRadiactivo) {
    _logroRadiactividad = false;
    social->Logro(ScoreVarnholt::achievement_caution_radioactive);
  }
  if (_logroMonje && _isLogroMonje) {
    _logroMonje = false;
    social->Logro(ScoreVarnholt::achievement_the_monks);
  }
  if (_wavesPlayer == 7 && _isMedicina) social->Logro(ScoreVarnholt::achievement_please_a_little_medicine);
  if (_wavesPlayer == 20) social->Logro(ScoreVarnholt::achievement_without_fear);
  if (_wavesPlayer == 30) social->LogroOculto(ScoreVarnholt::achievement_i_want_more);
}

// Records the weapon in the settings and in this object's field. onStart loads those fields from
// the settings, so weapons stored earlier count too: with one and three already at 1, passing 2
// completes the set.
void GameManager::compruebaLogroArmaEspecial(int numeroArma) {
  switch (numeroArma) {
    case 1:
      if (setting) setting->SetArmaEspecialUno(1);
      ArmaEspecialUno = 1;
      break;
    case 2:
      if (setting) setting->SetArmaEspecialDos(1);
      ArmaEspecialDos = 1;
      break;
    case 3:
      if (setting) setting->SetArmaEspecialTres(1);
      ArmaEspecialTres = 1;
      break;
    default:
      break;
  }
  // Runs for any number, even one that matched no case, and asks for the achievement on each call
  // once all three are 1.
  if (ArmaEspecialUno == 1 && ArmaEspecialDos == 1 && ArmaEspecialTres == 1) {
    if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) {
      social->Logro(ScoreVarnholt::achievement_there_isnt_anybody);
    }
  }
}

// FundidoTexto calls this when its advert closes, or when the advert could not be shown.
void GameManager::ResumenGame() { reanudaPartida(); }

void GameManager::VuelveAlInicio() {
  // Settings are saved only if marked as changed; clearing the mark keeps a repeated call from
  // saving them again.
  if (actualizaRegistroSetting) {
    if (setting) setting->salvaDatos();
    actualizaRegistroSetting = false;
  }
  // Resumes the match before asking for the scene change, so leaving from a paused menu goes
  // through the normal resume.
  ResumenGame();
  world().loadScene(1);
}

}  // namespace asedio
