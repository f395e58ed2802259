// How each difficulty scales a map's ramp: one table of factors, applied where a match is built.
#pragma once

#include "match/DifficultyLevel.h"

namespace asedio {

class ZombiManager;
class Weapons;

// Factors on the map's own values (NORMAL is all 1). Above 1 means more of it: a longer interval, a
// bigger quota, a longer wait, more shots.
struct DifficultyScale {
  float spawnTime;       // spawnTime: the first spawn interval
  float cuotas;          // maxFaseNormal, maxFaseEspecial: the first waves' quotas
  float incrementos;     // incrementoZombisNormal, incrementoZOmbisEspeciales: their growth per wave
  float maxVivos;        // MaxZombisNormales, MaxZombisEspeciales: the most alive at once
  float minutosCerrada;  // the black market's waiting countdown
  float municionEspecial;  // maximaMunicion of the three special weapons
  float salud;           // incremetoSaludNormal, incremetoSaludEspecial: how fast the zombies toughen
};

const DifficultyScale& difficultyScale(Difficulty d);

// `value` times `factor`, rounded; a value of at least 1 stays at least 1, so a quota or a wait never
// scales away.
int scaledCount(int value, float factor);

// Scales the director's configured ramp in place; call it before the director's creation, which
// starts its spawn clock from spawnTime.
void applyDifficulty(ZombiManager& director, Difficulty d);
// The black market's waiting minutes at this difficulty.
int minutosCerradaAt(int minutos, Difficulty d);
// Scales a special weapon's capacity and fills it to it.
void applyDifficulty(Weapons& especial, Difficulty d);

}  // namespace asedio
