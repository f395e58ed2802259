// The player's games-server identity kept in the data folder (services-player.json): id, name and
// the token the server showed once. Only its owner may read it (0600); its contents never reach a
// log line or the screen but the name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/providers/ServicesAnswers.h"

namespace asedio {

inline constexpr const char* kServicesPlayerFile = "services-player.json";

// Nullopt when there is no file or it is not one this game wrote (`error` then says why, without
// its contents).
std::optional<ServicesPlayer> loadServicesPlayer(const std::filesystem::path& dataDir, std::string& error);
bool saveServicesPlayer(const std::filesystem::path& dataDir, const ServicesPlayer& player, std::string& error);
void forgetServicesPlayer(const std::filesystem::path& dataDir);

}  // namespace asedio
