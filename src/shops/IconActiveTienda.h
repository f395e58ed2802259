// IconActiveTienda: what the shops' access and exit controls call; it hands each press to the hub.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class GameManager;

class IconActiveTienda : public Component {
 public:
  IconActiveTienda() = default;
  IconActiveTienda(const IconActiveTienda& other);
  ~IconActiveTienda() override;

  Ref<GameManager> gameManager;

  void ActiveTienda();
  void DesactivaTienda();
  void ActiveTiendaEspecial();
  void DesactivaTiendaEspecial();
};

}  // namespace asedio
