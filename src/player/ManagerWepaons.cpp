// ManagerWepaons: refusing unusable records, equipping the Colt, purchases, switching and hand-back.
#include "player/ManagerWepaons.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "match/GameManager.h"
#include "platform/base/Log.h"

namespace asedio {

// Keeps weapon records in two slots and mirrors the held one into the shooting component, which
// fires from its own `arma` pointer. Purchases, switches and hand-backs share one path: hide the
// current HUD object, change the slots or `IsWeaponPrimary`, then let `usaArma` set the record,
// initialise the timers and show it. Creation empties unusable records first, so the start and the
// purchases meet a null pointer instead. `oldArma` links a special purchase to the later
// hand-back.
ManagerWepaons::ManagerWepaons(const ManagerWepaons& other) = default;
ManagerWepaons::~ManagerWepaons() = default;

namespace {

// Allowing the black market again is the hub's black-market operation `TiendaEspecialPermitida`.
// The catalogue was built alongside that work, so the call is checked at compile time: a hub
// without the operation skips this step instead of failing to build.
template <class Hub>
void permiteTiendaEspecial(Hub& hub) {
  // The test works only inside a template: with a concrete type the missing member would be a
  // compile error instead of a false condition.
  if constexpr (requires { hub.TiendaEspecialPermitida(true); }) hub.TiendaEspecialPermitida(true);
}

}  // namespace

std::string ManagerWepaons::motivoRechazo(const Weapons& record) {
  std::ostringstream why;
  const std::string name = record.name.empty() ? std::string("(unnamed)") : record.name;
  // Negating the comparison also catches NaN. Infinity is refused because 60 / fireRate would give
  // an interval of 0, where 600 gives 0.1 s.
  if (!(record.fireRate > 0.f) || !std::isfinite(record.fireRate)) {
    why << "weapon \"" << name << "\" refused: fireRate must be above 0 shots per minute, got " << record.fireRate;
  } else if (!(record.VelocidadAnimacion > 0.f) || !std::isfinite(record.VelocidadAnimacion)) {
    why << "weapon \"" << name << "\" refused: VelocidadAnimacion must be above 0 frames per second, got "
        << record.VelocidadAnimacion;
  }
  return why.str();
}

void ManagerWepaons::onCreate() {
  // Pointers to the members let `reset` empty the catalogue field itself; a loop over copies would
  // leave it filled.
  for (std::shared_ptr<Weapons>* field : {&Colt, &Brownig, &Garand, &M18, &Sten, &Thonpson, &GunB, &MiniGun, &Laser}) {
    if (!*field) continue;
    std::string why = motivoRechazo(**field);
    if (why.empty()) continue;
    log().error(why);
    field->reset();
  }
}

void ManagerWepaons::onStart() {
  armaPrincipal = Colt;
  armaSecundaria.reset();
  muestra(Colt, true);
  playerShooting = player ? player->getComponent<PlayerShooting>() : nullptr;
  if (playerShooting) {
    playerShooting->arma = armaPrincipal;
    playerShooting->InitWeapon();
  }
}

std::shared_ptr<Weapons> ManagerWepaons::GetArmaJugador() const {
  // The shooting component's record wins over the slot, so it still names the weapon on screen
  // after a slot has been changed.
  if (playerShooting) return playerShooting->arma;
  return IsWeaponPrimary ? armaPrincipal : armaSecundaria;
}

void ManagerWepaons::BuyColt(const std::string&) { compraNormal(Colt); }
void ManagerWepaons::BuyBrownig(const std::string&) { compraNormal(Brownig); }
void ManagerWepaons::BuyGarand(const std::string&) { compraNormal(Garand); }
void ManagerWepaons::BuyGunM18(const std::string&) { compraNormal(M18); }
void ManagerWepaons::BuySten(const std::string&) { compraNormal(Sten); }
void ManagerWepaons::BuyThonson(const std::string&) { compraNormal(Thonpson); }
void ManagerWepaons::BuyGunB(const std::string&) { compraEspecial(GunB); }
void ManagerWepaons::BuyMiniGun(const std::string&) { compraEspecial(MiniGun); }
void ManagerWepaons::BuyLaser(const std::string&) { compraEspecial(Laser); }

void ManagerWepaons::BuyMunicion(const std::string&) {
  if (const std::shared_ptr<Weapons>& held = slotEnMano()) held->recargaMunicion();
  if (playerShooting) playerShooting->actualizaTextMunicion();
}

void ManagerWepaons::ChangeWeapon() {
  if (!armaSecundaria) return;
  apagaActual();
  // The flag still names the old slot here, so the opposite one is chosen; it flips only
  // afterwards.
  usaArma(IsWeaponPrimary ? armaSecundaria : armaPrincipal);
  IsWeaponPrimary = !IsWeaponPrimary;
}

void ManagerWepaons::ActiveNewWeapon() { usaArma(slotEnMano()); }

void ManagerWepaons::FinArmaEspecial() {
  if (oldArma) {
    apagaActual();
    slotEnMano() = oldArma;
    usaArma(oldArma);
    if (gameManager) {
      permiteTiendaEspecial(*gameManager);
      if (gameManager->iconCambioArmar) gameManager->iconCambioArmar->setActive(true);
    }
    return;
  }
  // Emptying the slot first is harmless while there is a shooting component: it holds its own
  // reference, through which the next call finds the object to hide.
  armaSecundaria.reset();
  apagaActual();
  usaArma(armaPrincipal);
  IsWeaponPrimary = true;
  // No secondary weapon to switch to, so the switch icon stays hidden.
  if (gameManager) permiteTiendaEspecial(*gameManager);
}

void ManagerWepaons::compraNormal(const std::shared_ptr<Weapons>& w) {
  // A record refused at creation (or never configured) cannot be handed out.
  if (!w) return;
  // Must come before the slot is overwritten: without a shooting component the current weapon is
  // read from that slot.
  apagaActual();
  w->recargaMunicion();
  if (!armaSecundaria) {
    armaSecundaria = w;
    // Moves the hand to the slot just filled; called before filling it, this would return at once.
    ChangeWeapon();
  } else {
    slotEnMano() = w;
  }
  ActiveNewWeapon();
}

void ManagerWepaons::compraEspecial(const std::shared_ptr<Weapons>& s) {
  if (!s) return;
  apagaActual();
  s->recargaMunicion();
  if (!armaSecundaria) {
    armaSecundaria = s;
    // Nothing was displaced, so the hand-back must empty the secondary slot rather than restore an
    // earlier weapon.
    oldArma.reset();
    ChangeWeapon();
  } else {
    std::shared_ptr<Weapons>& held = slotEnMano();
    // Saved before the overwrite: with the Garand held, buying GunB leaves the Garand in `oldArma`
    // and GunB in its slot.
    oldArma = held;
    held = s;
  }
  ActiveNewWeapon();
}

void ManagerWepaons::usaArma(const std::shared_ptr<Weapons>& w) {
  if (playerShooting) {
    // Set before `InitWeapon`, which works out intervals and frame count from this record.
    playerShooting->arma = w;
    playerShooting->InitWeapon();
  }
  muestra(w, true);
}

void ManagerWepaons::apagaActual() { muestra(GetArmaJugador(), false); }

void ManagerWepaons::muestra(const std::shared_ptr<Weapons>& w, bool visible) {
  if (w && w->ObjectWeapon) w->ObjectWeapon->setActive(visible);
}

}  // namespace asedio
