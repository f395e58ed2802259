// Making the run-long settings, adverts and games-service objects once per run.
#include "content/RunSingletons.h"

#include "content/OnlineServices.h"
#include "content/hud/PauseMenu.h"
#include "frontend/SettingGame.h"
#include "platform/core/World.h"
#include "services/AdsAdmob.h"
#include "services/SocialGooglePlay.h"

namespace asedio {

std::shared_ptr<AudioMixer> addRunSingletons(World& world) {
  // The clients claim their single-instance slot at their first tick, so one made earlier in this
  // build (or not yet ticked) counts as well.
  const bool haveClients = (AdsAdmob::instanceAdsAdmob || world.findFirst<AdsAdmob>(true)) &&
                           (SocialGooglePlay::instanceSocialGooglePlay || world.findFirst<SocialGooglePlay>(true));
  if (!haveClients) addOnlineServices(world);

  SettingGame* live = SettingGame::instanceSetting.get();
  if (!live) return addSettingsObject(world);
  if (!live->mixer) live->mixer = makeGameMixer();
  return live->mixer;
}

}  // namespace asedio
