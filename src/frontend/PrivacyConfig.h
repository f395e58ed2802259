// The privacy-policy address the consent notice opens (build configuration).
//
// A store build passes its own with -DASEDIO_PRIVACY_POLICY_URL="https://...". Only http:// and
// https:// addresses are ever opened (platform/core/UrlOpener.h).
#pragma once

namespace asedio::PrivacyConfig {

#ifndef ASEDIO_PRIVACY_POLICY_URL
#define ASEDIO_PRIVACY_POLICY_URL "https://asedio.example/privacidad"
#endif

inline constexpr const char* privacyPolicyUrl = ASEDIO_PRIVACY_POLICY_URL;

}  // namespace asedio::PrivacyConfig
