// Two copies of the game on one data folder: a save writes only what its own copy changed, so what the
// other copy committed meanwhile stays.
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "support/TempDataFolder.h"

namespace asedio::test {
namespace {

class PrefsTwoCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrefsStore first = open();
    first.setInt("Privacidad", 0);
    first.setInt("muteAll", 0);
    first.setFloat("Sensivility", 10.f);
    first.setInt("ArmaEspecialUno", 0);
    ASSERT_TRUE(first.save());
  }
  PrefsStore open() { return PrefsStore::open(dir_.path(), log_); }

  TempDataFolder dir_{"prefs-two"};
  Log log_;
};

TEST_F(PrefsTwoCopiesTest, EachKeepsTheOthersCommittedValues) {
  PrefsStore menu = open();
  PrefsStore other = open();
  other.setInt("Privacidad", 1);
  other.setInt("ArmaEspecialUno", 1);
  ASSERT_TRUE(other.save());

  // The settings screen writes every setting back, most of them as they were loaded.
  menu.setInt("Privacidad", 0);
  menu.setInt("muteAll", 1);
  menu.setFloat("Sensivility", 10.f);
  menu.setInt("ArmaEspecialUno", 0);
  ASSERT_TRUE(menu.save());

  PrefsStore after = open();
  EXPECT_EQ(after.getInt("Privacidad"), 1) << "consent given by the other copy was lost";
  EXPECT_EQ(after.getInt("ArmaEspecialUno"), 1);
  EXPECT_EQ(after.getInt("muteAll"), 1);
  EXPECT_EQ(after.getFloat("Sensivility"), 10.f);
}

TEST_F(PrefsTwoCopiesTest, AChangeAndItsUndoBeforeASaveAreNoChange) {
  PrefsStore menu = open();
  PrefsStore other = open();
  other.setInt("muteAll", 1);
  ASSERT_TRUE(other.save());
  // Changed and changed back: the value is what this copy read, so the other copy's stays.
  menu.setInt("muteAll", 1);
  menu.setInt("muteAll", 0);
  ASSERT_TRUE(menu.save());
  EXPECT_EQ(open().getInt("muteAll", -1), 1);
}

// A folder that has never held these settings: each copy reads them as their defaults and writes every
// one of them back, only one changed. Whichever saves first, both changes stay.
TEST_F(PrefsTwoCopiesTest, KeysTheFileNeverHeldKeepEachCopysChange) {
  for (const bool menuFirst : {true, false}) {
    SCOPED_TRACE(menuFirst ? "the menu saves first" : "the other copy saves first");
    PrefsStore menu = open();
    PrefsStore other = open();
    for (PrefsStore* copy : {&menu, &other}) {
      EXPECT_EQ(copy->getFloat("Volumen Sound", 0.f), 0.f);
      EXPECT_EQ(copy->getFloat("Volumen Music", -11.f), -11.f);
      EXPECT_EQ(copy->getString("nick", "Ana"), "Ana");
    }
    menu.setFloat("Volumen Sound", -5.f);
    menu.setFloat("Volumen Music", -11.f);
    menu.setString("nick", "Ana");
    other.setFloat("Volumen Sound", 0.f);
    other.setFloat("Volumen Music", -20.f);
    other.setString("nick", "Ana");
    other.setInt("neverRead", 3);  // set without a read: a change like any other
    ASSERT_TRUE((menuFirst ? menu : other).save());
    ASSERT_TRUE((menuFirst ? other : menu).save());

    PrefsStore after = open();
    EXPECT_EQ(after.getFloat("Volumen Sound"), -5.f);
    EXPECT_EQ(after.getFloat("Volumen Music"), -20.f);
    EXPECT_FALSE(after.hasKey("nick")) << "a default neither copy changed is no change";
    EXPECT_EQ(after.getInt("neverRead"), 3);
    after.deleteKey("Volumen Sound");
    after.deleteKey("Volumen Music");
    after.deleteKey("neverRead");
    ASSERT_TRUE(after.save());
  }
}

TEST_F(PrefsTwoCopiesTest, DeletingRemovesOnlyTheKeysThisCopyHeld) {
  PrefsStore menu = open();
  PrefsStore other = open();
  other.setString("nick", "Ana");
  other.setInt("muteAll", 1);
  ASSERT_TRUE(other.save());

  menu.deleteKey("Sensivility");
  ASSERT_TRUE(menu.save());
  {
    PrefsStore after = open();
    EXPECT_FALSE(after.hasKey("Sensivility"));
    EXPECT_EQ(after.getInt("muteAll"), 1);
    EXPECT_EQ(after.getString("nick"), "Ana");
  }

  menu.deleteAll();
  ASSERT_TRUE(menu.save());
  PrefsStore after = open();
  EXPECT_FALSE(after.hasKey("Privacidad"));
  EXPECT_FALSE(after.hasKey("muteAll")) << "a key this copy held, though the other copy wrote it last";
  EXPECT_EQ(after.getString("nick"), "Ana") << "a key this copy never saw is not its to delete";
}

TEST_F(PrefsTwoCopiesTest, ASavedChangeIsNotWrittenAgainOverANewerOne) {
  PrefsStore menu = open();
  PrefsStore other = open();
  menu.setInt("muteAll", 1);
  ASSERT_TRUE(menu.save());
  other.setInt("muteAll", 2);
  other.setInt("TypeControl", 2);
  ASSERT_TRUE(other.save());
  menu.setFloat("Sensivility", 4.f);
  ASSERT_TRUE(menu.save());

  PrefsStore after = open();
  EXPECT_EQ(after.getInt("muteAll", -1), 2);
  EXPECT_EQ(after.getInt("TypeControl"), 2);
  EXPECT_EQ(after.getFloat("Sensivility"), 4.f);
}

}  // namespace
}  // namespace asedio::test
