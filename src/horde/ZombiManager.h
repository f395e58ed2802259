// ZombiManager: the wave director — wave number and kind, the spawn clock, routes and templates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "horde/Ruta.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class AudioSource;
class FundidoTexto;
class GameManager;

class ZombiManager : public Component {
 public:
  ZombiManager() = default;
  // Defined next to the collaborators' full types so this header stays light.
  ZombiManager(const ZombiManager& other);
  ~ZombiManager() override;

  // Configuration (scene-configured).
  float spawnTime = 8.f;
  int maxFaseNormal = 20;
  int maxFaseEspecial = 10;
  int incrementoZombisNormal = 2;
  int incrementoZOmbisEspeciales = 1;
  int incremetoSaludNormal = 1;
  int incremetoSaludEspecial = 1;
  int fasesParaEspecial = 4;
  int MaxZombisNormales = 20;
  int MaxZombisEspeciales = 10;
  int rutaEscenario = 1;
  bool forzarUnicaRuta = false;
  int numeroForzarRuta = 0;

  std::vector<Ruta> rutasVillage;
  std::vector<Ruta> rutasCuartel;
  std::vector<Ruta> rutasCloacas;

  Ref<SceneObject> zombiNormal;
  Ref<SceneObject> zombiNormal2;
  Ref<SceneObject> zombiMorado;
  Ref<SceneObject> zombiVerde;
  Ref<SceneObject> zombiRadiactivo;
  Ref<SceneObject> zombiMonje;

  Ref<SceneObject> player;
  Ref<SceneObject> playerTransform;
  Ref<SceneObject> cameraTransform;

  Ref<SceneObject> particularSangre;
  Ref<SceneObject> explosionZombi;
  Ref<SceneObject> monedas;
  Ref<SceneObject> monjeAparece;
  Ref<SceneObject> monjeDesaparece;

  Ref<FundidoTexto> textNextWave;

  std::shared_ptr<const AudioClip> sonidoEspecialFase;
  std::shared_ptr<const AudioClip> sonidoAtacando;
  std::shared_ptr<const AudioClip> sonidoGrunido1;
  std::shared_ptr<const AudioClip> sonidoGrunido2;
  std::shared_ptr<const AudioClip> sonidoMuerte;
  std::shared_ptr<const AudioClip> sonidoSaliendo;
  std::shared_ptr<const AudioClip> sonidoSaltando;

  // Run-time state.
  int rondaActual = 1;
  int zombisFase = 0;
  int zombisOleadaActual = 0;
  bool IsSpawnMoreZombis = true;
  bool activaOleadaEspecial = false;
  bool tipoEspecial = false;
  int tipoZombi = 0;
  int saludNormal = 1;
  int saludEspecial = 1;
  float spawnTimeGame = 8.f;
  float timer = 0.f;
  std::vector<Ruta> rutas;
  int rutadefault = 0;
  int rutaOld = 0;
  Ref<AudioSource> audioSource;
  Ref<GameManager> gameManager;

  void onCreate() override;
  void onFrame() override;

  // A zombie of this director left the scene.
  void ZombiDestruido();
  void nextFase();
  // Resumes the match first, then advances exactly as nextFase.
  void EndNextFase();
  void SpawnZombiNormal();
  void SpawnZombiEspecial();

 private:
  // Picks rutadefault; false when this map has no route to use.
  bool eligeRuta();
  void configuraPlantilla(SceneObject& plantilla, int salud, bool especial);
  // Creates one zombie from the template at the chosen route's start; false if it could not.
  bool creaZombi(const Ref<SceneObject>& plantilla, const char* nombre, int salud, bool especial);

  // Logs a scene fault the first time it shows.
  void avisa(const std::string& aviso);

  // Scene faults already logged.
  std::vector<std::string> avisos_;
};

}  // namespace asedio
