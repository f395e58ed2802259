// The bot between fights: the weapon shop (guns, health, the mask, ammunition, the money video) and
// the black market's draw for a special weapon, by walking into the shop's zone and tapping.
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

// What the bot would buy now, best first. Its plan: health when hurt, the mask from the wave before
// the first special one (the radioactive one comes first), the best gun it can afford above the one
// in hand with a round of ammunition to spare, ammunition when half gone; and money that only piles
// up goes on topping up health and ammunition, since a person does not die rich.
std::vector<std::string> Bot::wishList(GameManager& game) const {
  constexpr int kSurplus = 120;
  std::vector<std::string> wants;
  auto* weapons = world_.findFirst<ManagerWepaons>(true);
  auto* health = world_.findFirst<PlayerHealth>(true);
  if (!weapons || !health) return wants;
  int money = game.GetDineroPlayer();
  auto held = weapons->GetArmaJugador();
  std::string heldName = held ? held->name : "";
  if (health->live <= health->Maximalive * 6 / 10 && money >= priceOf("Salud")) wants.push_back("Salud");
  if (!game.IsMask() && game.GetWavesPlayer() >= 3 && money >= priceOf("Mascara")) wants.push_back("Mascara");
  if (held && held->EsEspecial) {
    // The shop's guns and ammunition would replace the prize in hand; health still tops up.
    if (money >= kSurplus + priceOf("Salud") && health->live < health->Maximalive) wants.push_back("Salud");
    return wants;
  }
  // The guns from worst to best, by the shop's name and the name the catalogue gives the one in hand.
  // Most players take the dearer gun for the better one; one who knows the guns ranks them by the
  // damage they pour out a second (docs/balance.md), where the Thompson beats every dearer gun.
  static constexpr const char* kByPrice[][2] = {{"Sten", "Sten"}, {"Thompso", "Thonpson"}, {"Gun", "Gun"}, {"Browning", "Browning"}};
  static constexpr const char* kByDamage[][2] = {{"Browning", "Browning"}, {"Sten", "Sten"}, {"Gun", "Gun"}, {"Thompso", "Thonpson"}};
  const auto& ladder = skill_.knowsTheGuns ? kByDamage : kByPrice;
  int heldRank = -1;
  for (int i = 0; i < 4; ++i) {
    if (heldName == ladder[i][1]) heldRank = i;
  }
  for (int i = 3; i > heldRank; --i) {
    if (money >= priceOf(ladder[i][0]) + priceOf("Municion")) {
      wants.push_back(ladder[i][0]);
      break;
    }
  }
  if (held && money >= priceOf("Municion") &&
      (held->municion < held->maximaMunicion / 2 || (money >= kSurplus && held->municion < held->maximaMunicion))) {
    wants.push_back("Municion");
  }
  if (money >= kSurplus + priceOf("Salud") && health->live < health->Maximalive) wants.push_back("Salud");
  return wants;
}

bool Bot::blackMarketOpen(GameManager& game) const {
  return !holdsSpecial(world_) && game.GetTiendaEspecial() && !game.EsperaTiempoEspecial() &&
         world_.system<Providers>().rewardedVideos().isReady("rewardedVideo");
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
    framesInShop_ = 0;
    nextShopFrame_ = frame_ + kShopAgainFrames;
    if (onToBlackMarket_ && blackMarketOpen(game) && pressButton(black_market_names::kBotonTienda)) {
      onToBlackMarket_ = false;
      ++blackMarketVisits_;
      return true;
    }
    pressButton(shop_names::kSalir);
    return true;
  }
  framesInShop_ = 0;
  if (game.HudTiendaEspecial && game.HudTiendaEspecial->activeInHierarchy()) return false;
  if (frame_ < nextShopFrame_ || fightGoingOn()) return false;
  // The money video is worth a trip once a wave, not at the first second of the match.
  bool wantsVideo = game.AnunciosDisponible() && !holdsSpecial(world_) && game.GetWavesPlayer() > videoWave_;
  if (wishList(game).empty() && !wantsVideo) return false;
  // The shop's control shows while the player stands in its zone: walk there, then tap it.
  if (visible(shop_names::kAcceso) && pressButton(shop_names::kAcceso)) {
    if (!game.HudTienda || !game.HudTienda->activeInHierarchy()) {
      nextShopFrame_ = frame_ + kShopAgainFrames;  // it would not open: later
      return true;
    }
    ++shopVisits_;
    videoWave_ = game.GetWavesPlayer();
    // Whether it goes on to the black market when done, if that is open: a matter of taste.
    onToBlackMarket_ = random_.range(0.f, 1.f) < skill_.blackMarketKeenness;
    return true;
  }
  SceneObject* zone = world_.findObject(shop_names::kZona, true);
  if (!zone) return false;
  walkTowards(controller, zone->transform().position());
  return true;
}

bool Bot::blackMarket(GameManager& game) {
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
  // No trip of its own: the bot taps the black market's control when it passes through its zone and
  // the market is open, as a person on the way to the shop would.
  if (frame_ < nextBlackMarketFrame_ || fightGoingOn() || !blackMarketOpen(game)) return false;
  if (visible(black_market_names::kAcceso) && pressButton(black_market_names::kAcceso)) {
    ++blackMarketVisits_;
    if (!game.HudTiendaEspecial || !game.HudTiendaEspecial->activeInHierarchy()) {
      nextBlackMarketFrame_ = frame_ + kBlackMarketAgainFrames;  // the closed icon: try later
    }
    return true;
  }
  return false;
}

}  // namespace asedio
