// The headless run's report: one JSON object or a few text lines, with no wall-clock figures, so
// the same seed and flags give the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/ReportFigures.h"

namespace asedio {

// What the bot saw of its own play, when it played: where its shots landed and its errands.
struct BotFigures {
  int headShots = 0;
  int bodyShots = 0;
  int misses = 0;
  int shopVisits = 0;
  int blackMarketVisits = 0;
  int coinsWalkedTo = 0;
};

struct MatchReport {
  std::string map;  // empty when no map was played
  std::uint64_t seed = 0;
  std::string difficulty = "normal";  // "facil", "normal" or "dificil"
  int waves = 0;
  int kills = 0;
  int money = 0;
  int score = 0;
  int total = 0;
  double gameSeconds = 0.0;
  std::int64_t frames = 0;
  // "player_died", "time_limit" (the game seconds asked for have passed), "stopped" (a stop signal) or
  // "stalled" (the match stood paused, game time still, for kHeadlessStillFrames frames) or "quit" (an
  // input script's quit line)
  std::string end = "time_limit";
  bool playerInside = true;  // the player stood in the house's rooms when the run ended
  std::optional<BotFigures> bot;  // in the report only when the bot played
  std::string error;  // set when the match could not start (nothing was played); not in the report
  MatchFigures figures;
};

std::string reportJson(const MatchReport& report);
std::string reportText(const MatchReport& report);

}  // namespace asedio
