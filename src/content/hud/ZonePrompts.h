// The prompts for the shops' zones. While the player stands in the weapon shop's zone a desktop's
// screen says "E: TIENDA", in the black market's "E: MERCADO NEGRO" ("MERCADO NEGRO CERRADO" while
// its coffin shows shut and the key would open nothing). Walking up to a zone — within a few metres,
// looking at it, no wall between — the prompt says where to step ("TIENDA: PISA EL CÍRCULO DORADO"),
// by touch as well; only standing in the zone shows the access control that opens it.
//
// On a desktop they take the place of the shops' touch access controls. A desktop run keeps those
// controls shown exactly as their zones say (the E key presses the shown one by name), but draws
// them at no size, so they neither show nor catch the mouse; each prompt follows its control. By
// touch the controls are the prompts in the zone, and only the walking-up prompts are built.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "player/PlayerHealth.h"

namespace asedio {

class World;

namespace zone_prompt_names {
inline constexpr const char* kAvisos = "AvisosZona";  // holds the prompts and what drives them
inline constexpr const char* kTienda = "AvisoTienda";
inline constexpr const char* kMercadoNegro = "AvisoTiendaEspecial";
}  // namespace zone_prompt_names

// AccessPrompt: shows `aviso` while the access control named `control` is shown, with `textoAbierto`,
// or `textoCerrado` while the black market's access control shows its shut coffin; and, while the
// control is hidden, with `textoCerca` when the eye is within `alcance` metres of the zone named
// `zona` (across the floor) and looks within `anguloVista` degrees of its middle with no scenery
// between. It finds the control, the zone and the eye (the scene's view point) before the first
// tick, when the whole scene is built, and from then on draws the control at no size unless
// `soloCerca` (by touch, where the control shows itself and this prompt only says where to go).
class AccessPrompt : public Component {
 public:
  std::string control;
  std::string zona;
  Ref<SceneObject> aviso;
  Ref<Text> texto;
  std::string textoAbierto;
  std::string textoCerrado;
  std::string textoCerca;
  float alcance = 5.f;
  float anguloVista = 35.f;
  bool soloCerca = false;

  enum class Estado { Oculto, Cerca, Abierto, Cerrado };
  Estado estado() const { return estado_; }

  void onStart() override;
  void onFrame() override;

 private:
  Estado estadoActual();
  bool miraDeCerca();

  Ref<SceneObject> control_;
  Ref<SceneObject> zona_;
  Ref<SceneObject> ojo_;
  Ref<PlayerHealth> salud_;
  // The black market's coffin on its control, and the picture of it shut; empty for the shop.
  Ref<Image> icono_;
  std::shared_ptr<const Sprite> iconoCerrado_;
  Estado estado_ = Estado::Oculto;
};

// Builds the prompts under `hud` (the match HUD's canvas): all of them when the run plays with mouse
// and keyboard, the walking-up ones by touch. Call it anywhere in the match's builder: the controls
// and zones are looked up once the scene is complete.
void buildZonePrompts(World& world, SceneObject& hud);

}  // namespace asedio
