// The player's data folder written as one file and read back from one (DataArchive's format).
//
// Importing never costs what was there: the archive is checked as a whole first, its databases are
// opened and checked in a staging folder beside the data, and only then do they take the place of the
// old files, which stay as <name>.before-import. Apply the import only while no world has the data
// folder's databases open (between two runs).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace asedio {

// The archive of prefs.db, games.db and every replay in `dataDir` (the files that exist).
std::string exportPlayerData(const std::filesystem::path& dataDir);

struct StagedImport {
  std::filesystem::path dataDir;
  std::filesystem::path staging;
  std::vector<std::string> names;
};

// Checks `archive` and writes its files into a staging folder inside `dataDir`; nullopt with `problem`
// (in the player's language: it is shown) when anything in it is wrong, and then nothing is left behind.
std::optional<StagedImport> stageImport(const std::filesystem::path& dataDir, std::string_view archive, std::string& problem);

// Puts the staged files in place of the data folder's, keeping the replaced ones as <name>.before-import.
bool applyImport(const StagedImport& staged, std::string& problem);

// Removes what stageImport wrote (an import given up).
void discardImport(const StagedImport& staged);

}  // namespace asedio
