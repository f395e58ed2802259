// ShowMacara: the gas-mask button — puts the bought mask on and takes it off.
//
// The button stays greyed out until the shop has sold the mask, then it toggles the mask overlay
// `mascara`. While the mask is worn a breathing sound loops (started again whenever it has stopped),
// the overlay is tinted green during radiation and white otherwise, and the radiation screen effect
// `fxRadiactividad` is switched off; taking the mask off silences the breathing and switches the
// effect back on.
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace asedio {

class GameManager;

class ShowMacara : public Component {
 public:
  ShowMacara() = default;
  // Out of line so this header need not pull in the match hub.
  ShowMacara(const ShowMacara& other);
  ~ShowMacara() override;

  Ref<Image> fxRadiactividad;
  Ref<SceneObject> mascara;
  Ref<GameManager> gameManager;
  std::shared_ptr<const AudioClip> audioRespiracion;
  Ref<AudioSource> audioControl;  // on the button's own object
  Ref<Button> button;             // on the button's own object
  glm::vec4 colorGreen{0.25f, 0.75f, 0.1f, 1.f};
  glm::vec4 colorWhite{1.f, 1.f, 1.f, 1.f};
  Ref<Image> imageMask;  // the image on `mascara`

  // The button's press: with the mask bought, on if it was off and off if it was on.
  void OnOffMascara();

  void onCreate() override;
  void onFrame() override;

 private:
  bool maskBought() const;
  bool maskOn() const;
  void tintMask();
  void stopBreathing();
};

}  // namespace asedio
