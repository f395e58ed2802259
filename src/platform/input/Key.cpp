// Key names, kept in enum order so a key's value indexes its name.
#include "platform/input/Key.h"

#include <iterator>
#include <cassert>

namespace asedio {

namespace {

// Converts between keys and text in both directions: keyName indexes this table directly, while
// keyFromName scans it and returns the matching position as the key, so one misplaced row breaks
// both.
constexpr std::string_view kNames[] = {
    "Escape", "P",      "Space",  "W",      "A",  "S",    "D",    "LeftShift", "LeftControl",
    "C",      "E",      "F",      "Q",      "R",  "Tab",  "Alpha1", "Alpha2",  "Alpha3",
    "F3",     "F11",    "Return", "Up",     "Down", "Left", "Right",
};
static_assert(std::size(kNames) == kKeyCount, "every Key needs its name, in enum order");

}  // namespace

std::string_view keyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  assert(index < kKeyCount && "key value outside the Key enum");
  return kNames[index];
}

std::optional<Key> keyFromName(std::string_view name) {
  // Back shares Escape's value and has no row in the table, so without this line the scan would
  // find nothing for it.
  if (name == "Back") return Key::Back;
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace asedio
