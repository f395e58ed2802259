// FirstPersonController: the kit's player — walks a capsule body with the virtual axes and looks around.
//
// Movement runs on the physics tick: "Horizontal"/"Vertical" push the player's rigid body sideways
// and forwards relative to where the player faces, at walk speed or, while running, at run speed; a
// jump is one upward velocity change, taken only while the body stands on something. Looking turns
// the player's own yaw and tilts the camera child's pitch. Who decides how far: the look input
// (TouchInput) attached to this player, which turns it each frame through turnView with its
// sensitivity and inversion; with none attached the controller reads "Mouse X"/"Mouse Y" itself by
// the same rule (LookTurn.h) at the default sensitivity. Every look turn, assisted aiming's included,
// goes through turnView, which refuses while gameplay input is off or the game is paused.
//
// Activities are flags game code and controls start and stop. Walk is on from the start (switching it
// off stands the player still); Run, Crouch and Zoom are plain flags for now; Jump is a request the
// next physics tick takes (or drops, when airborne). The death hook puts the player in its Dead
// activity: every other activity stops and gameplay input is switched off, so the same input moves
// and turns nothing any more. Only the first call acts.
//
// Without a rigid body on the object the player is moved by writing the transform, so the kit also
// drives a bare object (tools, tests of the look).
#pragma once

#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/kit/LookTurn.h"

namespace asedio {

class TouchInput;

class FirstPersonController : public Component {
 public:
  enum class Activity { Walk, Run, Jump, Crouch, Zoom, Dead };
  static constexpr std::size_t kActivityCount = 6;

  FirstPersonController() = default;
  // Out of line: copying the look-input handle needs TouchInput whole, and TouchInput.h needs us.
  FirstPersonController(const FirstPersonController& other);

  float walkSpeed = 4.f;    // units per second at full stick. [Limit: >= 0]
  float runSpeed = 7.f;     // units per second at full stick while running. [Limit: >= 0]
  float jumpSpeed = 5.f;    // upward velocity change of a jump, units per second. [Limit: >= 0]
  float minPitch = -80.f;   // degrees, looking down is negative
  float maxPitch = 80.f;
  // How far below the capsule's bottom the ground is looked for before a jump.
  float groundProbe = 0.1f;
  // The camera whose pitch the vertical look tilts; found at creation as the child "Camera" when
  // the scene leaves it empty.
  Ref<SceneObject> cameraObject;
  // The look input turning this player; a TouchInput sets itself here while it is enabled.
  Ref<TouchInput> lookInput;

  // ---- activities ----
  void startActivity(Activity activity);
  void stopActivity(Activity activity);
  bool isActivityOn(Activity activity) const { return activities_[index(activity)]; }

  // ---- the death hook ----
  // First call: Dead on, Run/Jump/Crouch/Zoom (and Walk) stopped, gameplay input off. Later calls do
  // nothing.
  void OnPlayerDeath();
  bool isDead() const { return isActivityOn(Activity::Dead); }

  // While off, the movement and look axes are ignored (the death hook switches it off for good).
  bool gameplayInputEnabled() const { return gameplayInput_; }
  void setGameplayInputEnabled(bool enabled) { gameplayInput_ = enabled && !isDead(); }

  // Where the player looks, in degrees: yaw of the player's object, pitch of the camera.
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  // Sets the view outright (scripts, scene set-up), whatever the gameplay input says.
  void setLook(float yawDegrees, float pitchDegrees);
  // A look input's turn, added to the view; false (and nothing turns) while gameplay input is off
  // or the game is paused.
  bool turnView(const LookTurn& turn);
  bool acceptsLook() const;

  // True when the last physics tick found ground under the capsule.
  bool isGrounded() const { return grounded_; }

  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;

 private:
  static std::size_t index(Activity a) { return static_cast<std::size_t>(a); }
  // Desired horizontal velocity from this tick's axes, in world space.
  glm::vec3 wishVelocity() const;
  bool probeGround() const;
  void applyLook();

  std::array<bool, kActivityCount> activities_{true, false, false, false, false, false};
  bool gameplayInput_ = true;
  bool grounded_ = false;
  float yaw_ = 0.f;
  float pitch_ = 0.f;
};

}  // namespace asedio
