// The games-service IDs issued for this game: achievements and leaderboards (build configuration).
//
// Each is an 18-character ID from the games service's console. None is a secret; a build for
// another console project passes its own with -DASEDIO_GAMES_<NAME>="...".
#pragma once

namespace asedio::GamesServicesConfig {

#ifndef ASEDIO_GAMES_ACHIEVEMENT_FIGHTER
// Gives the games-service IDs as compile-time strings that a build can replace one at a time. Each
// #ifndef block supplies a default when the compiler command line has not defined the macro, and
// the constants at the end turn the macros into typed names. ScoreVarnholt re-exports all but the
// results board under its own names. All translation units must be built with the same
// definitions, since an inline constant has to be identical wherever it is included.
#define ASEDIO_GAMES_ACHIEVEMENT_FIGHTER "CgkI8sKm4ZgREAIQAg"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_ZOMBIE_ASSASSIN
// The replacement has to arrive as a quoted string literal: a bare -D with no value defines the
// macro as 1, which cannot initialize a const char* and stops the build.
#define ASEDIO_GAMES_ACHIEVEMENT_ZOMBIE_ASSASSIN "CgkI8sKm4ZgREAIQAw"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_VILLAGE
#define ASEDIO_GAMES_ACHIEVEMENT_VILLAGE "CgkI8sKm4ZgREAIQBA"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_HEADQUARTER
#define ASEDIO_GAMES_ACHIEVEMENT_HEADQUARTER "CgkI8sKm4ZgREAIQBQ"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_SEWERS
#define ASEDIO_GAMES_ACHIEVEMENT_SEWERS "CgkI8sKm4ZgREAIQBg"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_MY_PISTOL
#define ASEDIO_GAMES_ACHIEVEMENT_MY_PISTOL "CgkI8sKm4ZgREAIQBw"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_CAUTION_RADIOACTIVE
#define ASEDIO_GAMES_ACHIEVEMENT_CAUTION_RADIOACTIVE "CgkI8sKm4ZgREAIQCA"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_THE_MONKS
#define ASEDIO_GAMES_ACHIEVEMENT_THE_MONKS "CgkI8sKm4ZgREAIQCQ"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_PLEASE_A_LITTLE_MEDICINE
#define ASEDIO_GAMES_ACHIEVEMENT_PLEASE_A_LITTLE_MEDICINE "CgkI8sKm4ZgREAIQCg"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_WITHOUT_FEAR
#define ASEDIO_GAMES_ACHIEVEMENT_WITHOUT_FEAR "CgkI8sKm4ZgREAIQCw"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_I_WANT_MORE
// Overriding this one leaves the other defaults in place, so moving to another console project
// means defining them all; a mix compiles without complaint.
#define ASEDIO_GAMES_ACHIEVEMENT_I_WANT_MORE "CgkI8sKm4ZgREAIQDA"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_MORE_MONEY_PLEASE
#define ASEDIO_GAMES_ACHIEVEMENT_MORE_MONEY_PLEASE "CgkI8sKm4ZgREAIQDQ"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_THERE_ISNT_ANYBODY
#define ASEDIO_GAMES_ACHIEVEMENT_THERE_ISNT_ANYBODY "CgkI8sKm4ZgREAIQDg"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_AIR
#define ASEDIO_GAMES_ACHIEVEMENT_AIR "CgkI8sKm4ZgREAIQDw"
#endif
#ifndef ASEDIO_GAMES_ACHIEVEMENT_THIS_IS_A_WEAPON
#define ASEDIO_GAMES_ACHIEVEMENT_THIS_IS_A_WEAPON "CgkI8sKm4ZgREAIQEA"
#endif
#ifndef ASEDIO_GAMES_LEADERBOARD_VARNHOLT_SCORE
// No check ties an ID to its kind: a leaderboard ID passed where an achievement ID belongs is
// still just a string and compiles.
#define ASEDIO_GAMES_LEADERBOARD_VARNHOLT_SCORE "CgkI8sKm4ZgREAIQEQ"
#endif
// The board the results screen submits to: its own ID, not the Varnholt score board's.
#ifndef ASEDIO_GAMES_LEADERBOARD_RESULTS
#define ASEDIO_GAMES_LEADERBOARD_RESULTS "CgkI8sKm4ZgREAIQAQ"
#endif

// A pointer to a string literal, valid for the whole run, so it can be kept without copying.
// Compare by content, not with ==, which compares addresses.
inline constexpr const char* achievementFighter = ASEDIO_GAMES_ACHIEVEMENT_FIGHTER;
inline constexpr const char* achievementZombieAssassin = ASEDIO_GAMES_ACHIEVEMENT_ZOMBIE_ASSASSIN;
inline constexpr const char* achievementVillage = ASEDIO_GAMES_ACHIEVEMENT_VILLAGE;
inline constexpr const char* achievementHeadquarter = ASEDIO_GAMES_ACHIEVEMENT_HEADQUARTER;
inline constexpr const char* achievementSewers = ASEDIO_GAMES_ACHIEVEMENT_SEWERS;
inline constexpr const char* achievementMyPistol = ASEDIO_GAMES_ACHIEVEMENT_MY_PISTOL;
inline constexpr const char* achievementCautionRadioactive = ASEDIO_GAMES_ACHIEVEMENT_CAUTION_RADIOACTIVE;
inline constexpr const char* achievementTheMonks = ASEDIO_GAMES_ACHIEVEMENT_THE_MONKS;
inline constexpr const char* achievementPleaseALittleMedicine = ASEDIO_GAMES_ACHIEVEMENT_PLEASE_A_LITTLE_MEDICINE;
inline constexpr const char* achievementWithoutFear = ASEDIO_GAMES_ACHIEVEMENT_WITHOUT_FEAR;
inline constexpr const char* achievementIWantMore = ASEDIO_GAMES_ACHIEVEMENT_I_WANT_MORE;
inline constexpr const char* achievementMoreMoneyPlease = ASEDIO_GAMES_ACHIEVEMENT_MORE_MONEY_PLEASE;
inline constexpr const char* achievementThereIsntAnybody = ASEDIO_GAMES_ACHIEVEMENT_THERE_ISNT_ANYBODY;
inline constexpr const char* achievementAir = ASEDIO_GAMES_ACHIEVEMENT_AIR;
inline constexpr const char* achievementThisIsAWeapon = ASEDIO_GAMES_ACHIEVEMENT_THIS_IS_A_WEAPON;
inline constexpr const char* leaderboardVarnholtScore = ASEDIO_GAMES_LEADERBOARD_VARNHOLT_SCORE;
// ScoreVarnholt has no alias for this board; it is reached by this name.
inline constexpr const char* leaderboardResults = ASEDIO_GAMES_LEADERBOARD_RESULTS;

}  // namespace asedio::GamesServicesConfig
