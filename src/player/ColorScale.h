// ColorScale: the radiation alert — the icon and its text pulse between scale 1.0 and 1.3 while the
// colour swings between white and red.
//
// Stopping the alert turns icon and text white but keeps the pulse where it stood, so the next alert
// resumes it from there.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace asedio {

class ColorScale : public Component {
 public:
  float velocidadScale = 0.02f;  // scale (and colour) units per second; flips sign at each end
  Ref<Text> text;
  // The text's object, whose transform scales with the icon.
  Ref<SceneObject> transformText;
  Ref<Image> imagen;
  glm::vec4 color{1.f};
  float countColor = 1.f;
  float countScale = 1.f;
  glm::vec3 scale{1.f};
  // The icon's own object and `transformText`, recorded at creation.
  Ref<SceneObject> transformCopy;
  Ref<SceneObject> transformTextCopy;
  bool isActive = false;

  void activeAlert();
  void desactiveAlert();
  bool GetIsActive() const { return isActive; }

  void onCreate() override;
  void onFrame() override;

 private:
  void paint(glm::vec4 shown);
};

}  // namespace asedio
