// TiendaEspecial: the black-market panel — its offer, the prize draw and the hand-over of the prize.
//
// The draw counts frames, not time: the panel opens over a paused match (time scale 0), where only
// per-frame ticks go on. With the defaults a draw shows 46 pictures over 1036 frames, slower and
// slower, never the same picture twice in a row and never the previous draw's prize first.
// The exit control stays non-interactable from the draw's first frame until the prize animation
// reports its end (FinEspecial), so the panel cannot be closed in between.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace asedio {

class GameManager;

class TiendaEspecial : public Component {
 public:
  enum class state : int { solteo = 0, esperando = 1, video = 2, premio = 3, animacion = 4 };

  TiendaEspecial() = default;
  // Out of line so this header need not pull in the match hub.
  TiendaEspecial(const TiendaEspecial& other);
  ~TiendaEspecial() override;

  Ref<Image> principal;
  // The draw's pictures by selection: 0 "GunB", 1 "MiniGun", 2 "Laser".
  std::vector<std::shared_ptr<const Sprite>> imagenAnimacion;
  Ref<GameManager> gameManager;
  int interacciones = 10;         // steps of the draw's first pass
  int ReduceVelocidadFremes = 6;  // frames added to the step interval per pass
  int velocidadInicioFrames = 1;  // the step interval's base, in frames
  int maximaVelocidadFrames = 60;  // the draw stops once the interval exceeds this many frames
  Ref<SceneObject> animacionGun;
  Ref<SceneObject> animacionMiniGun;
  Ref<SceneObject> animacionLaser;
  Ref<Button> buttonExit;
  Ref<SceneObject> gameObjectEspecial;
  Ref<SceneObject> gameObjectVideos;
  int velocidad = 0;  // frames left until the draw's next step
  state stateTienda = state::solteo;
  int countInteracciones = 0;  // steps left in the current pass
  int pasada = 1;
  int seleccionAnterior = 0;
  int seleccion = 0;

  state StateTiendaEspecial() const { return stateTienda; }
  void StateTiendaEspecial(state value) { stateTienda = value; }

  // Runs when the panel is first shown: waiting for a video, the offer on show.
  void onCreate() override;
  void onFrame() override;

  // Back to the offer for the next opening; the state and the selections stay.
  void IniciaValores();
  // The prize animation has ended: the exit works again and the prize goes out next frame.
  void FinEspecial();

 private:
  void pasoSorteo();
  void entregaPremio();
  Ref<SceneObject> animacionDe(int premio) const;
  void ocultaAnimaciones();
  static void muestra(const Ref<SceneObject>& object, bool visible);
};

}  // namespace asedio
