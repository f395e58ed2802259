// Looking up the name a weapon is shown by.
#include "content/WeaponDisplayNames.h"

namespace asedio {

std::string weaponDisplayName(std::string_view record) {
  for (const WeaponDisplayName& row : kWeaponDisplayNames) {
    if (record == row.record) return row.shown;
  }
  return std::string(record);
}

}  // namespace asedio
