// The difficulty table: the one place its factors are tuned.
#include "content/Difficulty.h"

#include <cmath>

#include "horde/ZombiManager.h"
#include "player/Weapons.h"

namespace asedio {

namespace {

// FÁCIL: fewer zombies, slower, a shorter wait for the black market and more shots in its weapons;
// DIFÍCIL the other way, and its zombies toughen twice as fast: what ends a match is the wave whose
// zombies outlast the player's fire, so toughness is what moves that wave most (measured with the
// bot, docs/balance.md). The special-wave period is the map's at every level.
constexpr DifficultyScale kFacil{1.3f, 0.75f, 0.5f, 0.7f, 0.6f, 1.5f, 1.f};
constexpr DifficultyScale kNormal{1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
constexpr DifficultyScale kDificil{0.6f, 1.25f, 1.5f, 1.3f, 1.4f, 0.75f, 3.f};

}  // namespace

const DifficultyScale& difficultyScale(Difficulty d) {
  switch (d) {
    case Difficulty::Facil: return kFacil;
    case Difficulty::Dificil: return kDificil;
    case Difficulty::Normal: break;
  }
  return kNormal;
}

int scaledCount(int value, float factor) {
  const int scaled = static_cast<int>(std::lround(static_cast<double>(value) * factor));
  return value >= 1 && scaled < 1 ? 1 : scaled;
}

void applyDifficulty(ZombiManager& director, Difficulty d) {
  const DifficultyScale& s = difficultyScale(d);
  director.spawnTime *= s.spawnTime;
  director.maxFaseNormal = scaledCount(director.maxFaseNormal, s.cuotas);
  director.maxFaseEspecial = scaledCount(director.maxFaseEspecial, s.cuotas);
  director.incrementoZombisNormal = scaledCount(director.incrementoZombisNormal, s.incrementos);
  director.incrementoZOmbisEspeciales = scaledCount(director.incrementoZOmbisEspeciales, s.incrementos);
  director.MaxZombisNormales = scaledCount(director.MaxZombisNormales, s.maxVivos);
  director.MaxZombisEspeciales = scaledCount(director.MaxZombisEspeciales, s.maxVivos);
  director.incremetoSaludNormal = scaledCount(director.incremetoSaludNormal, s.salud);
  director.incremetoSaludEspecial = scaledCount(director.incremetoSaludEspecial, s.salud);
}

int minutosCerradaAt(int minutos, Difficulty d) { return scaledCount(minutos, difficultyScale(d).minutosCerrada); }

void applyDifficulty(Weapons& especial, Difficulty d) {
  especial.maximaMunicion = scaledCount(especial.maximaMunicion, difficultyScale(d).municionEspecial);
  especial.recargaMunicion();
}

}  // namespace asedio
