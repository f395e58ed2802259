// Files the game creates: never through a link, never over an existing file, errors reported.
#include "platform/core/SafeWrite.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace asedio {
namespace {

namespace fs = std::filesystem;

// Pins down how new files are created and written, using real files in a scratch folder. Each test
// plants what may be in the way (a file, a link, a linked folder) or opens a full device, then
// calls createNew or writeAll. Results come back three ways: the handle or bool for success, taken
// for a name in use, error for the reason. The file tests then read the disk to show that nothing
// else changed.
struct Folder {
  test::TempDataFolder scratch{"safewrite"};
  // Members initialise in declaration order, so scratch must stay above dir.
  fs::path dir = scratch.path();
  Folder() { fs::create_directories(dir / "shots"); }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SafeWrite, CreatesANewFileAndNeverReplacesOrFollowsWhatIsThere) {
  Folder f;
  const fs::path outside = f.dir / "outside.txt";
  std::ofstream(outside) << "mine";
  std::ofstream(f.dir / "shots" / "taken.png") << "old";
  fs::create_symlink(outside, f.dir / "shots" / "link.png");
  // The target does not exist, so an open that followed this link would create planted.png.
  fs::create_symlink(f.dir / "planted.png", f.dir / "shots" / "dangling.png");

  bool taken = false;
  std::string error;
  FileHandle fresh = createNew(f.dir / "shots", "new.png", taken, error);
  ASSERT_TRUE(fresh) << error;
  ASSERT_TRUE(writeAll(fresh.fd(), "png", error)) << error;
  // Read while fresh is still open: the bytes must reach the file without waiting for a close.
  EXPECT_EQ(contents(f.dir / "shots" / "new.png"), "png");

  for (const char* name : {"taken.png", "link.png", "dangling.png"}) {
    FileHandle refused = createNew(f.dir / "shots", name, taken, error);
    EXPECT_FALSE(refused) << name;
    EXPECT_TRUE(taken) << name << ": a taken name is skipped, not an error";
  }
  EXPECT_EQ(contents(outside), "mine");
  EXPECT_EQ(contents(f.dir / "shots" / "taken.png"), "old");
  EXPECT_FALSE(fs::exists(f.dir / "planted.png"));
}

TEST(SafeWrite, AFolderThatIsALinkIsRefused) {
  Folder f;
  fs::create_directory(f.dir / "target");
  fs::create_directory_symlink(f.dir / "target", f.dir / "linked");
  bool taken = false;
  std::string error;
  EXPECT_FALSE(createNew(f.dir / "linked", "a.png", taken, error));
  // False here tells a bad folder from a name in use, which a caller may skip.
  EXPECT_FALSE(taken);
  EXPECT_NE(error.find("is a link or not a folder"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(f.dir / "target"));
}

TEST(SafeWrite, AFullDiskIsAnErrorNotASilentLoss) {
  // This Linux device opens normally but fails each write with ENOSPC, whose system text is
  // expected below.
  FileHandle full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  ASSERT_TRUE(full);
  std::string error;
  EXPECT_FALSE(writeAll(full.fd(), "event\n", error));
  EXPECT_EQ(error, "No space left on device");
}

}  // namespace
}  // namespace asedio
