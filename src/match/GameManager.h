// GameManager: the match hub — money, score, waves, kills, rewards, achievements and the pause mark.
#pragma once

#include <memory>
#include <string>

#include "frontend/SettingsTable.h"
#include "platform/audio/AudioMixer.h"
#include "match/DifficultyLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/providers/RewardedVideos.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace asedio {

class Score;
class ColorScale;
class TiendaEspecial;
class PlayerHealth;
class TouchInput;
class Crosshair;
class ManagerWepaons;
class FundidoRadiactividad;
class SettingGame;
class TouchController;

class GameManager : public Component {
 public:
  GameManager() = default;
  // Defined where every referenced component type is complete, so this header can stay light.
  GameManager(const GameManager& other);
  ~GameManager() override;

  // The leaderboard the results screen submits to; deliberately not ScoreVarnholt's constant.
  std::string ScoreGoogleId = "CgkI8sKm4ZgREAIQAQ";
  int dinero = 100;
  Ref<SceneObject> textDual;
  Ref<SceneObject> TextStatickJoystick;
  Ref<SceneObject> TextDynamicJoystick;
  Ref<SceneObject> controlDual;
  bool dualControl = true;
  std::string nombreMapa;
  // What the match is played at; the scene scales the map's ramp by it and picks the leaderboard.
  Difficulty dificultad = Difficulty::Normal;
  Ref<Text> textDinero;
  Ref<Text> textDineroTienda;
  Ref<SceneObject> panelUIPrize;
  Ref<Score> scoreGame;
  Ref<Text> textUIPanelPrize;
  Ref<SceneObject> HudTienda;
  Ref<SceneObject> HudTiendaEspecial;
  Ref<SceneObject> HudRadiactividad;
  Ref<SceneObject> iconRadiactividad;
  Ref<ColorScale> animationAlert;
  Ref<SceneObject> iconCambioArmar;
  Ref<SceneObject> iconMascara;
  Ref<Button> ButtonColt;
  Ref<Button> ButtonGarand;
  Ref<Button> ButtonSten;
  Ref<Button> ButtonThompso;
  Ref<Button> ButtonMascara;
  Ref<Button> ButtonSalud;
  Ref<Button> ButtonMunicion;
  Ref<Button> ButtonBrowning;
  Ref<Button> ButtonGun;
  Ref<Text> TextColt;
  Ref<Text> TextGarand;
  Ref<Text> TextSten;
  Ref<Text> TextThompso;
  Ref<Text> TextMascara;
  Ref<Text> TextSalud;
  Ref<Text> TextMunicion;
  Ref<Text> TextBrowning;
  Ref<Text> TextGun;
  Ref<TiendaEspecial> controlTiendaEspecial;
  Ref<PlayerHealth> playerHealth;
  Ref<TouchInput> playerControl;
  Ref<Crosshair> miraAutoApuntado;
  Ref<ManagerWepaons> managerWeapons;
  float currentTimeScale = 0.f;
  Ref<FundidoRadiactividad> controlRadiactivididad;
  std::shared_ptr<AudioMixer> audioMixer;
  bool tieneMascara = false;
  bool hayRadiactividad = false;
  Ref<SettingGame> setting;
  bool tiendaEspecialPermitida = true;
  bool esperaTiempoEspecial = false;
  bool anunciosDisponibles = true;
  bool dineroAnuncios = false;
  int DineroSorteo = 0;
  bool BotonSalirActivo = true;
  std::shared_ptr<const Sprite> soundSi;
  std::shared_ptr<const Sprite> soundNo;
  Ref<Button> buttonMute;
  Ref<Toggle> invertAxis;
  Ref<Toggle> autoApuntado;
  Ref<SceneObject> hudPaused;
  Ref<SceneObject> hudMensajeQuit;
  Ref<Slider> sliderSound;
  Ref<Slider> sliderMusic;
  Ref<Slider> sliderSensivility;
  // Every slider and toggle of the pause menu by its setting (the named ones above among them).
  SettingControls controlesAjustes;
  bool muteSound = false;
  bool actualizaRegistroSetting = false;
  int _scorePlayer = 0;
  int _wavesPlayer = 1;
  int _deadsZombi = 0;
  bool _isMedicina = true;
  bool _isSoloPistola = true;
  bool _logroRadiactividad = true;
  bool _isRadiactivo = false;
  bool _logroMonje = true;
  bool _isLogroMonje = false;
  int ArmaEspecialUno = 0;
  int ArmaEspecialDos = 0;
  int ArmaEspecialTres = 0;
  int typeControl = -1;
  Ref<TouchController> controllerTouch;
  int indexControl = 0;
  bool _isPausedGame = false;
  bool _pauseControl = false;

  void onCreate() override;
  void onStart() override;

  // A kill: its money, one kill, 200 score, and the kill-count achievements.
  void IncrementaDinero(int cost);
  // A collected coin: money only.
  void IncrementaDineroMonedas(int cost);
  // A new wave: 5000 score, the analytics event and the wave achievements.
  void IncremetaDineroFase();
  void compruebaLogroArmaEspecial(int numeroArma);
  // Resume half of the pause convention.
  void ResumenGame();
  void VuelveAlInicio();

  std::string GetScoreId() const { return ScoreGoogleId; }
  int GetScorePlayer() const { return _scorePlayer; }
  int GetDineroPlayer() const { return dinero; }
  int GetWavesPlayer() const { return _wavesPlayer; }
  int GetDeadsZombi() const { return _deadsZombi; }
  bool IsPausedGame() const { return _isPausedGame; }
  bool PauseControl() const { return _pauseControl; }
  void PauseControl(bool value) { _pauseControl = value; }
  void SetIsMedicina(bool value) { _isMedicina = value; }
  void SetIsPistola(bool value) { _isSoloPistola = value; }
  void SetIsRadiactivo(bool value) { _isRadiactivo = value; }
  void SetIsLogroMonje(bool value) { _isLogroMonje = value; }

  // ---- pause menu and in-match settings (GameManagerPause.cpp) ----

  // The one pause every panel uses. A pause that starts while the match already stands still keeps
  // the scale saved by the earlier pause, so closing the panels in any order never resumes at 0.
  void pausaPartida();
  // Restores the saved scale when one was saved above 0, and clears the pause mark.
  void reanudaPartida();
  // The pause menu over the match, paused unless an open shop already holds the pause.
  void abrePausaSobrePartida();
  // A shop is open, and so holds the match's pause until it closes.
  bool tiendaAbierta() const;

  // Each frame the hub watches the Back key.
  void onFrame() override;
  // A Back press that no panel took (platform/ui/BackKey.h: an open shop, advert or quit
  // confirmation answers it itself) opens the pause menu: it skips the results reveal if that is
  // running, pauses unless a shop already has, and shows the menu. Nothing happens while the menu is up.
  void vigilaTeclaAtras();
  // A pause control: pauses and shows nothing.
  void PauseGame();
  // The player cannot be playing (the page hidden, the phone upright, the window left): the pause
  // menu opens as a bare Back would open it, pausing unless a shop already has. Once the results
  // are up the match is over and they are left to run; with the menu up nothing changes.
  void pauseWhileAway();
  // Saves, hides the menu and resumes, unless a shop still holds the pause.
  void ExitPauseMenu();
  // The pause menu's settings: each applies its value at once and records it in the settings.
  // Any setting through the table: applied to the mixer and the kit at once, recorded in the
  // settings and marked for the save when the menu closes. The menu's sliders and toggles call it.
  void cambiaAjuste(Setting id, SettingValue value);
  void ChangeVolumeSoun(float volume);
  void ChangeVolumeMusic(float volume);
  void ChangeSensivility(float data);
  void MuteAll();
  void ChangeInvert(bool data);
  void ChangeAutoApuntado(bool data);
  // The layout cycle 0 dual control → 1 static joystick → 2 dynamic joystick, and back.
  void ChangeControlMas();
  void ChangeControlMen();
  void salvaDatosJuego();
  void ActivaMensajeQuit();
  void DesactivaMensajeQuit();
  // Saves the settings, when there are any, and quits.
  void ExitAplication();
  // The run may end with the pause menu open: its settings go into the store as closing it would.
  void onLeaving() override;

  // ---- weapon shop (GameManagerShop.cpp) ----

  // Opens the shop: money shown, item buttons set from what the player holds, the match paused.
  void ActiveTienda();
  // Closes the shop and resumes, unless a money prize is on screen.
  void DesactivaTienda();
  // Greys out the weapon buttons of the weapons held ("Colt" alone while only the Colt is held).
  void TestBotonesArmas();
  // "Municion" is greyed out while a special weapon is held.
  void ActivaMunicion();
  // Takes `precio` from the money, then hands over item `name`; an unknown name takes the price only.
  void CompraObjeto(const std::string& name, int precio);

  // ---- radiation hazard (GameManagerRadiation.cpp) ----

  // Radiation starts: icon and overlay shown, the overlay's clocks and pulse started over. A burst
  // while radiation lasts neither restarts nor prolongs it.
  void OnRadiactividad();
  // Radiation ends: icon and overlay hidden (which stops the overlay's ticks), the alert stopped.
  void OffRadiactividad();
  // The alert pulse on `animationAlert`, started at each radiation damage and stopped while the
  // mask protects.
  void activeAlert();
  void desactivaAlect();
  bool GetIsActiveAlert() const;
  bool IsRadiactividad() const { return hayRadiactividad; }
  // The gas mask has been bought (the shop sets `tieneMascara`).
  bool IsMask() const { return tieneMascara; }

  // ---- black market (GameManagerBlackMarket.cpp) ----

  // Opens the black-market panel and pauses, when it is allowed, no wait is due and a rewarded
  // video is ready; otherwise nothing happens.
  void ActiveTiendaEspecial();
  // Closes the panel (its offer restored for the next opening) and resumes.
  void DesactivaTiendaEspecial();
  // A special weapon has been taken away: the black market is allowed again once a wait has run.
  void TiendaEspecialPermitida(bool permiso);
  // Shows the money prize of a finished money video; the shop cannot be closed until it is paid.
  void ActivaPanelIUAnimation();
  // The prize panel's animation has ended: pays the prize (as a kill) and lets the shop close.
  void DesactivaPanelIUAnimation();
  bool GetTiendaEspecial() const { return tiendaEspecialPermitida; }
  bool EsperaTiempoEspecial() const { return esperaTiempoEspecial; }
  void EsperaTiempoEspecial(bool value) { esperaTiempoEspecial = value; }

  // ---- rewarded videos and adverts (GameManagerAds.cpp) ----

  // Is placement "rewardedVideo" ready; the answer is kept in anunciosDisponibles.
  bool CompruebaAdDisponible();
  bool AnunciosDisponible() const { return anunciosDisponibles; }
  void AnunciosDisponible(bool value) { anunciosDisponibles = value; }
  // The black market's video: a finished one starts the draw.
  void MuestraAnuncio();
  // The shop's money video, while the offer is available: a finished one shows a money prize.
  void MuestraAnuncioDinero();
  void AdCallbackhandler(RewardedVideoResult result);

 private:
  void showDinero();
  void applyLayout();
  // What the pause menu's changes take effect on.
  SettingTargets ajusteTargets() const;
};

}  // namespace asedio
