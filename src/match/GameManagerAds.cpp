// GameManager: the rewarded videos — asking whether one is ready, showing one, and what it pays.
#include "match/GameManager.h"

#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "services/AdsConfig.h"
#include "shops/TiendaEspecial.h"

namespace asedio {

namespace {

constexpr const char* kPlacement = AdsConfig::rewardedVideoPlacement;

RewardedVideos& videos(World& world) { return world.system<Providers>().rewardedVideos(); }

}  // namespace

bool GameManager::CompruebaAdDisponible() {
  anunciosDisponibles = videos(world()).isReady(kPlacement);
  return anunciosDisponibles;
}

void GameManager::MuestraAnuncio() {
  RewardedVideos& service = videos(world());
  if (!service.isReady(kPlacement) || service.isShowing()) return;
  dineroAnuncios = false;
  // The result may come after this match has been left; a hub that is gone hears nothing.
  Ref<GameManager> self = this;
  service.show(kPlacement, [self](RewardedVideoResult result) {
    if (self) self->AdCallbackhandler(result);
  });
}

void GameManager::MuestraAnuncioDinero() {
  RewardedVideos& service = videos(world());
  if (!service.isReady(kPlacement) || !anunciosDisponibles || service.isShowing()) return;
  // Used up until the shop's countdown gives the offer back.
  anunciosDisponibles = false;
  dineroAnuncios = true;
  Ref<GameManager> self = this;
  service.show(kPlacement, [self](RewardedVideoResult result) {
    if (self) self->AdCallbackhandler(result);
  });
}

void GameManager::AdCallbackhandler(RewardedVideoResult result) {
  if (result != RewardedVideoResult::Finished) return;
  if (!dineroAnuncios) {
    if (controlTiendaEspecial) controlTiendaEspecial->StateTiendaEspecial(TiendaEspecial::state::solteo);
    return;
  }
  DineroSorteo = world().random().range(100, 180);
  BotonSalirActivo = false;
  ActivaPanelIUAnimation();
}

}  // namespace asedio
