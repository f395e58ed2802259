// What the player reads for each weapon: its Spanish name on the shop's buttons and the black
// market's prize, while the records keep the code names the rules, the bot and the report go by.
#pragma once

#include <string>
#include <string_view>

namespace asedio {

namespace weapon_display {
inline constexpr const char* kColt = "PISTOLA COLT";
inline constexpr const char* kGarand = "FUSIL GARAND";
inline constexpr const char* kSten = "SUBFUSIL STEN";
inline constexpr const char* kThonpson = "SUBFUSIL THOMPSON";
inline constexpr const char* kBrowning = "FUSIL BROWNING";
inline constexpr const char* kGun = "PISTOLA M18";
inline constexpr const char* kGunB = "ESCOPETA DOBLE";
inline constexpr const char* kMiniGun = "AMETRALLADORA ROTATIVA";
inline constexpr const char* kLaser = "FUSIL LÁSER";
}  // namespace weapon_display

struct WeaponDisplayName {
  const char* record;  // the weapon record's name
  const char* shown;
};

// One row for each of the catalogue's nine records.
inline constexpr WeaponDisplayName kWeaponDisplayNames[] = {
    {"Colt", weapon_display::kColt},         {"Garand", weapon_display::kGarand},
    {"Sten", weapon_display::kSten},         {"Thonpson", weapon_display::kThonpson},
    {"Browning", weapon_display::kBrowning}, {"Gun", weapon_display::kGun},
    {"GunB", weapon_display::kGunB},         {"MiniGun", weapon_display::kMiniGun},
    {"Laser", weapon_display::kLaser},
};

// The name the player reads for the record named `record`; the record's own name for one the table
// lacks, so a new weapon shows something until it is given its Spanish name.
std::string weaponDisplayName(std::string_view record);

}  // namespace asedio
