// Preferences files the store did not write are moved aside at open instead of being half trusted.
//
// They come from another program, a hand edit or another SQLite build, and are kept byte for byte:
// - a prefs table with the right columns but without STRICT: its numeric affinity would turn a saved
//   2.0 into the integer 2, and the next start would throw every setting away;
// - a header whose formats this SQLite does not read: left in place it kept every later run in memory.
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "support/DataFileProbe.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

namespace fs = std::filesystem;

using test::asideFiles;
using test::rawSql;
using test::readBytes;

struct ForeignTable {
  const char* name;
  const char* schema;
};
void PrintTo(const ForeignTable& t, std::ostream* out) { *out << t.name; }

class PrefsForeignFileTest : public ::testing::Test {
 protected:
  // The files in the data folder named as moved-aside copies that hold exactly `bytes`.
  int keptAside(const std::string& bytes) const {
    int kept = 0;
    for (const fs::path& copy : asideFiles(dir_, "prefs.db")) kept += readBytes(copy) == bytes;
    return kept;
  }

  test::TempDataFolder scratch_{"prefs-foreign"};
  fs::path dir_ = scratch_.path();
};

class PrefsForeignTableTest : public PrefsForeignFileTest, public ::testing::WithParamInterface<ForeignTable> {};

TEST_P(PrefsForeignTableTest, IsMovedAsideAtOpenNotLostAfterASave) {
  const fs::path file = dir_ / "prefs.db";
  rawSql(file, std::string(GetParam().schema) +
                 "; PRAGMA user_version = 1; INSERT INTO prefs VALUES('Sensivility', 2, 2.0), ('muteAll', 1, 1)");
  const std::string original = readBytes(file);

  Log log;
  LogCapture capture(log);
  {
    PrefsStore store = PrefsStore::open(dir_, log);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("not STRICT"), std::string::npos) << capture.lines()[0].text;
    EXPECT_FALSE(store.hasKey("Sensivility"));
    store.setFloat("Sensivility", 3.f);
    ASSERT_TRUE(store.save());
  }

  EXPECT_EQ(keptAside(original), 1) << "the foreign file is kept byte for byte";

  // The fresh file is the store's own: a whole-number float stays a float however often it is saved.
  for (int reopen = 0; reopen < 2; ++reopen) {
    PrefsStore store = PrefsStore::open(dir_, log);
    EXPECT_EQ(store.getFloat("Sensivility", -1.f), 3.f);
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(capture.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, PrefsForeignTableTest,
    ::testing::Values(ForeignTable{"Loose", "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value ANY)"},
                      ForeignTable{"LooseWithoutRowid",
                                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                   "value ANY NOT NULL) WITHOUT ROWID"}),
    [](const ::testing::TestParamInfo<ForeignTable>& info) { return std::string(info.param.name); });

struct ForeignHeader {
  const char* name;
  std::size_t offset;
  std::string bytes;  // written over the store's own file at `offset`
};
void PrintTo(const ForeignHeader& h, std::ostream* out) { *out << h.name; }

class PrefsForeignHeaderTest : public PrefsForeignFileTest, public ::testing::WithParamInterface<ForeignHeader> {};

TEST_P(PrefsForeignHeaderTest, IsMovedAsideAndAFreshStoreSaves) {
  Log log;
  {
    PrefsStore store = PrefsStore::open(dir_, log);
    store.setInt("muteAll", 1);
    ASSERT_TRUE(store.save());
  }
  std::string bytes = readBytes(dir_ / "prefs.db");
  bytes.replace(GetParam().offset, GetParam().bytes.size(), GetParam().bytes);
  std::ofstream(dir_ / "prefs.db", std::ios::binary | std::ios::trunc) << bytes;

  LogCapture capture(log);
  PrefsStore store = PrefsStore::open(dir_, log);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("moved it to"), std::string::npos) << capture.lines()[0].text;
  EXPECT_EQ(keptAside(bytes), 1);
  EXPECT_TRUE(store.isPersistent()) << "not stuck in memory for this run and every later one";
  store.setInt("muteAll", 0);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(PrefsStore::open(dir_, log).getInt("muteAll", 5), 0);
  EXPECT_EQ(capture.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PrefsForeignHeaderTest,
    ::testing::Values(ForeignHeader{"SchemaFormatFive", 44, std::string("\0\0\0\x05", 4)},
                      ForeignHeader{"SchemaFormatHuge", 44, "-1.4"},
                      ForeignHeader{"WriteVersionThree", 19, "\x03"},
                      // A write format SQLite lacks opens read-only in a folder we may write.
                      ForeignHeader{"WriteFormatThree", 18, "\x03"}),
    [](const ::testing::TestParamInfo<ForeignHeader>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace asedio
