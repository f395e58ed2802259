// Building the black market's panel, prize animations, access zone, shop item and the money prize.
#include "content/hud/BlackMarketHud.h"

#include <memory>
#include <string>

#include "content/Difficulty.h"
#include "content/WeaponDisplayNames.h"
#include "content/hud/CubreDineroHud.h"
#include "content/hud/ShopControl.h"
#include "content/hud/ShopHud.h"
#include "content/hud/UiBuild.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/UnscaledClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "procedural/sound/Sounds.h"
#include "shops/ActiveTiendaEspecial.h"
#include "shops/AnimacionPanelPrize.h"
#include "shops/ComprarArma.h"
#include "shops/ControlAnimacionHudArma.h"
#include "shops/ControlPanelPrize.h"
#include "shops/ControlPrizeAnimation.h"
#include "shops/IconActiveTienda.h"
#include "shops/TiendaEspecial.h"

namespace asedio {

namespace {

const glm::vec4 kRotulo{1.f, 1.f, 1.f, 1.f};
const glm::vec4 kOro{1.f, 0.85f, 0.3f, 1.f};

// A prize animation: the weapon's picture, its name under it, grows in over the clip, whose end mark
// lets the panel hand the prize over. It plays on real time because the panel holds the match paused.
SceneObject& makeAnimacionPremio(World& world, SceneObject& panel, TiendaEspecial& tienda, const std::string& name,
                                 const std::string& picture, const std::string& record, float seconds) {
  Image& image = makeImage(world, panel, name, {0.5f, 0.5f}, {0.f, 20.f}, {420.f, 260.f});
  image.sprite = namedSprite(picture);
  image.raycastTarget = false;
  SceneObject& o = image.object();
  // Wider than the picture: the longest name runs past it, and a box by letter count would wrap it.
  Text& nombre = makeLabel(world, o, name + black_market_names::kNombrePremioSufijo, weaponDisplayName(record),
                           {0.5f, 0.f}, {0.f, -28.f}, 40, kOro);
  nombre.object().getComponent<RectTransform>()->sizeDelta = {720.f, 56.f};
  nombre.alignment = TextAnchor::MiddleCenter;
  o.addComponent<ControlAnimacionHudArma>().tiendaEspecial = &tienda;
  auto clip = AnimationClip::create(name, seconds);
  clip->addEvent<ControlAnimacionHudArma>(seconds, "finAnimacion", &ControlAnimacionHudArma::finAnimacion);
  auto& player = o.addComponent<UnscaledClipPlayer>();
  player.clip = clip;
  player.animaEscala = true;
  player.escalaInicial = glm::vec3(0.3f);
  player.escalaFinal = glm::vec3(1.f);
  o.setActive(false);
  return o;
}

// The shop's way into the black market: an item button like the others, at price 0, in the right
// column of the shop's bottom row, beside the video offer.
SceneObject& makeBotonTienda(World& world, SceneObject& shopPanel, GameManager& game) {
  using namespace shop_layout;
  const glm::vec2 size{kAnchoBoton, kAltoFilaInferior};
  Button& button = makeButton(world, shopPanel, black_market_names::kBotonTienda, "", {0.5f, 0.5f}, size,
                              {0.25f, 0.05f, 0.05f, 0.95f});
  SceneObject& o = button.object();
  auto* rect = o.getComponent<RectTransform>();
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {columna(2), fila(3)};
  // A box as wide as the button, not as the word count guesses, so the name stays on one line.
  Text& label = makeLabel(world, o, std::string("Text") + black_market_names::kBotonTienda, "MERCADO NEGRO",
                          {0.5f, 0.5f}, {0.f, 0.f}, 24, kRotulo);
  label.object().getComponent<RectTransform>()->sizeDelta = size - 20.f;
  label.alignment = TextAnchor::MiddleCenter;
  o.addComponent<AudioSource>();
  auto& compra = o.addComponent<ComprarArma>();
  compra.precioArma = 0;
  compra.gameManager = &game;
  compra.button = &button;
  compra.sonidoAceptar = SoundBank::instance().get("compra");
  compra.sonidoCancelar = SoundBank::instance().get("no_dinero");
  Ref<ComprarArma> buyer = &compra;
  button.onClick.addListener([buyer] {
    if (buyer) buyer->Comprar("BlackMarket");
  });
  return o;
}

// The money prize: a backdrop over the whole screen that catches every pointer, so nothing in the
// shop (or the black market) can be bought, chosen or closed under it, and a sign with the amount
// that grows in. The sign's clip end pays the prize; it plays on real time, as the shop is paused.
SceneObject& makePanelPrize(World& world, SceneObject& hud, GameManager& game, const BlackMarketHudSpec& options) {
  SceneObject& panel = makePanel(world, hud, black_market_names::kPanelPrize, {0.f, 0.f, 0.f, 0.55f});

  Image& cartel = makeImage(world, panel, black_market_names::kCartelPrize, {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 240.f},
                            {0.85f, 0.65f, 0.1f, 1.f});
  SceneObject& c = cartel.object();
  makeLabel(world, c, "TituloPrize", "PREMIO", {0.5f, 0.75f}, {0.f, 0.f}, 36, {0.2f, 0.1f, 0.f, 1.f});
  Text& cantidad =
      makeLabel(world, c, black_market_names::kTextPrize, "0", {0.5f, 0.35f}, {0.f, 0.f}, 56, {0.2f, 0.1f, 0.f, 1.f});
  cantidad.alignment = TextAnchor::MiddleCenter;

  c.addComponent<AnimacionPanelPrize>();
  c.addComponent<ControlPanelPrize>();
  auto clip = AnimationClip::create("panelPrize", options.segundosPanelPrize);
  clip->addEvent<ControlPanelPrize>(options.segundosPanelPrize, "FinalizaPanel", &ControlPanelPrize::FinalizaPanel);
  auto& player = c.addComponent<UnscaledClipPlayer>();
  player.clip = clip;
  // Each prize grows in from half size; AnimacionPanelPrize does the growing.
  player.reiniciaEscala = true;
  player.escalaInicial = glm::vec3(0.5f);

  // The amount's own short flourish; its end needs no reaction.
  SceneObject& t = cantidad.object();
  t.addComponent<ControlPrizeAnimation>();
  auto flourish = AnimationClip::create("textoPrize", 0.5f);
  flourish->addEvent<ControlPrizeAnimation>(0.5f, "EndPanel", &ControlPrizeAnimation::EndPanel);
  auto& textPlayer = t.addComponent<UnscaledClipPlayer>();
  textPlayer.clip = flourish;
  textPlayer.animaEscala = true;
  textPlayer.escalaInicial = glm::vec3(1.4f);
  textPlayer.escalaFinal = glm::vec3(1.f);

  panel.setActive(false);
  game.panelUIPrize = &panel;
  game.textUIPanelPrize = &cantidad;
  return panel;
}

}  // namespace

BlackMarketHud buildBlackMarketHud(World& world, SceneObject& hud, GameManager& game,
                                   const BlackMarketHudSpec& options) {
  // Fields first, creation after, as a scene load does; nested inside a load it changes nothing.
  World::BuildScope scope(world);
  BlackMarketHud built;

  // ---- the access control and the waiting countdown (the zone shows them) ----
  auto abierto = namedSprite("ataul_abierto");
  auto cerrado = namedSprite("ataul_cerrado");
  // Right of the screen's middle, left of the shop's control and clear of the fire and weapon-switch
  // buttons; the countdown sits under it.
  Button& acceso = makeShopControl(world, hud, game, black_market_names::kAcceso, "", {0.77f, 0.67f}, {140.f, 110.f},
                                   &IconActiveTienda::ActiveTiendaEspecial);
  if (Image* icon = acceso.targetGraphic.get()) icon->sprite = cerrado;
  acceso.object().setActive(false);
  built.accesoControl = &acceso.object();

  SceneObject& tiempo = makeElement(world, hud, black_market_names::kTiempo, {0.77f, 0.53f}, {0.f, 0.f}, {160.f, 50.f});
  Text& tiempoTexto = makeLabel(world, tiempo, "TextTiempoEspecial", "", {0.5f, 0.5f}, {0.f, 0.f}, 30, kOro);
  tiempoTexto.alignment = TextAnchor::MiddleCenter;
  tiempo.setActive(false);
  built.tiempo = &tiempo;

  // ---- the panel, opaque over the HUD as the shop is ----
  SceneObject& panel = makePanel(world, hud, black_market_names::kPanel, {0.03f, 0.02f, 0.04f, 1.f});
  built.panel = &panel;
  auto& tienda = panel.addComponent<TiendaEspecial>();
  built.tienda = &tienda;
  tienda.gameManager = &game;
  // The black market deals in videos, not money: the HUD's figure does not show through it either.
  panel.addComponent<CubreDineroHud>().dineroHud = game.textDinero;
  Text& titulo = makeLabel(world, panel, "TituloTiendaEspecial", "MERCADO NEGRO", {0.5f, 0.93f}, {0.f, 0.f}, 44, kOro);
  // Capitals run wider than the guess by letter count: a box of its own keeps the title on one line.
  titulo.object().getComponent<RectTransform>()->sizeDelta.x = 600.f;
  titulo.alignment = TextAnchor::UpperCenter;

  Image& principal = makeImage(world, panel, black_market_names::kPrincipal, {0.5f, 0.55f}, {0.f, 0.f}, {300.f, 180.f});
  principal.raycastTarget = false;
  tienda.principal = &principal;
  // Indexed by the prize: 0 "GunB", 1 "MiniGun", 2 "Laser".
  tienda.imagenAnimacion = {namedSprite("sorteo_gunb"), namedSprite("sorteo_minigun"), namedSprite("sorteo_laser")};
  principal.sprite = tienda.imagenAnimacion[0];

  SceneObject& oferta =
      makeElement(world, panel, black_market_names::kOferta, {0.5f, 0.28f}, {0.f, 0.f}, {900.f, 60.f});
  makeLabel(world, oferta, "TextOfertaEspecial", "MIRA UN VÍDEO Y GANA UN ARMA ESPECIAL", {0.5f, 0.5f}, {0.f, 0.f},
            30, kRotulo)
      .alignment = TextAnchor::MiddleCenter;
  tienda.gameObjectEspecial = &oferta;

  SceneObject& videos =
      makeElement(world, panel, black_market_names::kVideos, {0.5f, 0.12f}, {0.f, 0.f}, {420.f, 90.f});
  Button& video = makeButton(world, videos, black_market_names::kVideoBoton, "VER VÍDEO", {0.5f, 0.5f}, {420.f, 80.f},
                             {0.1f, 0.35f, 0.1f, 0.95f});
  video.onClick.addListener(bind(Ref<GameManager>(&game), &GameManager::MuestraAnuncio));
  tienda.gameObjectVideos = &videos;
  built.videoBoton = &video.object();

  tienda.animacionGun = &makeAnimacionPremio(world, panel, tienda, black_market_names::kAnimacionGun, "premio_gunb",
                                             "GunB", options.segundosPremio);
  tienda.animacionMiniGun = &makeAnimacionPremio(world, panel, tienda, black_market_names::kAnimacionMiniGun,
                                                 "premio_minigun", "MiniGun", options.segundosPremio);
  tienda.animacionLaser = &makeAnimacionPremio(world, panel, tienda, black_market_names::kAnimacionLaser,
                                               "premio_laser", "Laser", options.segundosPremio);

  Button& salir = makeShopControl(world, panel, game, black_market_names::kSalir, "X", {0.95f, 0.92f}, {90.f, 90.f},
                                  &IconActiveTienda::DesactivaTiendaEspecial);
  tienda.buttonExit = &salir;
  built.salirControl = &salir.object();
  // Back leaves as the X does, so not during a draw, while the X is greyed out.
  panel.addComponent<BackAction>().button = &salir;

  panel.setActive(false);
  game.HudTiendaEspecial = &panel;

  // ---- the access zone in the map ----
  SceneObject& zona =
      makePlayerZone(world, black_market_names::kZona, kLayerZonaTienda, options.zona.center, options.zona.size);
  auto& entrada = zona.addComponent<ActiveTiendaEspecial>();
  entrada.hudTienda = &acceso.object();
  entrada.IconoAtaulAbierto = abierto;
  entrada.IconoAtaulCerrado = cerrado;
  entrada.ObjectTiempo = &tiempo;
  entrada.gameManager = &game;
  entrada.MinutosCerrada = minutosCerradaAt(options.minutosCerrada.value_or(entrada.MinutosCerrada), options.dificultad);
  built.zona = &zona;
  built.acceso = &entrada;

  // ---- the shop's way in, and the money prize over the shop ----
  if (game.HudTienda) built.botonTienda = &makeBotonTienda(world, *game.HudTienda, game);
  // Built last, so it draws over the shop and the black market and catches their pointers.
  built.panelPrize = &makePanelPrize(world, hud, game, options);
  return built;
}

}  // namespace asedio
