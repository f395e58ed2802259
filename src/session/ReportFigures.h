// The figures part of the headless report: kills by weapon, prizes, money in and out, health lost by
// source, each wave's start and tally, and the money held over time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "match/MatchStats.h"

namespace asedio {

struct MatchFigures {
  std::vector<WaveFigures> waves;  // wave 1 first
  std::map<std::string, int> killsByWeapon;
  std::map<std::string, int> purchases;     // shop item → times bought
  int prizeMoney = 0;                       // money won from videos (counted in money_earned too)
  int prizeMoneyDraws = 0;
  std::map<std::string, int> prizeWeapons;  // black market draws
  int moneyEarned = 0;
  int moneySpent = 0;
  std::map<std::string, int> healthLost;    // source → health points
  std::vector<int> moneySamples;            // money held every kMoneySampleSeconds, from 0 s
  int firstGunWave = 0;                     // the wave the first gun was bought in; 0: none
};

MatchFigures figuresOf(const MatchStats& stats);

// Appends the figures' fields to a report object.
void addFiguresJson(nlohmann::ordered_json& report, const MatchFigures& figures);
// The same figures as a few compact lines of the text report.
std::string figuresText(const MatchFigures& figures);

}  // namespace asedio
