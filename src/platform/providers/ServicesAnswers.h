// The games server's answers read into the game's terms; an answer that is not what the server
// promises is an error naming what was wrong, never a crash or a half-read value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/providers/HttpClient.h"

namespace asedio {

struct ServicesPlayer {
  int id = 0;
  std::string name;
  std::string token;
  bool signedOut = false;  // kept on this machine, but the player signed out
};

enum class ScoreState { Pending, Verified, Rejected };

struct ScoreCheck {
  int id = 0;
  ScoreState state = ScoreState::Pending;
  int rank = 0;          // verified
  std::string reason;    // rejected
};

struct BoardEntry {
  int rank = 0;
  std::string name;
  std::int64_t score = 0;
  int waves = 0;
  std::string map;
  std::string replay;  // the path of its replay on the server
  bool own = false;    // the signed-in player's row
};

// The signed-in player as the server tells it (GET /api/v1/players/me).
struct OnlinePlayerRecord {
  int id = 0;
  std::string name;
  std::optional<int> bestRank;
  std::vector<std::string> achievements;
};

// Each returns nullopt and sets `error` when the body is not the answer expected.
std::optional<ServicesPlayer> readSignUp(const std::string& body, std::string& error);
std::optional<ScoreCheck> readScoreCheck(const std::string& body, std::string& error);
std::optional<std::vector<BoardEntry>> readLeaderboard(const std::string& body, std::string& error);
std::optional<OnlinePlayerRecord> readPlayerRecord(const std::string& body, std::string& error);

// What a failed call says to the player: the server's own "error" when it gave one, else the status
// or why there was no answer.
std::string failureOf(const HttpResponse& response);

// A name or reason from outside made safe to draw: control characters become "?", and it is cut (on
// a character's edge, "..." after it) to `maxBytes`.
std::string shownText(const std::string& text, std::size_t maxBytes = 48);

// A display name before it goes to the server: trimmed, inner runs of spaces made one; empty when
// nothing is left or it holds a control character.
std::string tidyDisplayName(const std::string& name);

}  // namespace asedio
