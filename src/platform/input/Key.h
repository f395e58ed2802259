// The keyboard keys the game asks about, and their names for bot scripts and log lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace asedio {

// Enough keys for a keyboard first-person shooter and the debug toggles. Android's back button reaches
// us as Escape, so menus that "go back" listen for `Key::Back`, which is Escape under another name.
enum class Key {
  Escape,
  P,
  Space,
  W,
  A,
  S,
  D,
  LeftShift,
  LeftControl,
  C,
  E,
  F,
  Q,
  R,
  Tab,
  Alpha1,
  Alpha2,
  Alpha3,
  F3,
  F11,
  Return,
  Up,
  Down,
  Left,
  Right,  // stays the last real key: kKeyCount counts up to it
  Back = Escape,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Right) + 1;

// The key's own name as written in the enum ("Escape", "Alpha1", "LeftShift"); Back reads "Escape".
std::string_view keyName(Key key);

// The key with that exact name, or nothing. "Back" is accepted and gives Escape.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace asedio
