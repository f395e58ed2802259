// Preferences store: typed round trips through prefs.db, unreadable files moved aside, saves that fail
// or die half-way, and data folders that cannot be written.
#include "platform/prefs/PrefsStore.h"
#include "support/DataFileProbe.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/CommitHook.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

using test::CommitHook;

namespace fs = std::filesystem;
using test::rawSql;
using test::readBytes;

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are out before the caller opens the file again. It creates the file but
// not its folder, so the folder must exist first.
void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  // Used by the table-driven cases below as well.
 public:
  fs::path dataDir() const { return root_ / "data"; }
  fs::path dbFile() const { return dataDir() / "prefs.db"; }

  // What a second run of the game would see, with its own log.
  PrefsStore reopen() { return PrefsStore::open(dataDir(), quietLog_); }

  // A healthy prefs.db holding a = 1 (int), b = 0.5 (float), c = "x" (string).
  void saveHealthyDatabase() {
    PrefsStore store = reopen();
    store.setInt("a", 1);
    store.setFloat("b", 0.5f);
    store.setString("c", "x");
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but
    // still runs its next lines.
    ASSERT_TRUE(store.save());
  }

  // A prefs.db spanning a few dozen pages, so damage can land in the middle of it.
  void saveLargeDatabase() {
    PrefsStore store = reopen();
    // 200 values of 300 bytes make 60,000 bytes. The cases that halve the file or write into its
    // second 4096-byte page need it to be that long.
    for (int i = 0; i < 200; ++i) store.setString("k" + std::to_string(i), std::string(300, 'v'));
    ASSERT_TRUE(store.save());
  }

 protected:
  std::vector<fs::path> asideFiles() const { return test::asideFiles(dataDir(), "prefs.db"); }

  // The order of these members matters, since they are built from top to bottom: root_ takes its
  // path from scratch_, and capture_ attaches to log_. quietLog_ has no capture, so whatever a
  // reopened store logs never counts in the line checks on capture_.
  test::TempDataFolder scratch_{"prefs"};
  fs::path root_ = scratch_.path();
  Log log_;
  LogCapture capture_{log_};
  Log quietLog_;
};

TEST_F(PrefsStoreTest, ValuesAndTheirTypesSurviveASaveAndAReopen) {
  // The length is given because a plain literal would end at the NUL. In UTF-8, ñ takes 2 bytes,
  // the NUL 1 and "tail" 4, which makes 7.
  const std::string awkward("ñ\0tail", 7);  // UTF-8 and an embedded NUL
  {
    // The inner block ends this store before the file is opened again, so the values below can
    // only come from prefs.db.
    PrefsStore store = PrefsStore::open(dataDir(), log_);
    store.setInt("invertAxis", 0);
    store.setInt("low", std::numeric_limits<int>::min());
    store.setInt("high", std::numeric_limits<int>::max());
    store.setFloat("Volumen Music", -11.f);
    store.setString("name", awkward);
    store.setString("empty", "");
    store.setString(awkward, "key with a NUL");
    ASSERT_TRUE(store.save());
  }
  PrefsStore again = reopen();
  // The fallback 7 differs from the stored 0. A key lost on the way would show up as 7 instead of
  // passing as a zero.
  EXPECT_EQ(again.getInt("invertAxis", 7), 0);
  EXPECT_EQ(again.getInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(again.getInt("high"), std::numeric_limits<int>::max());
  EXPECT_EQ(again.getFloat("Volumen Music"), -11.f);
  EXPECT_EQ(again.getString("name"), awkward);
  EXPECT_TRUE(again.hasKey("empty"));
  // An empty string is a stored value and not an absent key, so the fallback must not be used.
  EXPECT_EQ(again.getString("empty", "fallback"), "");
  EXPECT_EQ(again.getString(awkward), "key with a NUL");

  // Each value answers only to its own type.
  EXPECT_EQ(again.getFloat("invertAxis", 3.f), 3.f);
  EXPECT_EQ(again.getString("invertAxis", "none"), "none");
  EXPECT_EQ(again.getInt("Volumen Music", 9), 9);
  EXPECT_EQ(again.getInt("name", 9), 9);
  // This covers the store that was opened with log_. The reopened one writes to quietLog_.
  EXPECT_TRUE(capture_.lines().empty());
}

TEST_F(PrefsStoreTest, AbsentKeysGiveTheFallback) {
  PrefsStore store = PrefsStore::open(dataDir(), log_);
  EXPECT_FALSE(store.hasKey("Sensivility"));
  EXPECT_EQ(store.getFloat("Sensivility", 10.f), 10.f);
  EXPECT_EQ(store.getInt("TypeControl", 1), 1);
  EXPECT_EQ(store.getInt("TypeControl"), 0);
  EXPECT_EQ(store.getString("nick", "anon"), "anon");
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesValueAndType) {
  PrefsStore store(log_);
  store.setInt("k", 4);
  store.setFloat("k", 2.5f);
  // A key has one value and one type at a time. The fallback -1 shows that the earlier 4 is no
  // longer reachable as an int.
  EXPECT_EQ(store.getInt("k", -1), -1);
  EXPECT_EQ(store.getFloat("k"), 2.5f);
}

TEST_F(PrefsStoreTest, DeletedKeysStayDeletedAfterASave) {
  {
    PrefsStore store = PrefsStore::open(dataDir(), log_);
    store.setInt("keep", 1);
    store.setInt("drop", 2);
    // Saving here puts "drop" in the file, so the later delete has to remove a stored row and not
    // just cancel a pending change.
    ASSERT_TRUE(store.save());
    store.deleteKey("drop");
    // Deleting a key that was never set is allowed, and the save after it must still succeed.
    store.deleteKey("never-set");
    EXPECT_FALSE(store.hasKey("drop"));
    ASSERT_TRUE(store.save());
  }
  {
    PrefsStore store = reopen();
    EXPECT_FALSE(store.hasKey("drop"));
    EXPECT_EQ(store.getInt("keep"), 1);
    // In this store "keep" was loaded from the file and not set here, so deleteAll() must cover
    // loaded keys too.
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("keep"));
    ASSERT_TRUE(store.save());
  }
  EXPECT_FALSE(reopen().hasKey("keep"));
}

TEST_F(PrefsStoreTest, FloatsReadBackBitExact) {
  // These are values that a detour through decimal text or a careless conversion could change: the
  // sign of zero, the smallest denormal, both infinities and the direct neighbour of 1. 16777217
  // is 2^24 + 1, which a float cannot hold, so the list itself already contains 16777216. NaN is
  // absent because setFloat() refuses it.
  const std::vector<float> floats = {
      0.1f, -0.f, 1.f / 3.f, std::nextafter(1.f, 2.f), std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), -80.f, 16777217.f};
  {
    PrefsStore store = PrefsStore::open(dataDir(), log_);
    for (std::size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
    ASSERT_TRUE(store.save());
  }
  PrefsStore again = reopen();
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const std::string key = "f" + std::to_string(i);
    ASSERT_TRUE(again.hasKey(key)) << key;
    // Comparing bits is stricter than ==, which takes -0 and 0 as equal. The fallback 12345 is not
    // in the list, so it cannot pass for a stored value.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.getFloat(key, 12345.f)), std::bit_cast<std::uint32_t>(floats[i]))
        << key << " was " << floats[i];
  }
}

TEST_F(PrefsStoreTest, OnlyARealChangeReachesTheFile) {
  {
    PrefsStore store = PrefsStore::open(dataDir(), log_);
    store.setFloat("Volumen Sound", 0.f);
    store.setInt("muteAll", 1);
    ASSERT_TRUE(store.save());
  }
  PrefsStore store = reopen();
  // The bytes are read after the reopen, so anything that opening itself might write is already in
  // them and only the save is measured.
  const std::string saved = readBytes(dbFile());
  store.setFloat("Volumen Sound", 0.f);  // what the settings write back on every save
  store.setInt("muteAll", 1);
  ASSERT_TRUE(store.save());
  // The comparison sits inside EXPECT_TRUE so that a failure prints the message and not two whole
  // binary files.
  EXPECT_TRUE(readBytes(dbFile()) == saved) << "a save with nothing changed wrote to the file";

  store.setFloat("Volumen Sound", -0.f);  // equal to 0, yet another value to save
  ASSERT_TRUE(store.save());
  // -0.f == 0.f is true, so only the bits can tell whether the new value replaced the old one. A
  // change check based on == would have skipped this save.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(reopen().getFloat("Volumen Sound", 1.f)), std::bit_cast<std::uint32_t>(-0.f));
}

TEST_F(PrefsStoreTest, NaNIsRefusedAndTheOldValueKept) {
  PrefsStore store(log_);
  store.setFloat("Sensivility", 4.f);
  store.setFloat("Sensivility", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store.getFloat("Sensivility"), 4.f);
  // ASSERT and not EXPECT, because the next lines index the first entry and must not run on an
  // empty list.
  ASSERT_EQ(capture_.lines().size(), 1u);
  EXPECT_EQ(capture_.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(capture_.lines()[0].text.find("Sensivility"), std::string::npos);
}

TEST_F(PrefsStoreTest, MissingDataFolderIsCreatedAndAnEmptyFileIsANewDatabase) {
  // None of these three levels exists yet, so open() has to create the whole chain and not just
  // the last folder.
  const fs::path nested = root_ / "a" / "b" / "asedio";
  PrefsStore store = PrefsStore::open(nested, log_);
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(fs::is_regular_file(nested / "prefs.db"));
  EXPECT_TRUE(store.isPersistent());
  EXPECT_EQ(store.databasePath(), nested / "prefs.db");

  fs::create_directories(dataDir());
  // SQLite treats a file of zero bytes as a new, empty database. It must therefore not be taken
  // for damage: no warning and nothing moved aside.
  writeBytes(dbFile(), "");
  PrefsStore fromEmpty = PrefsStore::open(dataDir(), log_);
  fromEmpty.setInt("Privacidad", 1);
  EXPECT_TRUE(fromEmpty.save());
  EXPECT_EQ(reopen().getInt("Privacidad"), 1);
  EXPECT_TRUE(capture_.lines().empty());
  EXPECT_TRUE(asideFiles().empty());
}

// ---------------------------------------------------------------------------------------------------------
// Unreadable prefs.db: moved aside byte for byte, one warning, and the store starts empty and saves.

struct UnreadableCase {
  const char* name;
  // Receives the fixture as well as the path, so that a case can first save a real database and
  // then damage it. It runs when the data folder exists but prefs.db does not.
  std::function<void(PrefsStoreTest&, const fs::path&)> spoil;
  const char* logged;  // part of what the warning should say was wrong
};
// GoogleTest finds this overload through the argument's namespace and prints the case name.
// Without it, a failure would show the struct as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class PrefsUnreadableTest : public PrefsStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PrefsUnreadableTest, IsMovedAsideAndReplacedByAnEmptyStore) {
  // Neither SQLite nor an output stream creates missing folders, so this has to come before spoil.
  fs::create_directories(dataDir());
  GetParam().spoil(*this, dbFile());
  // Must be read before open(), which moves the file away and puts another in its place.
  const std::string original = readBytes(dbFile());

  PrefsStore store = PrefsStore::open(dataDir(), log_);

  ASSERT_EQ(capture_.lines().size(), 1u);
  const LogLine& line = capture_.lines()[0];
  EXPECT_EQ(line.level, LogLevel::Warning);
  EXPECT_NE(line.text.find(dbFile().string()), std::string::npos) << line.text;
  EXPECT_NE(line.text.find(GetParam().logged), std::string::npos) << line.text;
  // The warning has to stay on a single line, whatever text describes the problem.
  EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;

  const std::vector<fs::path> aside = asideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(line.text.find(aside[0].string()), std::string::npos) << line.text;
  EXPECT_TRUE(readBytes(aside[0]) == original) << "the moved file must keep every byte";

  EXPECT_TRUE(store.isPersistent());
  // The cases built on a saved healthy store, or on the damaged freelist, held "a" in a row. Its
  // absence shows that nothing is carried over from the moved file.
  EXPECT_FALSE(store.hasKey("a"));
  store.setInt("after", 3);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(reopen().getInt("after"), 3);
  // Still the one line from opening: saving into the replacement file adds no further warning.
  EXPECT_EQ(capture_.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsUnreadableTest,
    ::testing::Values(
        UnreadableCase{"RandomBytes",
                       [](PrefsStoreTest&, const fs::path& file) {
                         // The fixed seed gives the same bytes on each run, so a failure can be
                         // repeated.
                         std::mt19937 random(7);
                         std::string bytes(4096, '\0');
                         for (char& c : bytes) c = static_cast<char>(random());
                         writeBytes(file, bytes);
                       },
                       "not a database"},
        UnreadableCase{"SqliteFileOfAnotherProgram",
                       [](PrefsStoreTest&, const fs::path& file) {
                         // A valid SQLite file whose user_version is still the default 0. It is
                         // refused for lacking our schema, not for being damaged.
                         rawSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
                       },
                       "no preferences schema"},
        UnreadableCase{"PrefsTableWithOtherColumns",
                       [](PrefsStoreTest&, const fs::path& file) {
                         // With user_version set to 1 the version alone gives no reason to refuse
                         // the file, so the table's columns have to be checked as well.
                         rawSql(file, "CREATE TABLE prefs(k TEXT, v TEXT); PRAGMA user_version = 1");
                       },
                       "columns"},
        UnreadableCase{"NewerSchemaVersion",
                       [](PrefsStoreTest& t, const fs::path& file) {
                         t.saveHealthyDatabase();
                         // The rows stay intact and readable. The version number alone must be
                         // enough to have the file moved aside.
                         rawSql(file, "PRAGMA user_version = 2");
                       },
                       "schema version 2"},
        UnreadableCase{"Truncated",
                       [](PrefsStoreTest& t, const fs::path& file) {
                         t.saveLargeDatabase();
                         // The start of the file survives, so it still looks like a SQLite
                         // database. Only the pages in the second half are gone.
                         fs::resize_file(file, fs::file_size(file) / 2);
                       },
                       "prefs.db"},
        UnreadableCase{"PageOverwritten",
                       [](PrefsStoreTest& t, const fs::path& file) {
                         t.saveLargeDatabase();
                         std::string bytes = readBytes(file);
                         // With 4096-byte pages the second page starts at offset 4096, and this
                         // overwrites the 56 bytes from 4104 to 4159. The first page, with the
                         // file header, is untouched. The index stays within the string only
                         // because the large database was saved first.
                         for (std::size_t i = 4096 + 8; i < 4096 + 64; ++i) bytes[i] = '\x5a';  // the second page's header
                         writeBytes(file, bytes);
                       },
                       "prefs.db"},
        UnreadableCase{"FreelistDamaged",  // every row still reads; only the integrity check sees it
                       [](PrefsStoreTest& t, const fs::path& file) {
                         t.saveLargeDatabase();
                         {
                           PrefsStore store = t.reopen();
                           // Dropping all 200 values frees the pages they filled, and SQLite keeps
                           // such pages on its freelist. The one key set next is then the only
                           // data left in use.
                           store.deleteAll();
                           store.setInt("a", 1);
                           ASSERT_TRUE(store.save());
                         }
                         std::string bytes = readBytes(file);
                         // Bytes 32 to 35 of a SQLite header hold the number of the first freelist
                         // page, highest byte first. The new value is 0x7fffffff, or page
                         // 2147483647. Reading rows never follows that number, so a plain query
                         // would not notice.
                         bytes.replace(32, 4, "\x7f\xff\xff\xff");  // first freelist page, far past the end
                         writeBytes(file, bytes);
                       },
                       "integrity check failed"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
  fs::create_directories(dataDir());
  writeBytes(dbFile(), std::string(2048, 'A'));
  { PrefsStore first = PrefsStore::open(dataDir(), log_); }
  // The first opening has put a new database in place of the 'A' file. This overwrites it, so the
  // second opening finds damage again.
  writeBytes(dbFile(), std::string(2048, 'B'));
  { PrefsStore second = PrefsStore::open(dataDir(), log_); }

  const std::vector<fs::path> aside = asideFiles();
  ASSERT_EQ(aside.size(), 2u);
  // The two openings follow closely on each other, and each copy must still get its own name.
  // Different contents show that both the 'A' and the 'B' file survived.
  EXPECT_NE(readBytes(aside[0]), readBytes(aside[1]));
  EXPECT_EQ(capture_.lines().size(), 2u);
}

// ---------------------------------------------------------------------------------------------------------
// Saves that do not finish leave the last finished save in the file.

TEST_F(PrefsStoreTest, ASaveFailingPartWayKeepsTheEarlierSave) {
  bool diskGivesOut = false;
  // The lambda captures the flag by reference, so changing it later switches the fault on and off
  // without touching the store. While it is false, commits go through.
  CommitHook hook("prefs.db", [&] { return diskGivesOut; });
  PrefsStore store = PrefsStore::open(dataDir(), log_);
  store.setInt("a", 1);
  store.setFloat("b", 2.5f);
  store.setString("c", "first");
  ASSERT_TRUE(store.save());

  // Every change is written inside the transaction before the commit is refused.
  diskGivesOut = true;
  // The pending changes cover the three kinds a save can hold: an existing key updated, one
  // deleted and new ones added. All of them must be undone together in the file.
  store.setInt("a", 10);
  store.deleteKey("c");
  store.setInt("m", 5);
  store.setString("z", "second");
  EXPECT_FALSE(store.save());
  // The second attempt must fail in the same way and stay silent, which the single captured line
  // below confirms.
  EXPECT_FALSE(store.save());
  ASSERT_EQ(capture_.lines().size(), 1u) << "a run of failing saves warns once";
  EXPECT_NE(capture_.lines()[0].text.find("cannot commit"), std::string::npos) << capture_.lines()[0].text;

  {
    PrefsStore onDisk = reopen();
    EXPECT_EQ(onDisk.getInt("a"), 1);
    EXPECT_EQ(onDisk.getFloat("b"), 2.5f);
    EXPECT_EQ(onDisk.getString("c"), "first");
    EXPECT_FALSE(onDisk.hasKey("m"));
    EXPECT_FALSE(onDisk.hasKey("z"));
  }

  // Nothing was lost from memory and the transaction was closed: once the fault is gone, a save writes
  // every change the failed ones could not, though none was made again since.
  EXPECT_EQ(store.getInt("a"), 10);
  diskGivesOut = false;
  ASSERT_TRUE(store.save());
  PrefsStore onDisk = reopen();
  EXPECT_EQ(onDisk.getInt("a"), 10);
  EXPECT_FALSE(onDisk.hasKey("c"));
  EXPECT_EQ(onDisk.getInt("m"), 5);
  EXPECT_EQ(onDisk.getString("z"), "second");
}

// Differs from the 0 the child returns when save() comes back, so the parent can tell which of the
// two happened.
constexpr int kDiedMidSave = 42;

TEST_F(PrefsStoreTest, AProcessDyingMidSaveLosesNothingSavedBefore) {
  {
    PrefsStore store = PrefsStore::open(dataDir(), log_);
    store.setInt("a", 1);
    store.setString("c", "first");
    ASSERT_TRUE(store.save());
  }
  const std::string before = readBytes(dbFile());

  // The store above is already gone at this point. A SQLite connection must not be carried across
  // a fork, so the child opens its own.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Ends the process on the spot when the save's commit begins: every row is written, none committed.
    CommitHook die("prefs.db", []() -> bool { _exit(kDiedMidSave); });
    Log childLog;
    PrefsStore store = PrefsStore::open(dataDir(), childLog);
    store.setInt("a", 2);
    // About 5 MB, more than SQLite's 2 MB page cache, so changed pages reach prefs.db before the commit.
    for (int i = 0; i < 640; ++i) store.setString("bulk" + std::to_string(i), std::string(8192, 'b'));
    store.setInt("zz", 1);
    store.save();
    // Reached only if the hook never fired. It also keeps the child from returning into the test
    // runner and running the remaining tests a second time.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // WEXITSTATUS means something only for a process that exited by itself, so this check has to
  // come first.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kDiedMidSave) << "the child should have died inside save()";
  ASSERT_TRUE(fs::exists(dataDir() / "prefs.db-journal")) << "the save should have been cut off mid-transaction";
  // Without changed pages in the file there would be nothing to undo, and the checks below would
  // pass without testing recovery.
  ASSERT_NE(readBytes(dbFile()), before) << "the half-done save should have reached the file";

  // On this opening SQLite finds the journal left behind and uses it to restore the pages as they
  // were. "a" goes from the half-written 2 back to 1, and the journal is removed.
  PrefsStore onDisk = reopen();
  EXPECT_EQ(onDisk.getInt("a"), 1);
  EXPECT_EQ(onDisk.getString("c"), "first");
  EXPECT_FALSE(onDisk.hasKey("bulk0"));
  EXPECT_FALSE(onDisk.hasKey("zz"));
  EXPECT_FALSE(fs::exists(dataDir() / "prefs.db-journal"));
  // An interrupted save is not corruption: the file is repaired in place and not moved aside.
  EXPECT_TRUE(asideFiles().empty());
  EXPECT_TRUE(capture_.lines().empty());
}

// ---------------------------------------------------------------------------------------------------------
// A data folder we cannot use: the store works in memory, says so once, and save() reports false.

struct UnusableFolderCase {
  const char* name;
  std::function<fs::path(const fs::path& root)> prepare;  // returns the data folder to open
};
void PrintTo(const UnusableFolderCase& c, std::ostream* out) { *out << c.name; }

class PrefsUnusableFolderTest : public PrefsStoreTest, public ::testing::WithParamInterface<UnusableFolderCase> {};

TEST_P(PrefsUnusableFolderTest, KeepsWorkingInMemory) {
  const fs::path folder = GetParam().prepare(root_);
  PrefsStore store = PrefsStore::open(folder, log_);
  ASSERT_EQ(capture_.lines().size(), 1u);
  EXPECT_EQ(capture_.lines()[0].level, LogLevel::Warning);
  // The warning names the folder that was passed in, so the user can tell which location failed.
  EXPECT_NE(capture_.lines()[0].text.find(folder.string()), std::string::npos) << capture_.lines()[0].text;
  EXPECT_FALSE(store.isPersistent());

  store.setInt("muteAll", 1);
  EXPECT_EQ(store.getInt("muteAll"), 1);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.save());
  EXPECT_EQ(capture_.lines().size(), 1u) << "the warning comes once, not on every save";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PrefsUnusableFolderTest,
    ::testing::Values(UnusableFolderCase{"UnderARegularFile",
                                         [](const fs::path& root) {
                                           // No folder can be created below a regular file. Unlike
                                           // removed write permission, this also fails for a
                                           // privileged user.
                                           writeBytes(root / "plain-file", "not a folder");
                                           return root / "plain-file" / "asedio";
                                         }},
                      UnusableFolderCase{"PrefsDbIsAFolder",
                                         [](const fs::path& root) {
                                           // Here the data folder itself is usable, but SQLite
                                           // cannot open a directory as its database file.
                                           fs::create_directories(root / "data" / "prefs.db");
                                           return root / "data";
                                         }}),
    [](const ::testing::TestParamInfo<UnusableFolderCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, AStoreWithoutAFolderNeverSaves) {
  PrefsStore store(log_);
  store.setString("k", "v");
  EXPECT_EQ(store.getString("k"), "v");
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.isPersistent());
  // No folder was asked for, so nothing went wrong and no warning is due. An unusable folder gives
  // the same false from save() but does warn once.
  EXPECT_TRUE(capture_.lines().empty());
}

}  // namespace
}  // namespace asedio
