// The desktop's prompts for the shops' zones. While the player stands in the weapon shop's zone the
// screen says "E: TIENDA", in the black market's "E: MERCADO NEGRO" ("MERCADO NEGRO CERRADO" while
// its coffin shows shut and the key would open nothing).
//
// They take the place of the shops' touch access controls. A desktop run keeps those controls shown
// exactly as their zones say (the E key presses the shown one by name), but draws them at no size, so
// they neither show nor catch the mouse; each prompt follows its control. By touch the controls are
// the prompts and nothing is built here.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace asedio {

class World;

namespace zone_prompt_names {
inline constexpr const char* kAvisos = "AvisosZona";  // holds the prompts and what drives them
inline constexpr const char* kTienda = "AvisoTienda";
inline constexpr const char* kMercadoNegro = "AvisoTiendaEspecial";
}  // namespace zone_prompt_names

// AccessPrompt: shows `aviso` while the access control named `control` is shown, with `textoAbierto`,
// or `textoCerrado` while the black market's access control shows its shut coffin. It finds the
// control before the first tick, when the whole scene is built, and from then on draws it at no size.
class AccessPrompt : public Component {
 public:
  std::string control;
  Ref<SceneObject> aviso;
  Ref<Text> texto;
  std::string textoAbierto;
  std::string textoCerrado;

  void onStart() override;
  void onFrame() override;

 private:
  enum class Estado { Oculto, Abierto, Cerrado };
  Estado estadoActual() const;

  Ref<SceneObject> control_;
  // The black market's coffin on its control, and the picture of it shut; empty for the shop.
  Ref<Image> icono_;
  std::shared_ptr<const Sprite> iconoCerrado_;
  Estado estado_ = Estado::Oculto;
};

// Builds the prompts under `hud` (the match HUD's canvas) when the run plays with mouse and keyboard;
// by touch it builds nothing. Call it anywhere in the match's builder: the controls are looked up
// once the scene is complete.
void buildZonePrompts(World& world, SceneObject& hud);

}  // namespace asedio
