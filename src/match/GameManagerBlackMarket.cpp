// GameManager: opening and closing the black market, its waiting time, and the money prize of the
// shop's video offer.
#include "match/GameManager.h"
#include "match/MatchStats.h"

#include <string>

#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "shops/TiendaEspecial.h"

namespace asedio {

void GameManager::ActiveTiendaEspecial() {
  if (!tiendaEspecialPermitida || esperaTiempoEspecial) return;
  if (!world().system<Providers>().rewardedVideos().isReady("rewardedVideo")) return;
  show(HudTiendaEspecial, true);
  pausaPartida();
  world().collectMemory();
}

void GameManager::DesactivaTiendaEspecial() {
  show(HudTiendaEspecial, false);
  if (controlTiendaEspecial) controlTiendaEspecial->IniciaValores();
  reanudaPartida();
}

void GameManager::TiendaEspecialPermitida(bool permiso) {
  tiendaEspecialPermitida = permiso;
  esperaTiempoEspecial = true;
}

void GameManager::ActivaPanelIUAnimation() {
  if (textUIPanelPrize) textUIPanelPrize->text = std::to_string(DineroSorteo);
  show(panelUIPrize, true);
}

void GameManager::DesactivaPanelIUAnimation() {
  BotonSalirActivo = true;
  if (MatchStats* stats = matchStats(world())) stats->prizeMoney(DineroSorteo);
  // Paid as a kill: one kill and 200 score come with the prize.
  IncrementaDinero(DineroSorteo);
  show(panelUIPrize, false);
}

}  // namespace asedio
