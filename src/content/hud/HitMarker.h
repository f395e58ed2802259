// The hit marker round the crosshair: four short strokes on the diagonals flash when a shot strikes a
// living zombie — thin and white on the body, longer, thicker and red on the head — and leave the
// crosshair's middle clear, so the aim is never covered.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class World;
class PlayerShooting;

namespace hit_marker_names {
inline constexpr const char* kCuerpo = "MarcaImpacto";
inline constexpr const char* kCabeza = "MarcaImpactoCabeza";
}  // namespace hit_marker_names

// How the strokes stand, in canvas units from the middle of the screen: each runs along its diagonal
// from `interior` to `exterior`.
struct HitMarkerStrokes {
  float interior;
  float exterior;
  float grosor;
};
inline constexpr HitMarkerStrokes kTrazosCuerpo{13.f, 24.f, 3.f};
inline constexpr HitMarkerStrokes kTrazosCabeza{14.f, 32.f, 5.f};

// HitMarker: shows `marcaCuerpo` or `marcaCabeza` for `duracion` seconds of game time each time the
// shooting component's count of shots on a zombie moves on, by where the latest one struck.
class HitMarker : public Component {
 public:
  HitMarker() = default;
  // Out of line: the shooting reference needs PlayerShooting complete.
  HitMarker(const HitMarker& other);
  ~HitMarker() override;

  Ref<PlayerShooting> shooting;
  Ref<SceneObject> marcaCuerpo;
  Ref<SceneObject> marcaCabeza;
  float duracion = 0.22f;

  void onStart() override;
  void onFrame() override;

 private:
  void muestra(bool cabeza);

  int impactosVistos_ = 0;
  float restante_ = 0.f;
};

// Builds both markers, hidden, at the middle of the HUD canvas `hud` and the component that flashes
// them for `shooting`.
HitMarker& buildHitMarker(World& world, SceneObject& hud, PlayerShooting& shooting);

}  // namespace asedio
