// animationUV: the zombie's camera-facing picture, and its gateway to the zombie's clip player.
//
// Every 4th frame the quad "Zombi" turns to the camera and its texture offset picks one of eight
// views by the body's heading as the camera sees it; while "salir" or "morir" plays the front
// view shows whatever the heading. Play sets the speed on every clip state before playing, so a
// clip always runs at the speed of the latest state change.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "horde/SectorZombi.h"
#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/visual/Renderer.h"

namespace asedio {

class animationUV : public Component {
 public:
  // Written by the director before each spawn; while absent the picture never changes.
  Ref<SceneObject> TransformCamera;
  // Texture offsets (texture units) of the eight views.
  float offsetX = 0.f, offsetY = 0.99f;      // front
  float offsetXA = 0.f, offsetYA = 0.99f;    // back
  float offsetXI = 0.f, offsetYI = 0.99f;    // heading to the camera's left
  float offsetXD = 0.f, offsetYD = 0.99f;    // heading to the camera's right
  float offsetXFd = 0.f, offsetYFd = 0.99f;  // front diagonal, heading right
  float offsetXFi = 0.f, offsetYFi = 0.99f;  // front diagonal, heading left
  float offsetXAd = 0.f, offsetYAd = 0.99f;  // back diagonal, heading right
  float offsetXAi = 0.f, offsetYAi = 0.99f;  // back diagonal, heading left
  // The body's heading in the camera's frame, from the latest update.
  glm::vec3 direccion{0.f};
  // Frames counted since the latest update.
  int updates = 0;
  // Found at creation.
  Ref<SceneObject> myTransform;
  Ref<Renderer> myRenderer;
  Ref<SceneObject> rigiBodyTrans;
  Ref<Animation> AnimationComponent;

  void onCreate() override;
  void onFrame() override;

  void Play(const std::string& animacionPlay, float velocidad);
  // Clip event: keeps the quad from rising above 0.05 m.
  void CorrigeAlturaQuad();

 private:
  void miraCamara();
  glm::vec2 offsetDe(SectorZombi sector) const;
  void ponOffset(glm::vec2 offset);
};

}  // namespace asedio
