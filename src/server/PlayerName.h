// Display names as players give them: checked, normalised, and folded for the case-blind comparison.
#pragma once

#include <optional>
#include <string>

namespace asedio {

inline constexpr std::size_t kPlayerNameMaxCodePoints = 24;

struct PlayerNameCheck {
  std::optional<std::string> name;  // normalised: trimmed, inner runs of whitespace as one space
  std::string error;                // what was wrong, when name is empty
};
// Valid UTF-8 only, no control characters, 1–24 code points once normalised.
PlayerNameCheck normalisePlayerName(const std::string& given);

// The name folded for comparing case-blind: ASCII and Latin-1 letters lowercased, the rest as it is.
std::string playerNameKey(const std::string& name);

}  // namespace asedio
