// Exporting the data folder into one file, and checking and staging one before it replaces anything.
#include "app/PlayerDataFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/prefs/DataArchive.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/providers/GamesDatabase.h"

namespace asedio {

namespace fs = std::filesystem;

namespace {

// Packs the two databases and the replays into one archive, and brings such an archive back in two
// stages. stageImport unpacks it and writes its files to a staging folder, checking the databases
// there; applyImport then renames the files into place one by one. StagedImport carries the paths
// and names from one stage to the other. Each staging clears the folder first, so a later one
// replaces an earlier one not yet applied.
constexpr const char* kStagingFolder = ".import-staging";

bool readWhole(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool writeWhole(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a late write error shows in the stream only after
  // this. A folder that could not be made shows up here too, as a file that did not open.
  out.close();
  return static_cast<bool>(out);
}

bool isRegularNotLink(const fs::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a regular file gives false, as does a
  // missing file.
  return fs::is_regular_file(fs::symlink_status(file, ec));
}

}  // namespace

std::string exportPlayerData(const fs::path& dataDir) {
  std::vector<ArchivedFile> files;
  for (const char* name : {"prefs.db", "games.db"}) {
    ArchivedFile file{name, {}};
    if (isRegularNotLink(dataDir / name) && readWhole(dataDir / name, file.bytes)) files.push_back(std::move(file));
  }
  std::error_code ec;
  // A missing replays folder sets ec and the loop does not run, so the archive simply has no
  // replays.
  for (fs::directory_iterator it(dataDir / "replays", ec), end; !ec && it != end; it.increment(ec)) {
    ArchivedFile file{"replays/" + it->path().filename().string(), {}};
    if (isArchivableName(file.name) && isRegularNotLink(it->path()) && readWhole(it->path(), file.bytes))
      files.push_back(std::move(file));
  }
  return packDataArchive(files);
}

std::optional<StagedImport> stageImport(const fs::path& dataDir, std::string_view archive, std::string& problem) {
  std::optional<std::vector<ArchivedFile>> files = unpackDataArchive(archive, problem);
  if (!files) {
    // unpackDataArchive's words are the middle of a sentence, completed here for the player.
    problem = "El archivo " + problem + ".";
    return std::nullopt;
  }
  StagedImport staged{dataDir, dataDir / kStagingFolder, {}};
  std::error_code ec;
  // Leftovers of an earlier import would otherwise sit among this archive's files.
  fs::remove_all(staged.staging, ec);
  for (const ArchivedFile& file : *files) {
    if (!writeWhole(staged.staging / file.name, file.bytes)) {
      problem = "No se pudo escribir " + file.name + " en la carpeta de datos.";
      discardImport(staged);
      return std::nullopt;
    }
    staged.names.push_back(file.name);
    // The databases are opened as the game would open them: one it would move aside is refused here.
    std::string wrong;
    if (file.name == "prefs.db") wrong = checkPrefsFile(staged.staging / file.name);
    else if (file.name == "games.db") wrong = checkGamesFile(staged.staging / file.name);
    if (!wrong.empty()) {
      problem = "El archivo contiene un " + file.name + " que no es del juego o está dañado (" + wrong + ").";
      discardImport(staged);
      return std::nullopt;
    }
  }
  return staged;
}

bool applyImport(const StagedImport& staged, std::string& problem) {
  for (const std::string& name : staged.names) {
    const fs::path target = staged.dataDir / name;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // A journal left beside the old database would be played into the new one at its first open.
    fs::remove(fs::path(target.string() + "-journal"), ec);
    // The old file must move away first, because the rename below would replace it. prefs.db
    // becomes prefs.db.before-import, taking the place of one kept from an earlier import; with no
    // old file there is nothing to move.
    if (fs::exists(target, ec)) fs::rename(target, fs::path(target.string() + ".before-import"), ec);
    if (ec) {
      problem = "No se pudo apartar el " + name + " anterior: " + ec.message() + ".";
      return false;
    }
    fs::rename(staged.staging / name, target, ec);
    if (ec) {
      problem = "No se pudo poner en su sitio " + name + ": " + ec.message() + ".";
      return false;
    }
  }
  discardImport(staged);
  return true;
}

void discardImport(const StagedImport& staged) {
  std::error_code ec;
  fs::remove_all(staged.staging, ec);
}

}  // namespace asedio
