// MarcaArmaEnUso: the "EN USO" tag on a weapon's shop button, shown while either slot of the weapon
// catalogue holds that weapon. It only tells; whether the button can be pressed stays the shop's
// own rule. Refreshed as the panel opens and every frame it stays open, so a purchase moves it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class GameManager;

class MarcaArmaEnUso : public Component {
 public:
  Ref<GameManager> gameManager;  // its weapon catalogue says what is held
  std::string nombreArma;        // the weapon record's name ("Thonpson" for the Thompson)
  Ref<SceneObject> marca;        // the tag

  // Whether the main or the secondary slot holds the weapon now.
  bool EnUso() const;
  void Actualiza();

  void onEnable() override { Actualiza(); }
  void onFrame() override { Actualiza(); }
};

}  // namespace asedio
