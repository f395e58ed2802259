// ZombiManager: the spawn clock, the wave advance, the route draw and the spawns themselves.
#include "horde/ZombiManager.h"

#include <algorithm>

#include "horde/EnemyHealth.h"
#include "horde/HumoZombiMonje.h"
#include "horde/MovimientoZombi.h"
#include "horde/animationUV.h"
#include "match/FundidoTexto.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"

namespace asedio {

namespace {
// Each special wave shortens the interval by this much, down to the floor.
constexpr float kRecorteIntervalo = 0.25f;
constexpr float kIntervaloMinimo = 3.f;
// From these waves the barracks and sewers send more than one zombie per spawn tick.
constexpr int kRondaDobleNormal = 6;
constexpr int kRondaTripleNormal = 25;
constexpr int kRondaDobleEspecial = 30;

constexpr int kMapaCuartel = 1;
constexpr int kMapaCloacas = 2;

bool mapaConRefuerzos(int rutaEscenario) { return rutaEscenario == kMapaCuartel || rutaEscenario == kMapaCloacas; }
}  // namespace

ZombiManager::ZombiManager(const ZombiManager& other) = default;
ZombiManager::~ZombiManager() = default;

void ZombiManager::onCreate() {
  timer = 0.f;
  audioSource = getComponent<AudioSource>();
  saludNormal = incremetoSaludNormal;
  saludEspecial = incremetoSaludEspecial;
  spawnTimeGame = spawnTime;
  if (rutaEscenario == kMapaCloacas) {
    rutas = rutasCloacas;
  } else if (rutaEscenario == kMapaCuartel) {
    rutas = rutasCuartel;
  } else {
    rutas = rutasVillage;
  }
  gameManager = world().findFirst<GameManager>();
  // Room on the navigation mesh for a full wave of each kind at once, more than the spawn caps ever
  // let live together, so no zombie of this director is turned away by the crowd.
  world().system<NavigationSystem>().setAgentLimit(std::max(1, MaxZombisNormales + MaxZombisEspeciales));
}

void ZombiManager::onFrame() {
  // Per-frame ticks go on while paused, so the clock has to stop itself.
  if (gameManager && gameManager->IsPausedGame()) return;
  timer += time().deltaTime();
  if (!(timer > spawnTimeGame)) return;

  if (!IsSpawnMoreZombis && zombisFase <= 0) {
    nextFase();
  } else if (activaOleadaEspecial) {
    SpawnZombiEspecial();
    if (mapaConRefuerzos(rutaEscenario) && rondaActual > kRondaDobleEspecial) SpawnZombiEspecial();
  } else {
    SpawnZombiNormal();
    if (mapaConRefuerzos(rutaEscenario) && rondaActual > kRondaDobleNormal) {
      SpawnZombiNormal();
      if (rondaActual > kRondaTripleNormal) SpawnZombiNormal();
    }
  }
  // The time beyond the interval is dropped: the next tick is a full interval away.
  timer = 0.f;
}

void ZombiManager::ZombiDestruido() {
  zombisFase -= 1;
  if (MatchStats* stats = matchStats(world())) stats->zombieGone();
}

void ZombiManager::EndNextFase() {
  if (gameManager) gameManager->ResumenGame();
  nextFase();
}

void ZombiManager::nextFase() {
  IsSpawnMoreZombis = true;
  zombisFase = 0;
  zombisOleadaActual = 0;
  rondaActual += 1;

  // Before the new wave's kind is decided: the hub sees this advance's special marks next time.
  if (gameManager) gameManager->IncremetaDineroFase();

  const bool especial = fasesParaEspecial != 0 && rondaActual % fasesParaEspecial == 0;
  if (!especial) {
    activaOleadaEspecial = false;
    saludNormal += incremetoSaludNormal;
    maxFaseNormal += incrementoZombisNormal;
  } else {
    // The first special wave keeps the configured quota.
    if (rondaActual > fasesParaEspecial) maxFaseEspecial += incrementoZOmbisEspeciales;
    activaOleadaEspecial = true;
    saludEspecial += incremetoSaludEspecial;
    const bool eraRadiactiva = tipoEspecial;
    tipoEspecial = !tipoEspecial;
    if (gameManager) {
      if (eraRadiactiva) {
        gameManager->SetIsLogroMonje(true);
      } else {
        gameManager->SetIsRadiactivo(true);
      }
    }
    if (audioSource && sonidoEspecialFase) audioSource->PlayOneShot(sonidoEspecialFase);
    spawnTimeGame = std::max(spawnTimeGame - kRecorteIntervalo, kIntervaloMinimo);
  }

  if (textNextWave) textNextWave->OnText();
}

void ZombiManager::SpawnZombiNormal() {
  if (!IsSpawnMoreZombis || zombisFase >= MaxZombisNormales) return;
  tipoZombi = world().random().range(0, 4);
  if (!eligeRuta()) return;
  static constexpr const char* kNombres[] = {"zombiNormal", "zombiNormal2", "zombiMorado", "zombiVerde"};
  const Ref<SceneObject>* plantillas[] = {&zombiNormal, &zombiNormal2, &zombiMorado, &zombiVerde};
  if (!creaZombi(*plantillas[tipoZombi], kNombres[tipoZombi], saludNormal, false)) return;
  zombisFase += 1;
  zombisOleadaActual += 1;
  if (zombisOleadaActual >= maxFaseNormal) IsSpawnMoreZombis = false;
}

void ZombiManager::SpawnZombiEspecial() {
  if (!IsSpawnMoreZombis || zombisFase >= MaxZombisEspeciales) return;
  tipoZombi = tipoEspecial ? 1 : 0;
  if (!eligeRuta()) return;
  const bool radiactivo = tipoZombi == 1;
  if (!creaZombi(radiactivo ? zombiRadiactivo : zombiMonje, radiactivo ? "zombiRadiactivo" : "zombiMonje",
                 saludEspecial, true)) {
    return;
  }
  zombisFase += 1;
  zombisOleadaActual += 1;
  if (zombisOleadaActual >= maxFaseEspecial) IsSpawnMoreZombis = false;
}

bool ZombiManager::eligeRuta() {
  const int numero = static_cast<int>(rutas.size());
  if (forzarUnicaRuta) {
    if (numeroForzarRuta < 0 || numeroForzarRuta >= numero) {
      avisa("ZombiManager: numeroForzarRuta " + std::to_string(numeroForzarRuta) + " is not a route of map " +
            std::to_string(rutaEscenario) + " (" + std::to_string(numero) + " routes); no zombie created");
      return false;
    }
    rutadefault = numeroForzarRuta;
    return true;
  }
  if (numero == 0) {
    avisa("ZombiManager: map " + std::to_string(rutaEscenario) + " has no routes; no zombie created");
    return false;
  }
  // A single route cannot differ from the previous one: use it every time.
  if (numero == 1) {
    rutadefault = rutaOld = 0;
    return true;
  }
  int ruta = rutaOld;
  while (ruta == rutaOld) ruta = world().random().range(0, numero);
  rutadefault = rutaOld = ruta;
  return true;
}

bool ZombiManager::creaZombi(const Ref<SceneObject>& plantilla, const char* nombre, int salud, bool especial) {
  if (!plantilla) {
    avisa(std::string("ZombiManager: template ") + nombre + " is not set; no zombie created");
    return false;
  }
  const Ruta& ruta = rutas[static_cast<std::size_t>(rutadefault)];
  if (!ruta.Salida) {
    avisa("ZombiManager: route " + std::to_string(rutadefault) + " of map " + std::to_string(rutaEscenario) +
          " has no Salida point; no zombie created");
    return false;
  }
  configuraPlantilla(*plantilla, salud, especial);
  const Transform& salida = ruta.Salida->transform();
  world().instantiate(*plantilla, salida.position(), salida.rotation());
  if (MatchStats* stats = matchStats(world())) stats->zombieSpawned();
  return true;
}

void ZombiManager::configuraPlantilla(SceneObject& plantilla, int salud, bool especial) {
  const Ruta& ruta = rutas[static_cast<std::size_t>(rutadefault)];
  if (auto* movimiento = plantilla.getComponent<MovimientoZombi>()) {
    movimiento->zombiManager = Ref<ZombiManager>(this);
    movimiento->playerTransForm = playerTransform;
    movimiento->nodoIntermedio = ruta.Intermedio;
    movimiento->nodoEntrada = ruta.Entrada;
    movimiento->player = player;
    movimiento->sonidoAtacando = sonidoAtacando;
    movimiento->sonidoGrunido1 = sonidoGrunido1;
    movimiento->sonidoGrunido2 = sonidoGrunido2;
    movimiento->sonidoMuerte = sonidoMuerte;
    movimiento->sonidoSaliendo = sonidoSaliendo;
    movimiento->sonidoSaltando = sonidoSaltando;
    if (especial) movimiento->zombiMonje = tipoZombi == 0;
  }
  if (auto* animacion = plantilla.getComponent<animationUV>()) animacion->TransformCamera = cameraTransform;
  if (auto* vida = plantilla.getComponent<EnemyHealth>()) {
    vida->sangre = particularSangre;
    vida->explosionZombi = explosionZombi;
    vida->moneda = monedas;
    vida->live = vida->liveDefault + salud;
  }
  if (especial && tipoZombi == 0) {
    if (auto* humo = plantilla.getComponent<HumoZombiMonje>()) {
      humo->particulasAparece = monjeAparece;
      humo->particulasDesaparece = monjeDesaparece;
    }
  }
}

void ZombiManager::avisa(const std::string& aviso) {
  // A broken scene would say the same thing at every spawn tick; once is enough.
  if (std::find(avisos_.begin(), avisos_.end(), aviso) != avisos_.end()) return;
  avisos_.push_back(aviso);
  log().error(aviso);
}

}  // namespace asedio
