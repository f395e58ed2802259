// The names the player reads for the weapons: one for every record, Spanish, and the ones the shop's
// buttons carry; the records keep their code names.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/WeaponCatalogue.h"
#include "content/WeaponDisplayNames.h"
#include "content/hud/ShopHud.h"

namespace asedio {
namespace {

// Words of the weapons' English names that would show through a half-done translation.
const std::set<std::string> kEnglishWords = {"GUN",  "GUNB",   "MINIGUN", "RIFLE",   "SHOTGUN", "PISTOL", "HANDGUN",
                                             "MACHINE", "SUBMACHINE", "LASER", "SMG", "CANNON", "DOUBLE", "ROTARY"};
// What kind of weapon it is comes first, as Spanish names them.
const std::set<std::string> kSpanishKinds = {"PISTOLA", "FUSIL", "SUBFUSIL", "ESCOPETA", "AMETRALLADORA"};

std::vector<std::string> displayNameWords(const std::string& name) {
  std::vector<std::string> words;
  std::istringstream in(name);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(WeaponDisplayNames, EveryRecordHasASpanishNameOfItsKind) {
  for (const std::string& record : weaponNames()) {
    const std::string shown = weaponDisplayName(record);
    EXPECT_NE(shown, record) << record << " has no name of its own to show";
    const std::vector<std::string> words = displayNameWords(shown);
    ASSERT_FALSE(words.empty()) << record;
    EXPECT_TRUE(kSpanishKinds.count(words.front())) << shown << ": the kind of weapon comes first";
    for (const std::string& w : words) EXPECT_FALSE(kEnglishWords.count(w)) << shown << ": \"" << w << "\" is English";
  }
}

TEST(WeaponDisplayNames, NoTwoWeaponsShareAName) {
  std::set<std::string> seen;
  for (const std::string& record : weaponNames()) EXPECT_TRUE(seen.insert(weaponDisplayName(record)).second) << record;
}

TEST(WeaponDisplayNames, ShopButtonsCarryThemAndAnUnknownRecordShowsItsOwnName) {
  for (const ShopItem& item : kShopItems) {
    if (!item.registro) continue;
    EXPECT_EQ(std::string(item.rotulo), weaponDisplayName(item.registro)) << item.nombre;
  }
  EXPECT_EQ(weaponDisplayName("Bazooka"), "Bazooka");
}

}  // namespace
}  // namespace asedio
