// The bot's three levels of play.
#include "bot/BotSkill.h"

namespace asedio {

std::optional<BotSkill> BotSkill::named(const std::string& name) {
  if (name == "regular") return BotSkill{};
  if (name == "expert") return BotSkill{6, 0.05f, 9.f, true, true, 60.f};
  if (name == "novice") return BotSkill{20, 0.12f, 5.f, true, true, 10.f};
  return std::nullopt;
}

}  // namespace asedio
