// The advertising identifiers of the build: the ads network's application id and interstitial
// units, and the rewarded-video placement (build configuration).
//
// None is a secret and none is logged. The defaults are the network's published sample application
// id and test interstitial unit with test adverts on, which is what an offline or development build
// serves; a store build passes its own with -DASEDIO_ADMOB_APP_ID="..." and so on.
#pragma once

namespace asedio::AdsConfig {

#ifndef ASEDIO_ADMOB_APP_ID
#define ASEDIO_ADMOB_APP_ID "ca-app-pub-3940256099942544~3347511713"
#endif
// The production interstitial unit; none issued for this build.
#ifndef ASEDIO_ADMOB_INTERSTITIAL_UNIT
#define ASEDIO_ADMOB_INTERSTITIAL_UNIT ""
#endif
#ifndef ASEDIO_ADMOB_TEST_ADS
#define ASEDIO_ADMOB_TEST_ADS 1
#endif

inline constexpr const char* admobAppId = ASEDIO_ADMOB_APP_ID;
inline constexpr const char* admobInterstitialUnit = ASEDIO_ADMOB_INTERSTITIAL_UNIT;
inline constexpr bool admobTestAds = ASEDIO_ADMOB_TEST_ADS != 0;
// The network's published test interstitial unit.
inline constexpr const char* admobTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
// The rewarded-video service's placement for both the shop's money video and the black market's.
inline constexpr const char* rewardedVideoPlacement = "rewardedVideo";

}  // namespace asedio::AdsConfig
