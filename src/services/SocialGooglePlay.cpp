// SocialGooglePlay: single-instance rule and the achievement unlocks.
#include "services/SocialGooglePlay.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

void SocialGooglePlay::onStart() {
  if (!instanceSocialGooglePlay) {
    world().keepAcrossLoads(object());
    instanceSocialGooglePlay = this;
  } else if (instanceSocialGooglePlay.get() != this) {
    world().destroy(object());
  }
}

void SocialGooglePlay::Logro(const std::string& idLogro) {
  if (!playerConnect) return;
  sentUnlocks.push_back({idLogro, false});
}

void SocialGooglePlay::LogroOculto(const std::string& idLogro) {
  if (!playerConnect) return;
  sentUnlocks.push_back({idLogro, true});
}

}  // namespace asedio
