// Crosshair: the kit's aiming reticle, and assisted targeting that eases the view onto a zombie head.
//
// Each frame it looks for a target: a solid collider on the layer named targetLayer ("HeadZombi"),
// enabled in the physics world, within assistRange of the player's camera and within assistAngle
// degrees of the view's centre, with nothing on blockingLayer ("Escenario") on the straight line
// from the camera to the head's centre. Of several, the one nearest the centre wins. The renderer
// shows the reticle in targetColor while one is found (isOverTarget), whether or not assistance is on.
//
// With assistedTargeting on, the player's view turns towards the target's centre at no more than
// assistTurnRate degrees per second of game time, yaw and pitch each, so the aim is eased rather
// than snapped, and stops easing once on it. The turn goes through the controller's turnView, so a
// dead player or a paused game is never turned. Off, the view is never touched.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/Collider.h"

namespace asedio {


class Crosshair : public Component {
 public:
  bool assistedTargeting = false;

  // ---- what the renderer draws ----
  bool visible = true;
  float size = 32.f;                            // across, in canvas pixels
  glm::vec4 color{1.f, 1.f, 1.f, 0.85f};        // over nothing
  glm::vec4 targetColor{1.f, 0.25f, 0.2f, 1.f}; // over a target

  // ---- assisted targeting ----
  float assistAngle = 5.f;      // degrees from the view's centre within which a head is taken
  float assistRange = 60.f;     // metres from the camera
  float assistTurnRate = 45.f;  // degrees per second the view may turn towards it, each axis
  std::string targetLayer = "HeadZombi";
  std::string blockingLayer = "Escenario";
  // The player whose view is eased; found at creation above this object, else the scene's first
  // player controller, when the scene leaves it empty.
  Ref<FirstPersonController> controller;

  void setAssistedTargeting(bool on) { assistedTargeting = on; }

  bool isOverTarget() const { return static_cast<bool>(target_); }
  // The head found in the last frame, or null.
  Collider* target() const { return target_.get(); }
  const glm::vec4& currentColor() const { return isOverTarget() ? targetColor : color; }
  // Whether the reticle is on screen this frame: visible, its player alive and the game not paused.
  bool shown() const { return shown_; }

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void findController();
  // The best head for a view from `eye` along `forward` (unit), or null.
  Collider* findTarget(glm::vec3 eye, glm::vec3 forward);
  void easeTowards(glm::vec3 eye, glm::vec3 point);

  struct Candidate {
    Collider* collider;
    glm::vec3 toHead;
    float distance;
    float cosine;
    int order;  // among this frame's candidates, in registration order
  };
  // Heads in the cone this frame, kept between frames so the search allocates nothing.
  std::vector<Candidate> candidates_;
  Ref<Collider> target_;
  bool shown_ = false;
};

}  // namespace asedio
