// The three difficulties a match is played at, with the words the command line, the settings and the
// screens use for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace asedio {

// Stored in the settings as its number, so the order is fixed.
enum class Difficulty { Facil = 0, Normal = 1, Dificil = 2 };

inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::Facil, Difficulty::Normal, Difficulty::Dificil};

// The command line's and the report's word: "facil", "normal", "dificil".
constexpr std::string_view difficultyName(Difficulty d) {
  switch (d) {
    case Difficulty::Facil: return "facil";
    case Difficulty::Dificil: return "dificil";
    case Difficulty::Normal: break;
  }
  return "normal";
}

// What the screens show: "FÁCIL", "NORMAL", "DIFÍCIL".
constexpr std::string_view difficultyLabel(Difficulty d) {
  switch (d) {
    case Difficulty::Facil: return "FÁCIL";
    case Difficulty::Dificil: return "DIFÍCIL";
    case Difficulty::Normal: break;
  }
  return "NORMAL";
}

inline std::optional<Difficulty> difficultyNamed(std::string_view name) {
  for (Difficulty d : kDifficulties) {
    if (difficultyName(d) == name) return d;
  }
  return std::nullopt;
}

// A stored number outside the three (an old or hand-edited store) reads as NORMAL.
constexpr Difficulty difficultyFromInt(int value) {
  return value == 0 ? Difficulty::Facil : value == 2 ? Difficulty::Dificil : Difficulty::Normal;
}

}  // namespace asedio
