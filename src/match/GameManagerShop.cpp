// GameManager: the weapon shop — opening and closing it, the item buttons' rules, and buying.
#include "match/GameManager.h"
#include "match/MatchStats.h"

#include <memory>
#include <string>

#include "platform/core/World.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"
#include "player/Weapons.h"
#include "services/ScoreVarnholt.h"
#include "services/SocialGooglePlay.h"

namespace asedio {

namespace {

// An item is greyed out by its button's own disabled colour and made available by its normal one,
// so each button's colour block decides how its label looks.
void item(const Ref<Button>& button, const Ref<Text>& label, bool available) {
  if (!button) return;
  button->setInteractable(available);
  if (label) label->color = available ? button->colors.normalColor : button->colors.disabledColor;
}

bool named(const std::shared_ptr<Weapons>& record, const std::string& name) { return record && record->name == name; }

}  // namespace

void GameManager::ActiveTienda() {
  if (textDineroTienda) textDineroTienda->text = std::to_string(dinero);

  TestBotonesArmas();

  std::shared_ptr<Weapons> enMano = managerWeapons ? managerWeapons->GetArmaJugador() : nullptr;
  if (enMano && enMano->municion < enMano->maximaMunicion) {
    ActivaMunicion();
  } else {
    item(ButtonMunicion, TextMunicion, false);
  }

  item(ButtonSalud, TextSalud, playerHealth && playerHealth->live < playerHealth->Maximalive);

  show(HudTienda, true);
  pausaPartida();
  world().collectMemory();
}

void GameManager::DesactivaTienda() {
  // A money prize on screen holds the shop open until it is paid.
  if (!BotonSalirActivo) return;
  show(HudTienda, false);
  reanudaPartida();
}

void GameManager::TestBotonesArmas() {
  if (!managerWeapons) return;
  std::shared_ptr<Weapons> principal = managerWeapons->GetArmaPrincipal();
  std::shared_ptr<Weapons> secundaria = managerWeapons->GetArmaSecundaria();

  // Only the starting pistol: the Colt cannot be bought beside itself; nothing else changes.
  if (!secundaria) {
    item(ButtonColt, TextColt, false);
    return;
  }

  struct Pair {
    Ref<Button>& button;
    Ref<Text>& label;
    const char* record;  // the record's name, which for the Thompson differs from its item name
  };
  const Pair pairs[] = {{ButtonColt, TextColt, "Colt"},
                        {ButtonGarand, TextGarand, "Garand"},
                        {ButtonSten, TextSten, "Sten"},
                        {ButtonThompso, TextThompso, "Thonpson"},
                        {ButtonBrowning, TextBrowning, "Browning"}};
  for (const Pair& pair : pairs) {
    bool held = named(principal, pair.record) || named(secundaria, pair.record);
    item(pair.button, pair.label, !held);
    if (held && std::string(pair.record) == "Browning") {
      if (SocialGooglePlay* social = SocialGooglePlay::instanceSocialGooglePlay.get()) {
        social->Logro(ScoreVarnholt::achievement_more_money_please);
      }
    }
  }

  item(ButtonGun, TextGun, !named(principal, "Gun") && !named(secundaria, "Gun"));
}

void GameManager::ActivaMunicion() {
  if (!managerWeapons) return;
  std::shared_ptr<Weapons> principal = managerWeapons->GetArmaPrincipal();
  std::shared_ptr<Weapons> secundaria = managerWeapons->GetArmaSecundaria();
  // A special weapon is given back when it runs dry, so it is never refilled.
  bool especial = (principal && principal->EsEspecial) || (secundaria && secundaria->EsEspecial);
  item(ButtonMunicion, TextMunicion, !especial);
}

void GameManager::CompraObjeto(const std::string& name, int precio) {
  dinero -= precio;
  if (MatchStats* stats = matchStats(world())) stats->itemBought(name, precio);
  std::string shown = std::to_string(dinero);
  if (textDinero) textDinero->text = shown;
  if (textDineroTienda) textDineroTienda->text = shown;

  ManagerWepaons* weapons = managerWeapons.get();
  using Buy = void (ManagerWepaons::*)(const std::string&);

  // A regular weapon: it can be switched to the other slot, its ammunition is full, and the weapon
  // buttons follow what is now held.
  auto regular = [&](Buy buy, bool soloPistola) {
    show(iconCambioArmar, true);
    if (weapons) (weapons->*buy)(name);
    item(ButtonMunicion, TextMunicion, false);
    TestBotonesArmas();
    if (!soloPistola) _isSoloPistola = false;
  };
  // A special weapon: no switching while it lasts, and no second one from the black market.
  auto special = [&](Buy buy) {
    show(iconCambioArmar, false);
    if (weapons) (weapons->*buy)(name);
    tiendaEspecialPermitida = false;
    _isSoloPistola = false;
  };

  if (name == "Salud") {
    if (playerHealth) playerHealth->llenaVida();
    item(ButtonSalud, TextSalud, false);
    _isMedicina = false;
  } else if (name == "Mascara") {
    show(iconMascara, true);
    tieneMascara = true;
    item(ButtonMascara, TextMascara, false);
  } else if (name == "Municion") {
    if (weapons) weapons->BuyMunicion(name);
    item(ButtonMunicion, TextMunicion, false);
  } else if (name == "Colt") {
    regular(&ManagerWepaons::BuyColt, true);
  } else if (name == "Thompso") {
    regular(&ManagerWepaons::BuyThonson, false);
  } else if (name == "Sten") {
    regular(&ManagerWepaons::BuySten, false);
  } else if (name == "Browning") {
    regular(&ManagerWepaons::BuyBrownig, false);
  } else if (name == "Gun") {
    regular(&ManagerWepaons::BuyGunM18, false);
  } else if (name == "Garand") {
    regular(&ManagerWepaons::BuyGarand, false);
  } else if (name == "GunB") {
    special(&ManagerWepaons::BuyGunB);
  } else if (name == "MiniGun") {
    special(&ManagerWepaons::BuyMiniGun);
  } else if (name == "Laser") {
    special(&ManagerWepaons::BuyLaser);
  } else if (name == "BlackMarket") {
    if (tiendaEspecialPermitida) {
      DesactivaTienda();
      ActiveTiendaEspecial();
    }
  }
}

}  // namespace asedio
