// SocialGooglePlay: the one games-service client of the run — sign-in state and achievement unlocks.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class SocialGooglePlay : public Component {
 public:
  static inline Ref<SocialGooglePlay> instanceSocialGooglePlay;

  bool playerConnect = false;
  bool _isServiceGoogleAvailable = false;

  // One unlock sent to the service, in the order sent.
  struct Unlock {
    std::string id;
    bool hidden = false;
    bool operator==(const Unlock&) const = default;
  };
  // What reached the service this run; unlocks while signed out are dropped, never queued.
  std::vector<Unlock> sentUnlocks;

  void onStart() override;

  void Logro(const std::string& idLogro);
  void LogroOculto(const std::string& idLogro);

  bool IsPlayerConnect() const { return playerConnect; }
  bool GoogleSeviceAvailable() const { return _isServiceGoogleAvailable; }
};

}  // namespace asedio
