// The bot's three levels of play.
#include "bot/BotSkill.h"

namespace asedio {

// Matches the name exactly, case included. "regular" is the struct's defaults; the other two fill
// the fields by position, so reordering BotSkill shifts their values.
std::optional<BotSkill> BotSkill::named(const std::string& name) {
  if (name == "regular") return BotSkill{};
  if (name == "expert") return BotSkill{7, 0.f, 0.8f, 9.f, 0.9f, 0.8f, 0.f, 4.5f, 0.8f, 14.f, 0.7f, true, true, 60.f};
  if (name == "novice") return BotSkill{30, 0.25f, 3.5f, 3.f, 0.2f, 2.5f, 1000.f, 1.5f, 0.f, 6.f, 0.3f, true, false, 8.f};
  return std::nullopt;
}

}  // namespace asedio
