// ComprarArma: buying an item and colouring its button by the money.
#include "shops/ComprarArma.h"

#include "match/GameManager.h"

namespace asedio {

ComprarArma::ComprarArma(const ComprarArma& other) = default;
ComprarArma::~ComprarArma() = default;

void ComprarArma::onCreate() { audioTienda = getComponent<AudioSource>(); }

void ComprarArma::suena(const std::shared_ptr<const AudioClip>& clip) {
  if (audioTienda && clip) audioTienda->PlayOneShot(clip);
}

void ComprarArma::Comprar(const std::string& name) {
  if (!gameManager) return;
  // The price is compared before any money is taken: equal money buys.
  if (gameManager->dinero < precioArma) {
    suena(sonidoCancelar);
    onSinDinero.invoke();
    return;
  }
  suena(sonidoAceptar);
  gameManager->CompraObjeto(name, precioArma);
}

void ComprarArma::HayDinero() {
  if (!button || !gameManager) return;
  ColorBlock block = button->colors;
  block.pressedColor = gameManager->dinero < precioArma ? glm::vec4(1.f, 0.f, 0.f, 1.f) : glm::vec4(0.f, 1.f, 0.f, 1.f);
  button->colors = block;
}

}  // namespace asedio
