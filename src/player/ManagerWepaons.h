// ManagerWepaons: the match's weapon catalogue — the nine records, the main and secondary slots, the
// purchases, switching, and the hand-back of a special weapon that has run dry.
//
// After every operation the shooting component's current weapon is the record in the held slot, and
// of the weapons' HUD objects only the held one has been switched on by the catalogue.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerShooting.h"
#include "player/Weapons.h"

namespace asedio {

class GameManager;

class ManagerWepaons : public Component {
 public:
  ManagerWepaons() = default;
  // Out of line so this header need not pull in the match hub.
  ManagerWepaons(const ManagerWepaons& other);
  ~ManagerWepaons() override;

  Ref<SceneObject> player;
  Ref<GameManager> gameManager;
  std::shared_ptr<Weapons> Colt;
  std::shared_ptr<Weapons> Brownig;
  std::shared_ptr<Weapons> Garand;
  std::shared_ptr<Weapons> M18;
  std::shared_ptr<Weapons> Sten;
  std::shared_ptr<Weapons> Thonpson;
  std::shared_ptr<Weapons> GunB;
  std::shared_ptr<Weapons> MiniGun;
  std::shared_ptr<Weapons> Laser;

  std::shared_ptr<Weapons> armaPrincipal;
  std::shared_ptr<Weapons> armaSecundaria;
  std::shared_ptr<Weapons> oldArma;
  Ref<PlayerShooting> playerShooting;
  bool IsWeaponPrimary = true;

  // Why a record cannot go into a catalogue, naming the weapon; empty when it can. A weapon whose
  // fire rate or frame rate is not above 0 would never fire or never leave its first frame.
  static std::string motivoRechazo(const Weapons& record);

  // Refuses (logs and empties) every configured record that motivoRechazo turns down.
  void onCreate() override;
  // Equips the match's start: the Colt in the main slot and in the hand, the secondary slot empty.
  void onStart() override;

  std::shared_ptr<Weapons> GetArmaPrincipal() const { return armaPrincipal; }
  std::shared_ptr<Weapons> GetArmaSecundaria() const { return armaSecundaria; }
  // The shooting component's current weapon.
  std::shared_ptr<Weapons> GetArmaJugador() const;
  bool IsArmaSecundaria() const { return armaSecundaria != nullptr; }

  // Regular purchases: the bought weapon, full, in the hand. The first fills the secondary slot;
  // later ones replace the weapon held. `typoArma` is the shop item's name (not used).
  void BuyColt(const std::string& typoArma);
  void BuyBrownig(const std::string& typoArma);
  void BuyGarand(const std::string& typoArma);
  void BuyGunM18(const std::string& typoArma);
  void BuySten(const std::string& typoArma);
  void BuyThonson(const std::string& typoArma);
  // Special purchases (the black market's prizes): as above, remembering what the weapon displaced.
  void BuyGunB(const std::string& typoArma);
  void BuyMiniGun(const std::string& typoArma);
  void BuyLaser(const std::string& typoArma);
  // Refills the held weapon only.
  void BuyMunicion(const std::string& typoArma);

  // Swaps main and secondary; with the secondary slot empty there is nothing to swap to and it does
  // nothing, so the player is never left without a weapon in hand.
  void ChangeWeapon();
  // Takes the held slot's record into use.
  void ActiveNewWeapon();
  // The held special weapon has no shots left: the slots go back to how they were before it.
  void FinArmaEspecial();

 private:
  std::shared_ptr<Weapons>& slotEnMano() { return IsWeaponPrimary ? armaPrincipal : armaSecundaria; }
  void compraNormal(const std::shared_ptr<Weapons>& w);
  void compraEspecial(const std::shared_ptr<Weapons>& s);
  // Makes `w` the shooting component's current weapon and takes it into use.
  void usaArma(const std::shared_ptr<Weapons>& w);
  void apagaActual();
  static void muestra(const std::shared_ptr<Weapons>& w, bool visible);
};

}  // namespace asedio
