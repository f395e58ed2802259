// ComprarArma: one item button of the shop — its price, the buy with its sounds, and the pressed
// colour that tells whether the money reaches.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace asedio {

class GameManager;

class ComprarArma : public Component {
 public:
  ComprarArma() = default;
  ComprarArma(const ComprarArma& other);
  ~ComprarArma() override;

  int precioArma = 10;
  Ref<GameManager> gameManager;
  Ref<Button> button;
  std::shared_ptr<const AudioClip> sonidoAceptar;
  std::shared_ptr<const AudioClip> sonidoCancelar;
  // The audio source of this object.
  Ref<AudioSource> audioTienda;
  // Heard when a press finds the money short, with the cancel sound, so the panel can say why.
  UiEvent<> onSinDinero;

  void onCreate() override;

  // Buys item `name` at this button's price; money short of it only plays the cancel sound.
  void Comprar(const std::string& name);
  // The pressed colour: red when the money is short of the price, green otherwise.
  void HayDinero();

 private:
  void suena(const std::shared_ptr<const AudioClip>& clip);
};

}  // namespace asedio
