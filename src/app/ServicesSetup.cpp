// The run's games server: the URL chosen, the online providers made, kept replays submitted.
#include "app/ServicesSetup.h"

#include <chrono>

#include "platform/core/EchoText.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/providers/OnlineGameServices.h"
#include "platform/providers/Providers.h"
#include "platform/providers/ServicesClient.h"

namespace asedio {

// Settles which games server a run uses and connects the world to it. servicesUrlFor() picks the
// URL, putting a stored one through checkServicesUrl(), where an empty answer means no problem.
// goOnline() then installs the client and the service built on it in Providers, where the callback
// from submitKeptReplays() looks the client up.
std::string checkServicesUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (url.rfind(prefix, 0) != 0) continue;
    const std::string rest = url.substr(prefix.size());
    if (rest.empty() || rest[0] == '/' || rest[0] == ':') return "expected a host after " + prefix + ", got " + quotedText(url);
    // Read as unsigned, bytes above 0x7f pass; as negative chars they would count as control
    // characters.
    for (unsigned char c : rest) {
      if (c <= ' ' || c == 0x7f) return "expected a URL without spaces or control characters, got " + quotedText(url);
    }
    return {};
  }
  return "expected an http:// or https:// URL, got " + quotedText(url);
}

std::string servicesUrlFor(const Options& options, World& world) {
  if (options.services) return *options.services;
  const std::string stored = world.prefs().getString(kServiciosUrlPref);
  if (stored.empty()) return {};
  if (std::string problem = checkServicesUrl(stored); !problem.empty()) {
    world.log().warning(std::string("services: preference \"") + kServiciosUrlPref + "\": " + problem +
                        "; playing with the offline service");
    return {};
  }
  return stored;
}

void goOnline(World& world, const std::string& url, std::unique_ptr<HttpClient> http) {
  Providers& providers = world.system<Providers>();
  // Must come before setGameServices(), which dereferences online().
  providers.setOnline(std::make_unique<ServicesClient>(std::move(http), world.config().dataDir, world.log(), url));
  // The names offered at sign-up differ from run to run; the world's own random is the match's.
  const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  providers.setGameServices(std::make_unique<OnlineGameServices>(world, *providers.online(), seed));
}

std::function<void(const std::filesystem::path&)> submitKeptReplays(World& world) {
  // The client is looked up at each call, so this may be made before goOnline(); with no client
  // the replay is not submitted. The world must outlive the callback.
  return [&world](const std::filesystem::path& replay) {
    if (ServicesClient* online = world.system<Providers>().online()) online->submit(replay);
  };
}

}  // namespace asedio
