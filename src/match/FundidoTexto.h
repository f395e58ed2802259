// FundidoTexto: fades a label in and out a tenth at a time; the wave banner shows its advert here.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"

namespace asedio {

class GameManager;
class AdsAdmob;

class FundidoTexto : public Component {
 public:
  float velocidad = 2.f;
  Ref<SceneObject> panelScore;
  Ref<SceneObject> pantallaNegra;
  Ref<Text> textScreen;
  glm::vec4 newColor{1.f};
  Ref<GameManager> gameManager;

  FundidoTexto() = default;
  FundidoTexto(const FundidoTexto& other);
  ~FundidoTexto() override;

  void OnText();
  void OffText();
  // The advert closed: resume the match, then fade out.
  void ResumenGame();

  Sequence TextAlfaOn();
  Sequence TextAlfaOff();

  void onDestroy() override;

 private:
  void setAlpha(float alpha);
  void unsubscribeAdClosed();

  // The one-shot ad-closed subscription of the advert this banner is showing; never copied, so a
  // copy of a banner can never drop or fire another banner's subscription.
  Ref<AdsAdmob> subscribedAds_;
  int adClosedSubscription_ = 0;
};

}  // namespace asedio
