// The bot between fights: the weapon shop (guns, health, the mask, ammunition, the money video) and
// the black market's draw for a special weapon, all by walking into their zones and tapping.
#include <string>

#include "bot/Bot.h"
#include "content/hud/BlackMarketHud.h"
#include "content/hud/ShopHud.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/providers/Providers.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {

constexpr int kTapEveryFrames = 6;          // a beat between taps, as a thumb would
constexpr int kShopPatienceFrames = 60 * 40;  // gives up on a panel that will not let it go
constexpr int kShopAgainFrames = 60 * 20;
constexpr int kBlackMarketAgainFrames = 60 * 30;

int priceOf(const std::string& item) {
  for (const ShopItem& i : kShopItems) {
    if (item == i.nombre) return i.precio;
  }
  return 1 << 30;
}

bool holdsSpecial(World& world) {
  auto* weapons = world.findFirst<ManagerWepaons>(true);
  auto held = weapons ? weapons->GetArmaJugador() : nullptr;
  return held && held->EsEspecial;
}

}  // namespace

// What the bot would buy now, best first: health when hurt, a better gun, the mask, ammunition.
std::vector<std::string> Bot::wishList(GameManager& game) const {
  std::vector<std::string> wants;
  auto* weapons = world_.findFirst<ManagerWepaons>(true);
  auto* health = world_.findFirst<PlayerHealth>(true);
  if (!weapons || !health) return wants;
  int money = game.GetDineroPlayer();
  auto held = weapons->GetArmaJugador();
  if (held && held->EsEspecial) return wants;  // the shop's guns would replace the prize
  std::string heldName = held ? held->name : "";
  if (health->live <= health->Maximalive / 2 && money >= priceOf("Salud")) wants.push_back("Salud");
  for (const char* gun : {"Browning", "Thompso", "Sten"}) {
    std::string recordName = std::string(gun) == "Thompso" ? "Thonpson" : gun;
    if (heldName == recordName) break;
    if (money >= priceOf(gun) + 40) {
      wants.push_back(gun);
      break;
    }
  }
  if (!game.IsMask() && money >= priceOf("Mascara") + 150) wants.push_back("Mascara");
  if (held && held->municion < held->maximaMunicion / 3 && money >= priceOf("Municion")) wants.push_back("Municion");
  return wants;
}

bool Bot::shop(FirstPersonController& controller, GameManager& game) {
  // In the shop: watch the money video when it is offered, buy the wish list, then leave.
  if (game.HudTienda && game.HudTienda->activeInHierarchy()) {
    ++framesInShop_;
    auto& videos = world_.system<Providers>().rewardedVideos();
    bool prizeShowing = visible(shop_names::kPanelPrize) || !game.BotonSalirActivo;
    if ((videos.isShowing() || prizeShowing) && framesInShop_ < kShopPatienceFrames) return true;
    if (framesInShop_ % kTapEveryFrames != 0) return true;
    if (visible(shop_names::kVideo) && framesInShop_ < kShopPatienceFrames && pressButton(shop_names::kVideo)) {
      ++videosWatched_;
      return true;
    }
    std::vector<std::string> wants = wishList(game);
    if (!wants.empty() && framesInShop_ < 60 * 2) {
      pressButton((std::string(shop_names::kBotonPrefijo) + wants.front()).c_str());
      return true;
    }
    pressButton(shop_names::kSalir);
    framesInShop_ = 0;
    nextShopFrame_ = frame_ + kShopAgainFrames;
    return true;
  }
  framesInShop_ = 0;
  if (game.HudTiendaEspecial && game.HudTiendaEspecial->activeInHierarchy()) return false;
  if (frame_ < nextShopFrame_ || fightGoingOn()) return false;
  bool wantsVideo = game.AnunciosDisponible() && !holdsSpecial(world_);
  if (wishList(game).empty() && !wantsVideo) return false;
  // The shop's control shows while the player stands in its zone: walk there, then tap it.
  if (visible(shop_names::kAcceso) && pressButton(shop_names::kAcceso)) {
    ++shopVisits_;
    return true;
  }
  SceneObject* zone = world_.findObject(shop_names::kZona, true);
  if (!zone) return false;
  walkTowards(controller, zone->transform().position());
  return true;
}

bool Bot::blackMarket(FirstPersonController& controller, GameManager& game) {
  if (game.HudTiendaEspecial && game.HudTiendaEspecial->activeInHierarchy()) {
    ++framesInBlackMarket_;
    if (world_.system<Providers>().rewardedVideos().isShowing()) return true;
    if (framesInBlackMarket_ % kTapEveryFrames != 0) return true;
    bool patient = framesInBlackMarket_ < kShopPatienceFrames;
    if (!holdsSpecial(world_) && !videoAsked_ && patient && visible(black_market_names::kVideoBoton) &&
        pressButton(black_market_names::kVideoBoton)) {
      videoAsked_ = true;
      ++videosWatched_;
      return true;
    }
    // The prize is in hand (or the draw will not come): leave once the panel lets it.
    if ((holdsSpecial(world_) || !patient || !videoAsked_) && visible(black_market_names::kSalir)) {
      pressButton(black_market_names::kSalir);
      framesInBlackMarket_ = 0;
      nextBlackMarketFrame_ = frame_ + kBlackMarketAgainFrames;
    }
    return true;
  }
  videoAsked_ = false;
  // The shop's panel is up (its pause stops the clock the retry waits on): the shop has the bot.
  if (game.HudTienda && game.HudTienda->activeInHierarchy()) return false;
  framesInBlackMarket_ = 0;
  if (frame_ < nextBlackMarketFrame_ || fightGoingOn() || holdsSpecial(world_)) return false;
  if (!game.GetTiendaEspecial() || game.EsperaTiempoEspecial()) return false;
  if (!world_.system<Providers>().rewardedVideos().isReady("rewardedVideo")) return false;
  if (visible(black_market_names::kAcceso) && pressButton(black_market_names::kAcceso)) {
    ++blackMarketVisits_;
    if (!game.HudTiendaEspecial || !game.HudTiendaEspecial->activeInHierarchy()) {
      nextBlackMarketFrame_ = frame_ + kBlackMarketAgainFrames;  // the closed icon: try later
    }
    return true;
  }
  SceneObject* zone = world_.findObject(black_market_names::kZona, true);
  if (!zone) return false;
  walkTowards(controller, zone->transform().position());
  return true;
}

}  // namespace asedio
