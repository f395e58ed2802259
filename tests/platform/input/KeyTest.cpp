// Key names round-trip, and Back is Escape.
#include "platform/input/Key.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace asedio {
namespace {

// Walks the Key values from 0 to kKeyCount - 1 and checks that keyName and keyFromName undo each
// other, with no empty or repeated names.
TEST(KeyTest, EveryKeyHasADistinctNameThatReadsBack) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    const std::string_view name = keyName(key);
    ASSERT_FALSE(name.empty()) << "key " << i;
    EXPECT_TRUE(seen.insert(std::string(name)).second) << name;
    EXPECT_EQ(keyFromName(name), key) << name;
  }
}

TEST(KeyTest, BackIsEscape) {
  EXPECT_EQ(Key::Back, Key::Escape);
  EXPECT_EQ(keyFromName("Back"), Key::Escape);
  // Two names read as this key but only one is written, so "Back" comes back as "Escape".
  EXPECT_EQ(keyName(Key::Back), "Escape");
}

TEST(KeyTest, UnknownOrMiscasedNamesGiveNothing) {
  EXPECT_EQ(keyFromName(""), std::nullopt);
  EXPECT_EQ(keyFromName("escape"), std::nullopt);
  // Matching is exact, and a name outside the table gives nullopt rather than a default key.
  EXPECT_EQ(keyFromName("Alpha4"), std::nullopt);
}

}  // namespace
}  // namespace asedio
