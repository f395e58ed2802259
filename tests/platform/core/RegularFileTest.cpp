// Named files: only regular files are read, nothing blocks on a FIFO, nothing reads an endless device.
#include "platform/core/RegularFile.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace asedio {
namespace {

namespace fs = std::filesystem;

// Checks that a read gives back either the whole text or an error message, using real files, links
// and special files in a temporary folder. Scratch creates the files and returns their paths; its
// folder is declared before dir, which is initialised from it.
struct Scratch {
  test::TempDataFolder folder{"regular"};
  fs::path dir = folder.path();
  fs::path write(const char* name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
};

TEST(RegularFile, ReadsARegularFileWholeAndThroughALink) {
  Scratch s;
  const fs::path file = s.write("map.json", "{\"a\": 1}");
  fs::create_symlink(file, s.dir / "link.json");
  for (const fs::path& p : {file, s.dir / "link.json"}) {
    FileRead r = readRegularFile(p, 1024);
    ASSERT_TRUE(r.text) << r.error;
    EXPECT_EQ(*r.text, "{\"a\": 1}");
  }
  // An empty file counts as a successful read: the text is present but empty, unlike a refusal,
  // which has no text.
  EXPECT_EQ(readRegularFile(s.write("empty", ""), 10).text, std::string());
}

TEST(RegularFile, RefusesWhatIsNotARegularFileOrIsTooLarge) {
  Scratch s;
  const fs::path fifo = s.dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::size_t limit;
    const char* error;
  };
  const Case cases[] = {
      {fifo, 1024, "is a FIFO, not a regular file"},  // would wait for a writer
      {"/dev/zero", 1024, "is a device, not a regular file"},  // would read for ever
      {s.dir, 1024, "is a folder, not a regular file"},
      {s.write("big", std::string(2048, 'x')), 1024, "is larger than 1024 bytes (2048 bytes)"},
      {s.write("meg", std::string(1024 * 1024 + 1, 'x')), 1024 * 1024, "is larger than 1 MB (1048577 bytes)"},
      {s.dir / "missing", 1024, "cannot be read (No such file or directory)"},
  };
  for (const Case& c : cases) {
    FileRead r = readRegularFile(c.path, c.limit);
    EXPECT_FALSE(r.text) << c.path;
    // Compared in full, so changing a message's wording, including how it writes a limit, means
    // changing the cases too.
    EXPECT_EQ(r.error, c.error) << c.path;
  }
}

}  // namespace
}  // namespace asedio
