// GameManager: the match hub — money, score, waves, kills, rewards, achievements and the pause mark.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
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

  // Radiation switched on; the overlay's pulse and damage are driven by the radiation hazard.
  void OnRadiactividad();
  bool IsRadiactividad() const { return hayRadiactividad; }

  std::string GetScoreId() const { return ScoreGoogleId; }
  int GetScorePlayer() const { return _scorePlayer; }
  int GetDineroPlayer() const { return dinero; }
  int GetWavesPlayer() const { return _wavesPlayer; }
  int GetDeadsZombi() const { return _deadsZombi; }
  bool IsPausedGame() const { return _isPausedGame; }
  bool PauseControl() const { return _pauseControl; }
  void PauseControl(bool value) { _pauseControl = value; }
  bool IsMask() const { return tieneMascara; }
  void SetIsMedicina(bool value) { _isMedicina = value; }
  void SetIsPistola(bool value) { _isSoloPistola = value; }
  void SetIsRadiactivo(bool value) { _isRadiactivo = value; }
  void SetIsLogroMonje(bool value) { _isLogroMonje = value; }

  // ---- pause menu and in-match settings (GameManagerPause.cpp) ----

  // ---- weapon shop (GameManagerShop.cpp) ----

  // ---- radiation hazard (GameManagerRadiation.cpp) ----

  // ---- black market (GameManagerBlackMarket.cpp) ----

  // ---- rewarded videos and adverts (GameManagerAds.cpp) ----

 private:
  void showDinero();
  void applyLayout();
};

}  // namespace asedio
