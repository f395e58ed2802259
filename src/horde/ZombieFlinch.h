// ZombieFlinch: a zombie flinches when a shot wounds it — its picture flushes red and squashes for a
// moment, then eases back — so the player sees each hit land, the killing one included.
//
// It watches the zombie's health rather than being told: whatever lowers `live` is a hit. Game time
// runs the flinch, so a pause holds it where it is.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Renderer.h"

namespace asedio {

class EnemyHealth;

class ZombieFlinch : public Component {
 public:
  ZombieFlinch() = default;
  // Out of line: the health reference needs EnemyHealth complete.
  ZombieFlinch(const ZombieFlinch& other);
  ~ZombieFlinch() override;

  float duracion = 0.18f;                      // seconds of game time from the hit back to rest
  glm::vec4 tinte{1.f, 0.35f, 0.3f, 1.f};      // the picture's colour at the hit
  glm::vec3 escalaGolpe{1.1f, 0.92f, 1.f};     // the picture's scale at the hit, wider and shorter

  // Hits seen so far, and whether one is still showing.
  int golpes() const { return golpes_; }
  bool encogido() const { return restante_ > 0.f; }

  // Finds the zombie's health and its picture, the child "Zombi".
  void onCreate() override;
  void onFrame() override;

 private:
  void aplica(float fuerza);

  Ref<EnemyHealth> salud_;
  Ref<SceneObject> cuadro_;
  Ref<Renderer> dibujo_;
  int vidaVista_ = 0;
  int golpes_ = 0;
  float restante_ = 0.f;
  glm::vec4 colorReposo_{1.f};
  glm::vec3 escalaReposo_{1.f};
};

}  // namespace asedio
