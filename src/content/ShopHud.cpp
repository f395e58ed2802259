// Building the weapon shop's panel, controls, access zone and video offer, bound to the match hub.
#include "content/ShopHud.h"

#include <string>

#include "content/GameLayers.h"
#include "content/Sounds.h"
#include "content/UiBuild.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "shops/AccesoTienda.h"
#include "shops/ActiveTienda.h"
#include "shops/ComprarArma.h"
#include "shops/IconActiveTienda.h"

namespace asedio {

namespace {

// What a button hears the moment a finger goes down on it, before any click: the item buttons
// recolour their pressed state by the money here, so the press itself shows whether it buys.
class PulsacionBoton : public Component, public PointerDownHandler {
 public:
  UiEvent<> onPointerDown;
  void OnPointerDown(const PointerEventData&) override { onPointerDown.invoke(); }
};

// Stands in for the end of the money prize's animation: after a number of frames (frames, since the
// shop is paused while the prize shows) the hub pays the prize and lets the shop be closed.
class FinPanelPrize : public Component {
 public:
  Ref<GameManager> gameManager;
  int framesTotal = 90;

  void onEnable() override { frames_ = 0; }
  void onFrame() override {
    if (++frames_ < framesTotal) return;
    frames_ = 0;
    if (gameManager) gameManager->DesactivaPanelIUAnimation();
  }

 private:
  int frames_ = 0;
};

const glm::vec4 kBotonFondo{0.32f, 0.22f, 0.12f, 0.95f};
const glm::vec4 kRotulo{1.f, 1.f, 1.f, 1.f};

ColorBlock coloresBoton() {
  ColorBlock colors;
  colors.normalColor = kRotulo;
  colors.highlightedColor = {1.f, 0.95f, 0.8f, 1.f};
  colors.pressedColor = {0.f, 1.f, 0.f, 1.f};
  colors.disabledColor = {0.45f, 0.45f, 0.45f, 0.6f};
  return colors;
}

Button& makeButton(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                   glm::vec4 color) {
  Image& image = makeImage(world, parent, name, anchor, {0.f, 0.f}, size, color);
  auto& button = image.object().addComponent<Button>();
  button.targetGraphic = &image;
  button.colors = coloresBoton();
  return button;
}

// The fields of the hub that hold one item's button and label.
struct ItemFields {
  Ref<Button>* button;
  Ref<Text>* label;
};

ItemFields fieldsOf(GameManager& game, const std::string& nombre) {
  if (nombre == "Colt") return {&game.ButtonColt, &game.TextColt};
  if (nombre == "Garand") return {&game.ButtonGarand, &game.TextGarand};
  if (nombre == "Sten") return {&game.ButtonSten, &game.TextSten};
  if (nombre == "Thompso") return {&game.ButtonThompso, &game.TextThompso};
  if (nombre == "Mascara") return {&game.ButtonMascara, &game.TextMascara};
  if (nombre == "Salud") return {&game.ButtonSalud, &game.TextSalud};
  if (nombre == "Municion") return {&game.ButtonMunicion, &game.TextMunicion};
  if (nombre == "Browning") return {&game.ButtonBrowning, &game.TextBrowning};
  if (nombre == "Gun") return {&game.ButtonGun, &game.TextGun};
  return {nullptr, nullptr};
}

void makeItem(World& world, SceneObject& panel, GameManager& game, const ShopItem& item, glm::vec2 anchor) {
  const std::string nombre = item.nombre;
  Button& button = makeButton(world, panel, shop_names::kBotonPrefijo + nombre, anchor, {300.f, 110.f}, kBotonFondo);
  SceneObject& o = button.object();
  o.addComponent<AudioSource>();
  auto& compra = o.addComponent<ComprarArma>();
  compra.precioArma = item.precio;
  compra.gameManager = &game;
  compra.button = &button;
  compra.sonidoAceptar = SoundBank::instance().get("compra");
  compra.sonidoCancelar = SoundBank::instance().get("no_dinero");

  Text& label = makeLabel(world, o, "Text" + nombre, std::string(item.rotulo) + "  $" + std::to_string(item.precio),
                          {0.5f, 0.5f}, {0.f, 0.f}, 26, kRotulo);
  label.alignment = TextAnchor::MiddleCenter;

  Ref<ComprarArma> buyer = &compra;
  o.addComponent<PulsacionBoton>().onPointerDown.addListener([buyer] {
    if (buyer) buyer->HayDinero();
  });
  button.onClick.addListener([buyer, nombre] {
    if (buyer) buyer->Comprar(nombre);
  });

  ItemFields fields = fieldsOf(game, nombre);
  if (fields.button) {
    *fields.button = &button;
    *fields.label = &label;
  }
}

// A control that forwards its press to the hub through IconActiveTienda.
Button& makeControl(World& world, SceneObject& parent, GameManager& game, const std::string& name,
                    const std::string& caption, glm::vec2 anchor, glm::vec2 size,
                    void (IconActiveTienda::*press)()) {
  Button& button = makeButton(world, parent, name, anchor, size, {0.15f, 0.15f, 0.15f, 0.9f});
  auto& icon = button.object().addComponent<IconActiveTienda>();
  icon.gameManager = &game;
  Text& label = makeLabel(world, button.object(), "Text" + name, caption, {0.5f, 0.5f}, {0.f, 0.f}, 28, kRotulo);
  label.alignment = TextAnchor::MiddleCenter;
  Ref<IconActiveTienda> forward = &icon;
  button.onClick.addListener([forward, press] {
    if (forward) (forward.get()->*press)();
  });
  return button;
}

}  // namespace

ShopHud buildShopHud(World& world, SceneObject& hud, GameManager& game, const ShopHudSpec& options) {
  // Fields first, creation after, as a scene load does; nested inside a load it changes nothing.
  World::BuildScope scope(world);
  ShopHud shop;

  // ---- the access control (its zone shows it) ----
  Button& acceso = makeControl(world, hud, game, shop_names::kAcceso, "TIENDA", {0.92f, 0.5f}, {140.f, 110.f},
                               &IconActiveTienda::ActiveTienda);
  acceso.object().setActive(false);
  shop.accesoControl = &acceso.object();

  // ---- the shop panel ----
  SceneObject& panel = makePanel(world, hud, shop_names::kPanel, {0.05f, 0.04f, 0.03f, 0.92f});
  shop.panel = &panel;
  makeLabel(world, panel, "TituloTienda", "TIENDA", {0.5f, 0.93f}, {0.f, 0.f}, 44, {1.f, 0.85f, 0.3f, 1.f});
  Text& dinero = makeLabel(world, panel, "TextDineroTienda", std::to_string(game.dinero), {0.1f, 0.93f}, {0.f, 0.f},
                           36, {1.f, 0.9f, 0.3f, 1.f});

  const float columnas[] = {0.2f, 0.5f, 0.8f};
  const float filas[] = {0.74f, 0.53f, 0.32f};
  int i = 0;
  for (const ShopItem& item : kShopItems) {
    makeItem(world, panel, game, item, {columnas[i % 3], filas[i / 3]});
    ++i;
  }

  Button& salir = makeControl(world, panel, game, shop_names::kSalir, "X", {0.95f, 0.92f}, {90.f, 90.f},
                              &IconActiveTienda::DesactivaTienda);
  shop.salirControl = &salir.object();

  // ---- the video offer: a button for the money video, or the countdown until it comes back ----
  Button& video = makeButton(world, panel, shop_names::kVideo, {0.5f, 0.1f}, {420.f, 80.f}, {0.1f, 0.35f, 0.1f, 0.95f});
  Text& videoLabel =
      makeLabel(world, video.object(), "TextVideoTienda", "VIDEO: PREMIO $", {0.5f, 0.5f}, {0.f, 0.f}, 28, kRotulo);
  videoLabel.alignment = TextAnchor::MiddleCenter;
  Ref<GameManager> hub = &game;
  video.onClick.addListener([hub] {
    if (hub) hub->MuestraAnuncioDinero();
  });
  video.object().setActive(false);
  shop.videoBoton = &video.object();

  SceneObject& tiempo = makeElement(world, panel, shop_names::kTiempo, {0.5f, 0.1f}, {0.f, 0.f}, {420.f, 80.f});
  Text& tiempoTexto = makeLabel(world, tiempo, "TextTiempoTienda", "0:00", {0.5f, 0.5f}, {0.f, 0.f}, 32, kRotulo);
  tiempoTexto.alignment = TextAnchor::MiddleCenter;
  tiempo.setActive(false);
  shop.tiempoOferta = &tiempo;

  panel.setActive(false);

  // ---- the money prize: a later sibling of the panel, so it is drawn over the whole shop and its
  // backdrop catches every pointer — nothing can be bought or chosen under it ----
  SceneObject& prize = makePanel(world, hud, shop_names::kPanelPrize, {0.f, 0.f, 0.f, 0.55f});
  Image& cartel = makeImage(world, prize, "CartelPrize", {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 240.f},
                            {0.85f, 0.65f, 0.1f, 1.f});
  makeLabel(world, cartel.object(), "TituloPrize", "PREMIO", {0.5f, 0.75f}, {0.f, 0.f}, 36, {0.2f, 0.1f, 0.f, 1.f});
  Text& cantidad =
      makeLabel(world, cartel.object(), "TextPanelPrize", "0", {0.5f, 0.35f}, {0.f, 0.f}, 56, {0.2f, 0.1f, 0.f, 1.f});
  cantidad.alignment = TextAnchor::MiddleCenter;
  auto& fin = prize.addComponent<FinPanelPrize>();
  fin.gameManager = &game;
  fin.framesTotal = options.framesPanelPrize;
  prize.setActive(false);
  shop.panelPrize = &prize;

  // ---- the access zone in the map ----
  SceneObject& zona = makePlayerZone(world, shop_names::kZona, kLayerZonaTienda, options.zona.center, options.zona.size);
  zona.addComponent<AccesoTienda>().hudTienda = &acceso.object();
  // The offer lives on the zone, which is always active: its countdown runs with the shop closed.
  auto& oferta = zona.addComponent<ActiveTienda>();
  oferta.hudTienda = &acceso.object();
  oferta.Tienda = &panel;
  oferta.hudTiempoTienda = &tiempo;
  oferta.hudVideoTienda = &video.object();
  oferta.TextTiempoTienda = &tiempoTexto;
  oferta.gameManager = &game;
  shop.zona = &zona;
  shop.oferta = &oferta;

  game.HudTienda = &panel;
  game.textDineroTienda = &dinero;
  game.panelUIPrize = &prize;
  game.textUIPanelPrize = &cantidad;
  return shop;
}

}  // namespace asedio
