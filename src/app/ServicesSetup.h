// Which games server a run talks to (--services over the "ServiciosURL" preference) and putting the
// online games service in place of the offline one before the first scene; and handing each kept
// replay to it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/providers/HttpClient.h"

namespace asedio {

class World;

inline constexpr const char* kServiciosUrlPref = "ServiciosURL";

// "" when `url` can name a games server (http:// or https:// and a host), else what is wrong with it.
std::string checkServicesUrl(const std::string& url);

// The server's URL, or "" for the offline service. A stored URL that is not one is warned about
// and ignored; the command line's was checked when it was parsed.
std::string servicesUrlFor(const Options& options, World& world);

// The online service over `http` (the platform's client for `url`).
void goOnline(World& world, const std::string& url, std::unique_ptr<HttpClient> http);

// What a recorder does with each replay it kept: give it to the games server, when there is one.
std::function<void(const std::filesystem::path&)> submitKeptReplays(World& world);

}  // namespace asedio
