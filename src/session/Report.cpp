// Rendering the headless report as JSON or text.
#include "session/Report.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace asedio {

namespace {
// Game seconds to the millisecond: enough to read, and free of float noise from the sums.
double roundedSeconds(double s) { return std::round(s * 1000.0) / 1000.0; }
}  // namespace

// Builds the report as one line of JSON closed by a newline. The ordered type keeps the keys in
// the order they are set here, where the library's plain one would sort them by name.
std::string reportJson(const MatchReport& r) {
  nlohmann::ordered_json j;
  // A run without a map gives null rather than an empty string, so a reader can tell the two
  // apart.
  j["map"] = r.map.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.map);
  j["seed"] = r.seed;
  j["difficulty"] = r.difficulty;
  j["waves"] = r.waves;
  j["kills"] = r.kills;
  j["money"] = r.money;
  j["score"] = r.score;
  j["total"] = r.total;
  j["game_seconds"] = roundedSeconds(r.gameSeconds);
  j["frames"] = r.frames;
  j["end"] = r.end;
  addFiguresJson(j, r.figures);
  j["player_inside"] = r.playerInside;
  // Without a bot the key is left out altogether, not written as null.
  if (r.bot) {
    j["bot"] = {{"head_shots", r.bot->headShots},          {"body_shots", r.bot->bodyShots},
                {"misses", r.bot->misses},                 {"shop_visits", r.bot->shopVisits},
                {"black_market_visits", r.bot->blackMarketVisits}, {"coins_walked_to", r.bot->coinsWalkedTo}};
  }
  return j.dump() + "\n";
}

// Gives the same values as reportJson, one labelled line each, with the labels padded so the
// values line up. A value added to one form has to be added to the other by hand.
std::string reportText(const MatchReport& r) {
  char seconds[64];
  // Three decimals are printed even when they are zeros: 12.34567 gives 12.346 and 12.5 gives
  // 12.500, while the JSON has plain 12.5.
  std::snprintf(seconds, sizeof seconds, "%.3f", roundedSeconds(r.gameSeconds));
  std::string s;
  s += "map:          " + (r.map.empty() ? std::string("none") : r.map) + "\n";
  s += "seed:         " + std::to_string(r.seed) + "\n";
  s += "difficulty:   " + r.difficulty + "\n";
  s += "waves:        " + std::to_string(r.waves) + "\n";
  s += "kills:        " + std::to_string(r.kills) + "\n";
  s += "money:        " + std::to_string(r.money) + "\n";
  s += "score:        " + std::to_string(r.score) + "\n";
  s += "total:        " + std::to_string(r.total) + "\n";
  s += "game seconds: " + std::string(seconds) + "\n";
  s += "frames:       " + std::to_string(r.frames) + "\n";
  s += "end:          " + r.end + "\n";
  s += figuresText(r.figures);
  s += "inside:       " + std::string(r.playerInside ? "yes" : "no") + "\n";
  // The bot's six counts share two lines, and both are missing when a match was played without
  // one.
  if (r.bot) {
    s += "bot shots:    " + std::to_string(r.bot->headShots) + " head, " + std::to_string(r.bot->bodyShots) +
         " body, " + std::to_string(r.bot->misses) + " missed\n";
    s += "bot errands:  " + std::to_string(r.bot->shopVisits) + " shop, " + std::to_string(r.bot->blackMarketVisits) +
         " black market, " + std::to_string(r.bot->coinsWalkedTo) + " coins\n";
  }
  return s;
}

}  // namespace asedio
