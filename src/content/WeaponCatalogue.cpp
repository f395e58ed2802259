// The nine weapon records and the shooting HUD of a match.
#include "content/WeaponCatalogue.h"

#include "platform/base/Digest.h"

#include <glm/glm.hpp>

#include "content/hud/AmmoWarning.h"
#include "content/hud/ControlScheme.h"
#include "content/hud/HitMarker.h"
#include "content/hud/KeyCap.h"
#include "content/hud/NoAmmoHint.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/UiBuild.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "player/CambioArma.h"
#include "player/FireButton.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerShooting.h"
#include "player/Weapons.h"
#include "procedural/sound/Sounds.h"
#include "procedural/sound/WeaponSounds.h"

namespace asedio {

namespace {

enum class Modo { Automatica, TiroATiro };

// One weapon as the designers tuned it. Between them the nine cover every way of firing: automatic
// (Sten, Thonpson, MiniGun, Laser), single-shot (Colt, Gun), single-shot that waits for its whole
// frame sequence (Browning), single-shot that reloads after every shot (Garand, GunB); cyclic frames
// (Garand, Sten, Gun, GunB, MiniGun, Laser); blowing zombies apart up close (Browning, GunB, Laser).
struct Ficha {
  const char* name;
  std::shared_ptr<Weapons> ManagerWepaons::*campo;
  Modo modo;
  float fireRate;            // shots a minute
  int daño;
  int capacidad;
  float range;
  float velocidadAnimacion;  // frames a second
  int framesDisparo;
  int framesRecarga;         // > 0: reloads after every shot
  bool ciclico;
  bool total;
  bool destroza;
  bool especial;
  const char* sonido;        // the report; "disparo" is the common sound bank's
};

const Ficha kFichas[] = {
    // name, field, mode, shots/min, damage, capacity, range, frames/s, firing frames, reload frames,
    // cyclic, whole sequence, blows apart, special, report
    {"Colt", &ManagerWepaons::Colt, Modo::TiroATiro, 150.f, 1, 125, 60.f, 30.f, 6, 0, false, false, false, false,
     "disparo"},
    // Its 40 shots a minute are its frames': a weapon that reloads after every shot does not wait for
    // the fire interval, and 15 frames of 5 physics ticks each (12 a second rounds up to 0.1 s at the
    // 0.02 s step) take 1.5 s. Cyclic, so every shot plays all of them instead of starting on a random
    // one of the first three.
    {"Garand", &ManagerWepaons::Garand, Modo::TiroATiro, 40.f, 5, 48, 120.f, 12.f, 5, 10, true, false, false, false,
     "disparo_garand"},
    {"Sten", &ManagerWepaons::Sten, Modo::Automatica, 540.f, 1, 180, 45.f, 40.f, 4, 0, true, false, false, false,
     "disparo_sten"},
    {"Thonpson", &ManagerWepaons::Thonpson, Modo::Automatica, 700.f, 2, 250, 55.f, 45.f, 3, 0, false, false, false,
     false, "disparo_thonpson"},
    {"Browning", &ManagerWepaons::Brownig, Modo::TiroATiro, 70.f, 6, 36, 25.f, 20.f, 8, 0, false, true, true, false,
     "disparo_browning"},
    {"Gun", &ManagerWepaons::M18, Modo::TiroATiro, 240.f, 3, 90, 80.f, 36.f, 6, 0, true, false, false, false,
     "disparo_gun"},
    // Likewise 20 frames of 0.1 s: 2 s a shot, its 30 a minute.
    {"GunB", &ManagerWepaons::GunB, Modo::TiroATiro, 30.f, 20, 12, 40.f, 12.f, 6, 14, true, false, true, true,
     "disparo_gunb"},
    {"MiniGun", &ManagerWepaons::MiniGun, Modo::Automatica, 1500.f, 2, 400, 70.f, 60.f, 3, 0, true, false, false,
     true, "disparo_minigun"},
    {"Laser", &ManagerWepaons::Laser, Modo::Automatica, 600.f, 4, 150, 200.f, 50.f, 5, 0, true, false, true, true,
     "disparo_laser"},
};

// `count` frames side by side in the weapon's texture, the reload frames on a row below the firing ones.
std::vector<std::shared_ptr<const Sprite>> frames(const std::string& weapon, const std::string& prefix, int count,
                                                  float row) {
  std::vector<std::shared_ptr<const Sprite>> list;
  for (int i = 0; i < count; ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = prefix + std::to_string(i);
    sprite->texture = "weapon_" + weapon;
    const float width = 1.f / static_cast<float>(count);
    sprite->uv = Rect{static_cast<float>(i) * width, row, width, 0.5f};
    list.push_back(std::move(sprite));
  }
  return list;
}

ClipRef sonidoDisparo(const std::string& name) {
  return name == "disparo" ? SoundBank::instance().get(name) : WeaponSoundBank::instance().get(name);
}

}  // namespace

std::uint64_t weaponTableDigest() {
  Digest digest;
  for (const Ficha& f : kFichas) {
    digest.text(f.name).i64(static_cast<int>(f.modo)).f32(f.fireRate).i64(f.daño).i64(f.capacidad).f32(f.range);
    digest.f32(f.velocidadAnimacion).i64(f.framesDisparo).i64(f.framesRecarga);
    digest.i64(f.ciclico).i64(f.total).i64(f.destroza).i64(f.especial);
  }
  return digest.value();
}

void fillWeaponCatalogue(World& world, ManagerWepaons& catalogue, SceneObject& pictures) {
  World::BuildScope scope(world);
  const SoundBank& sounds = SoundBank::instance();
  for (const Ficha& f : kFichas) {
    auto w = std::make_shared<Weapons>();
    w->name = f.name;
    // The weapon in the hand, drawn big at the bottom of the screen.
    Image& picture = makeImage(world, pictures, std::string("Arma") + f.name, {0.5f, 0.f}, {0.f, 0.f}, {520.f, 340.f});
    picture.raycastTarget = false;
    w->ObjectWeapon = &picture.object();
    w->imageWeapon = &picture;
    w->VelocidadAnimacion = f.velocidadAnimacion;
    w->framesCiclico = f.ciclico;
    w->framesTotal = f.total;
    w->weapon = frames(f.name, std::string(f.name) + "_", f.framesDisparo, 0.5f);
    w->IsAutomatica = f.modo == Modo::Automatica;
    w->IsReloadFor = f.framesRecarga > 0;
    w->reload = frames(f.name, std::string(f.name) + "_recarga_", f.framesRecarga, 0.f);
    w->fireRate = f.fireRate;
    w->daño = f.daño;
    w->DestrozaZombi = f.destroza;
    w->EsEspecial = f.especial;
    w->maximaMunicion = f.capacidad;
    w->municion = f.capacidad;
    w->range = f.range;
    w->soundGun = sonidoDisparo(f.sonido);
    w->soundReload = w->IsReloadFor ? sounds.get("recarga") : nullptr;
    w->soundClip = sounds.get("sin_balas");
    picture.sprite = w->weapon.front();
    // Hidden until the catalogue puts the weapon in the hand.
    picture.object().setActive(false);
    catalogue.*f.campo = std::move(w);
  }
}

ShootingHud buildShootingHud(World& world, SceneObject& hud, SceneObject& hub) {
  World::BuildScope scope(world);
  ShootingHud pieces;
  const bool touch = playsByTouch(world);
  pieces.armas = &makeElement(world, hud, shooting_names::kArmas, {0.5f, 0.f}, {0.f, 0.f}, {520.f, 340.f});

  pieces.municion = &makeLabel(world, hud, shooting_names::kTextMunicion, "0", {0.95f, 0.08f}, {0.f, 0.f}, 40,
                               {1.f, 1.f, 1.f, 1.f});
  pieces.municion->alignment = TextAnchor::MiddleRight;

  // The switch button catches the tap; the icon on it is what the hub shows and hides. For fingers it
  // stands beside the fire button, under the shops' access controls; on a desktop it is a small icon
  // over the ammunition with its key, Q, which presses it (the key cap rides on the icon, so it shows
  // only while there is a second weapon to switch to).
  // Counted from the screen's right edge, as the fire button's place is: on a screen wider than 16:9
  // a place counted from the left fell on the fire button.
  const glm::vec2 botonCentro = touch ? glm::vec2(-68.f, 190.f) : glm::vec2(-80.f, 140.f);
  const glm::vec2 botonTamano = touch ? glm::vec2(110.f, 84.f) : glm::vec2(64.f, 48.f);
  Image& cambio = makeImage(world, hud, shooting_names::kBotonCambio, {1.f, 0.f}, botonCentro, botonTamano,
                            {1.f, 1.f, 1.f, 0.f});
  cambio.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  auto& button = cambio.object().addComponent<Button>();
  button.targetGraphic = &cambio;
  auto& cambioArma = cambio.object().addComponent<CambioArma>();
  cambioArma.gameManager = &hub;
  Ref<CambioArma> pulsa(cambioArma);
  button.onClick.addListener([pulsa] {
    if (pulsa) pulsa->RealizaCambioArma();
  });
  pieces.cambio = &cambioArma;
  Image& icon = makeImage(world, cambio.object(), shooting_names::kIconCambio, {0.5f, 0.5f}, {0.f, 0.f},
                          botonTamano * 0.85f, {1.f, 0.85f, 0.2f, 1.f});
  icon.raycastTarget = false;
  auto iconSprite = std::make_shared<Sprite>();
  iconSprite->name = "cambio_arma";
  iconSprite->texture = "icon_cambio_arma";
  icon.sprite = iconSprite;
  pieces.iconCambio = &icon.object();
  if (!touch) makeKeyCap(world, icon.object(), shooting_names::kTeclaCambio, action_keys::kCambioArma, {0.f, 0.5f},
                          {-26.f, 0.f});

  // Fingers fire with this; a desktop fires with the mouse, and the button would only hide the view.
  // Counted from the right edge too, so it keeps its distance from the ammunition count however
  // narrow the screen's safe area leaves the canvas.
  Image& fuego = makeImage(world, hud, shooting_names::kBotonDisparo, {1.f, 0.f}, {-211.f, 177.f}, {150.f, 150.f},
                           {1.f, 1.f, 1.f, 0.8f});
  fuego.getComponent<RectTransform>()->pivot = glm::vec2(0.5f);
  fuego.sprite = namedSprite("boton_disparo");
  pieces.disparo = &fuego.object().addComponent<FireButton>();
  if (!touch) fuego.object().setActive(false);
  return pieces;
}

ShootingHud addShootingToMatch(World& world, SceneObject& hud, SceneObject& player, SceneObject& camera,
                               SceneObject& hub) {
  World::BuildScope scope(world);
  ShootingHud pieces = buildShootingHud(world, hud, hub);

  auto* catalogue = hub.getComponent<ManagerWepaons>();
  if (!catalogue) catalogue = &hub.addComponent<ManagerWepaons>();
  fillWeaponCatalogue(world, *catalogue, *pieces.armas);
  catalogue->player = &player;
  auto* game = hub.getComponent<GameManager>();
  catalogue->gameManager = game;
  if (game) game->iconCambioArmar = pieces.iconCambio;

  if (!player.getComponent<AudioSource>()) player.addComponent<AudioSource>();
  auto* shooting = player.getComponent<PlayerShooting>();
  if (!shooting) shooting = &player.addComponent<PlayerShooting>();
  shooting->cameraTransform = &camera;
  shooting->textMunicion = pieces.municion;
  shooting->managerWeapons = catalogue;

  // The counter turns red and a cue sounds when the weapon in hand runs dry.
  SceneObject& contador = pieces.municion->object();
  auto& cue = contador.addComponent<AudioSource>();
  if (game && game->audioMixer) cue.outputAudioMixerGroup = game->audioMixer->findGroup(pause_names::kGroupFx);
  auto& aviso = contador.addComponent<AmmoWarning>();
  aviso.shooting = shooting;
  aviso.label = pieces.municion;
  aviso.colorConBalas = pieces.municion->color;
  aviso.sonidoSinMunicion = SoundBank::instance().get("sin_municion");
  aviso.audio = &cue;
  pieces.avisoMunicion = &aviso;

  // What an empty gun calls for, and the strokes round the crosshair that say a shot struck.
  pieces.sinMunicion = &buildNoAmmoHint(world, hud, *shooting, *catalogue);
  pieces.marcaImpacto = &buildHitMarker(world, hud, *shooting);
  return pieces;
}

}  // namespace asedio
