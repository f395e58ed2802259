// Reading and writing services-player.json, created owner-only before the token goes in.
#include "platform/providers/ServicesPlayerFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/SafeWrite.h"

namespace asedio {

// Stores the signed-up player as one small JSON file and reads it back through readSignUp(), the
// same check a server answer gets, so a damaged file yields no player and a message. Saving writes
// a ".part" file beside the real one and renames it into place as the last step. With an empty
// data folder path, loading finds nothing, saving reports success and forgetting does nothing.
std::optional<ServicesPlayer> loadServicesPlayer(const std::filesystem::path& dataDir, std::string& error) {
  const std::filesystem::path file = dataDir / kServicesPlayerFile;
  std::error_code ec;
  if (dataDir.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<ServicesPlayer> player = readSignUp(text.str(), error);
  if (!player) {
    error = file.string() + " is not a games-server player file: " + error;
    return player;
  }
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  // A file without "signedOut", or with something other than a boolean there, counts as signed in.
  player->signedOut = j.contains("signedOut") && j["signedOut"].is_boolean() && j["signedOut"].get<bool>();
  return player;
}

bool saveServicesPlayer(const std::filesystem::path& dataDir, const ServicesPlayer& player, std::string& error) {
  if (dataDir.empty()) return true;  // a run without a data folder keeps it for the run alone
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path part = dataDir / (std::string(kServicesPlayerFile) + ".part");
  // A part file left by an interrupted save would make the O_EXCL open below fail.
  std::filesystem::remove(part, ec);
  // Owner-only from the moment it exists: the token never sits in a file others may read.
  FileHandle fd(::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd) {
    error = "cannot write " + part.string();
    return false;
  }
  ::fchmod(fd.fd(), 0600);
  const std::string body = nlohmann::json{{"id", player.id}, {"name", player.name}, {"token", player.token}, {"signedOut", player.signedOut}}.dump();
  // Returning before the rename leaves the earlier player file as it was.
  if (!writeAll(fd.fd(), body, error)) return false;
  fd = FileHandle();
  // The rename stays within one folder, so it replaces the old file in one step and a reader finds
  // either the old or the new contents.
  std::filesystem::rename(part, dataDir / kServicesPlayerFile, ec);
  if (ec) {
    error = "cannot keep " + (dataDir / kServicesPlayerFile).string() + ": " + ec.message();
    return false;
  }
  return true;
}

void forgetServicesPlayer(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::remove(dataDir / kServicesPlayerFile, ec);
}

}  // namespace asedio
