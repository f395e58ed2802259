// ActiveTiendaEspecial: the black market's access zone — its access control with the open or closed
// coffin icon, and the waiting countdown that runs after a special weapon has been taken away.
//
// The waiting time: once the weapon catalogue allows the black market again and makes the wait due
// (the hub's TiendaEspecialPermitida), the next frame restarts the countdown; the frame after it
// stops, the wait is over. The countdown reads real time, so the wait also passes while paused.
// Any collider entering the volume counts; the player is the only one expected there.
#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "shops/CountDown.h"

namespace asedio {

class GameManager;

class ActiveTiendaEspecial : public Component {
 public:
  ActiveTiendaEspecial() = default;
  // Out of line so this header need not pull in the match hub.
  ActiveTiendaEspecial(const ActiveTiendaEspecial& other);
  ~ActiveTiendaEspecial() override;

  Ref<SceneObject> hudTienda;  // the access control
  std::shared_ptr<const Sprite> IconoAtaulAbierto;
  std::shared_ptr<const Sprite> IconoAtaulCerrado;
  int MinutosCerrada = 5;  // minutes of the waiting time
  Ref<SceneObject> ObjectTiempo;  // the countdown display
  Ref<GameManager> gameManager;
  std::optional<CountDown> _countDown;
  Ref<Text> textTiempo;
  Ref<Image> ImagenTiempo;
  bool resetTime = true;
  bool disponibleAnuncios = true;  // a rewarded video was ready when the player last came in

  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  bool cuentaEnMarcha() const { return _countDown && _countDown->GetActivo(); }
  std::string textoCuenta() const { return _countDown ? _countDown->GetTime() : std::string(); }
  void muestraIcono(const std::shared_ptr<const Sprite>& icono);
  static void muestra(const Ref<SceneObject>& object, bool visible);
  static bool visible(const Ref<SceneObject>& object) { return object && object->activeSelf(); }
};

}  // namespace asedio
