// Writing a match's figures into the headless report.
#include "session/ReportFigures.h"

#include <cmath>
#include <cstdio>

namespace asedio {

namespace {

// Keeps three decimals, so 12.34567 s becomes 12.346; a half is rounded away from zero.
double millisecondSeconds(double s) { return std::round(s * 1000.0) / 1000.0; }

// Builds one JSON object with a key for each name, in the map's sorted order. It starts from an
// explicit object because a default-constructed value is null, so an empty map would otherwise be
// written as null instead of {}.
nlohmann::ordered_json counts(const std::map<std::string, int>& m) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [name, n] : m) j[name] = n;
  return j;
}

// "Colt 12, Sten 3", or "none".
std::string countsLine(const std::map<std::string, int>& m) {
  std::string s;
  for (const auto& [name, n] : m) s += (s.empty() ? "" : ", ") + name + " " + std::to_string(n);
  return s.empty() ? "none" : s;
}

// One decimal, so 12.34 gives "12.3". snprintf cuts a text too long for the buffer instead of
// writing past it.
std::string tenthsText(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

}  // namespace

// The result holds vectors and maps of its own, so it is a snapshot: what the match counts
// afterwards does not reach it.
MatchFigures figuresOf(const MatchStats& stats) {
  MatchFigures f;
  f.waves = stats.waves();
  f.killsByWeapon = stats.killsByWeapon();
  f.purchases = stats.purchases();
  f.prizeMoney = stats.prizeMoneyTotal();
  f.prizeMoneyDraws = stats.prizeMoneyDraws();
  f.prizeWeapons = stats.prizeWeapons();
  f.moneyEarned = stats.moneyEarnedTotal();
  f.moneySpent = stats.moneySpentTotal();
  f.healthLost = stats.healthLostBySource();
  f.moneySamples = stats.moneySamples();
  f.firstGunWave = stats.firstGunWave();
  return f;
}

// An ordered_json keeps keys in the order they are first assigned, so the order of these
// statements is the order of the report's fields; moving one changes the output bytes.
void addFiguresJson(nlohmann::ordered_json& j, const MatchFigures& f) {
  // Made as arrays up front, so a match without waves reports [] and not null.
  nlohmann::ordered_json starts = nlohmann::ordered_json::array();
  nlohmann::ordered_json waves = nlohmann::ordered_json::array();
  for (const WaveFigures& w : f.waves) {
    starts.push_back(millisecondSeconds(w.start));
    // A braced list of pairs that each begin with a string becomes an object, so each wave is
    // written as named fields.
    waves.push_back({{"start", millisecondSeconds(w.start)}, {"kills", w.kills}, {"health_lost", w.healthLost}, {"most_alive", w.mostAlive}});
  }
  j["wave_starts"] = starts;
  j["kills_by_weapon"] = counts(f.killsByWeapon);
  j["prizes"] = {{"money", f.prizeMoney}, {"money_draws", f.prizeMoneyDraws}, {"weapons", counts(f.prizeWeapons)}};
  j["money_earned"] = f.moneyEarned;
  j["money_spent"] = f.moneySpent;
  j["purchases"] = counts(f.purchases);
  j["first_gun_wave"] = f.firstGunWave;
  j["health_lost"] = counts(f.healthLost);
  j["per_wave"] = waves;
  j["money_over_time"] = {{"every_seconds", kMoneySampleSeconds}, {"money", f.moneySamples}};
}

// Shorter than the JSON: the tallies per wave, the first gun's wave and the money samples are left
// out.
std::string figuresText(const MatchFigures& f) {
  std::string starts;
  for (const WaveFigures& w : f.waves) starts += (starts.empty() ? "" : " ") + tenthsText(w.start);
  std::string s;
  s += "wave starts:  " + (starts.empty() ? std::string("none") : starts) + "\n";
  s += "kills by:     " + countsLine(f.killsByWeapon) + "\n";
  s += "prizes:       money " + std::to_string(f.prizeMoney) + " in " + std::to_string(f.prizeMoneyDraws) +
       ", weapons " + countsLine(f.prizeWeapons) + "\n";
  s += "money in/out: " + std::to_string(f.moneyEarned) + " / " + std::to_string(f.moneySpent) + "\n";
  s += "bought:       " + countsLine(f.purchases) + "\n";
  s += "health lost:  " + countsLine(f.healthLost) + "\n";
  return s;
}

}  // namespace asedio
