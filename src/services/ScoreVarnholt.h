// ScoreVarnholt: the games-service IDs of the achievements and the score leaderboard.
#pragma once

namespace asedio {

// IDs issued by the games service for this game; they are build configuration, kept in one place.
class ScoreVarnholt {
 public:
  static constexpr const char* achievement_fighter = "CgkI8sKm4ZgREAIQAg";
  static constexpr const char* achievement_zombie_assassin = "CgkI8sKm4ZgREAIQAw";
  static constexpr const char* achievement_village = "CgkI8sKm4ZgREAIQBA";
  static constexpr const char* achievement_headquarter = "CgkI8sKm4ZgREAIQBQ";
  static constexpr const char* achievement_sewers = "CgkI8sKm4ZgREAIQBg";
  static constexpr const char* achievement_my_pistol = "CgkI8sKm4ZgREAIQBw";
  static constexpr const char* achievement_caution_radioactive = "CgkI8sKm4ZgREAIQCA";
  static constexpr const char* achievement_the_monks = "CgkI8sKm4ZgREAIQCQ";
  static constexpr const char* achievement_please_a_little_medicine = "CgkI8sKm4ZgREAIQCg";
  static constexpr const char* achievement_without_fear = "CgkI8sKm4ZgREAIQCw";
  static constexpr const char* achievement_i_want_more = "CgkI8sKm4ZgREAIQDA";
  static constexpr const char* achievement_more_money_please = "CgkI8sKm4ZgREAIQDQ";
  static constexpr const char* achievement_there_isnt_anybody = "CgkI8sKm4ZgREAIQDg";
  static constexpr const char* achievement_air = "CgkI8sKm4ZgREAIQDw";
  static constexpr const char* achievement_this_is_a_weapon = "CgkI8sKm4ZgREAIQEA";
  static constexpr const char* leaderboard_varnholt_score = "CgkI8sKm4ZgREAIQEQ";
};

}  // namespace asedio
