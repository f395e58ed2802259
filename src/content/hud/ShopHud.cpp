// Building the weapon shop's panel, controls, access zone and video offer, bound to the match hub.
#include "content/hud/ShopHud.h"

#include <string>

#include "content/hud/AvisoSinDinero.h"
#include "content/hud/CubreDineroHud.h"
#include "content/hud/MarcaArmaEnUso.h"
#include "content/hud/PrecioArticulo.h"
#include "content/hud/ShopControl.h"
#include "content/hud/UiBuild.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "procedural/sound/Sounds.h"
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

// The shop's buttons flash green while held.
ColorBlock coloresBoton() { return hudButtonColors({0.f, 1.f, 0.f, 1.f}); }

// Puts an element's middle `offset` canvas units from the middle of its parent.
void centra(SceneObject& o, glm::vec2 offset) {
  auto* rect = o.getComponent<RectTransform>();
  rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = offset;
}

// A one-line label of a fixed box, centred `offset` from its parent's middle: the box, not the
// text's length, decides where the line may run, so it never wraps inside its button.
Text& rotuloCentrado(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                     glm::vec2 offset, glm::vec2 box, int fontSize, glm::vec4 color) {
  Text& label = makeLabel(world, parent, name, text, {0.5f, 0.5f}, {0.f, 0.f}, fontSize, color);
  centra(label.object(), offset);
  label.object().getComponent<RectTransform>()->sizeDelta = box;
  label.alignment = TextAnchor::MiddleCenter;
  return label;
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

// The "EN USO" tag in a weapon button's lower right corner, shown while the weapon is held.
SceneObject& makeMarcaEnUso(World& world, SceneObject& button, const std::string& nombre) {
  Image& fondo = makeImage(world, button, shop_names::kEnUsoPrefijo + nombre, {1.f, 0.f}, {-8.f, 8.f}, {80.f, 24.f},
                           {0.1f, 0.42f, 0.16f, 1.f});
  fondo.raycastTarget = false;  // the press belongs to the button under it
  rotuloCentrado(world, fondo.object(), "TextEnUso" + nombre, "EN USO", {0.f, 0.f}, {76.f, 22.f}, 15, kRotulo);
  fondo.object().setActive(false);
  return fondo.object();
}

void makeItem(World& world, SceneObject& panel, GameManager& game, const ShopItem& item, glm::vec2 offset,
              AvisoSinDinero& aviso) {
  using namespace shop_layout;
  const std::string nombre = item.nombre;
  Button& button =
      makeButton(world, panel, shop_names::kBotonPrefijo + nombre, "", {0.5f, 0.5f}, {kAnchoBoton, kAltoBoton}, kBotonFondo,
                 coloresBoton());
  SceneObject& o = button.object();
  centra(o, offset);
  o.addComponent<AudioSource>();
  auto& compra = o.addComponent<ComprarArma>();
  compra.precioArma = item.precio;
  compra.gameManager = &game;
  compra.button = &button;
  compra.sonidoAceptar = SoundBank::instance().get("compra");
  compra.sonidoCancelar = SoundBank::instance().get("no_dinero");

  // The caption on top, which the shop's rules grey out; the price under it, red while short.
  Text& label = rotuloCentrado(world, o, "Text" + nombre, item.rotulo, {0.f, 16.f}, {kAnchoBoton - 20.f, 36.f},
                               item.tamanoRotulo, kRotulo);
  Text& precio = rotuloCentrado(world, o, shop_names::kPrecioPrefijo + nombre, "$" + std::to_string(item.precio),
                                {0.f, -22.f}, {110.f, 32.f}, 24, kRotulo);
  auto& colorPrecio = o.addComponent<PrecioArticulo>();
  colorPrecio.gameManager = &game;
  colorPrecio.compra = &compra;
  colorPrecio.rotulo = &label;
  colorPrecio.precio = &precio;
  if (item.registro) {
    auto& enUso = o.addComponent<MarcaArmaEnUso>();
    enUso.gameManager = &game;
    enUso.nombreArma = item.registro;
    enUso.marca = &makeMarcaEnUso(world, o, nombre);
  }

  Ref<ComprarArma> buyer = &compra;
  o.addComponent<PulsacionBoton>().onPointerDown.addListener([buyer] {
    if (buyer) buyer->HayDinero();
  });
  button.onClick.addListener([buyer, nombre] {
    if (buyer) buyer->Comprar(nombre);
  });
  Ref<AvisoSinDinero> flash = &aviso;
  compra.onSinDinero.addListener([flash] {
    if (flash) flash->Muestra();
  });

  ItemFields fields = fieldsOf(game, nombre);
  if (fields.button) {
    *fields.button = &button;
    *fields.label = &label;
  }
}

}  // namespace

ShopHud buildShopHud(World& world, SceneObject& hud, GameManager& game, const ShopHudSpec& options) {
  // Fields first, creation after, as a scene load does; nested inside a load it changes nothing.
  World::BuildScope scope(world);
  ShopHud shop;

  // ---- the access control (its zone shows it) ----
  Button& acceso = makeShopControl(world, hud, game, shop_names::kAcceso, "TIENDA", {0.92f, 0.5f}, {140.f, 110.f},
                               &IconActiveTienda::ActiveTienda);
  acceso.object().setActive(false);
  shop.accesoControl = &acceso.object();

  // ---- the shop panel, opaque: the HUD's labels under it must not show between its items ----
  SceneObject& panel = makePanel(world, hud, shop_names::kPanel, {0.05f, 0.04f, 0.03f, 1.f});
  shop.panel = &panel;
  panel.addComponent<CubreDineroHud>().dineroHud = game.textDinero;
  makeLabel(world, panel, "TituloTienda", "TIENDA", {0.5f, 0.93f}, {0.f, 0.f}, 44, {1.f, 0.85f, 0.3f, 1.f}).alignment =
      TextAnchor::UpperCenter;
  // Where the HUD shows the money, in its colour and size: opening the shop leaves the figure in place.
  Text& dinero = makeLabel(world, panel, "TextDineroTienda", std::to_string(game.dinero), {0.05f, 0.92f}, {0.f, 0.f},
                           32, {1.f, 0.9f, 0.3f, 1.f});

  // Between the title and the items, where the eye is when a press does nothing.
  Text& sinDinero = rotuloCentrado(world, panel, shop_names::kSinDinero, "SIN DINERO", {0.f, 215.f}, {400.f, 48.f},
                                   34, {1.f, 0.25f, 0.2f, 0.f});
  auto& aviso = sinDinero.object().addComponent<AvisoSinDinero>();
  aviso.texto = &sinDinero;
  sinDinero.object().setActive(false);
  shop.sinDinero = &sinDinero.object();

  int i = 0;
  for (const ShopItem& item : kShopItems) {
    makeItem(world, panel, game, item, {shop_layout::columna(i % 3), shop_layout::fila(i / 3)}, aviso);
    ++i;
  }

  Button& salir = makeShopControl(world, panel, game, shop_names::kSalir, "X", {0.95f, 0.92f}, {90.f, 90.f},
                              &IconActiveTienda::DesactivaTienda);
  shop.salirControl = &salir.object();
  // Back leaves the shop as its X does: the match resumes, unless a money prize holds the shop open.
  panel.addComponent<BackAction>().button = &salir;

  // ---- the video offer: a button for the money video, or the countdown until it comes back ----
  const glm::vec2 sitioOferta{shop_layout::columna(1), shop_layout::fila(3)};
  const glm::vec2 tamOferta{shop_layout::kAnchoBoton, shop_layout::kAltoFilaInferior};
  Button& video = makeButton(world, panel, shop_names::kVideo, "", {0.5f, 0.5f}, tamOferta, {0.1f, 0.35f, 0.1f, 0.95f},
                             coloresBoton());
  centra(video.object(), sitioOferta);
  rotuloCentrado(world, video.object(), "TextVideoTienda", "VÍDEO: PREMIO $", {0.f, 0.f}, tamOferta - 20.f, 24,
                 kRotulo);
  video.onClick.addListener(bind(Ref<GameManager>(&game), &GameManager::MuestraAnuncioDinero));
  video.object().setActive(false);
  shop.videoBoton = &video.object();

  SceneObject& tiempo = makeElement(world, panel, shop_names::kTiempo, {0.5f, 0.5f}, sitioOferta, tamOferta);
  centra(tiempo, sitioOferta);
  Text& tiempoTexto =
      rotuloCentrado(world, tiempo, "TextTiempoTienda", "0:00", {0.f, 0.f}, tamOferta - 20.f, 32, kRotulo);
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
