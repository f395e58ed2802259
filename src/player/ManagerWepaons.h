// ManagerWepaons: the match's weapon catalogue — the nine records and the main and secondary slots.
//
// Only the data lives here for now; equipping, purchases and switching come with the weapon work.
#pragma once

#include <memory>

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
};

}  // namespace asedio
