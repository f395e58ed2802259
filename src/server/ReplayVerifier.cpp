// The same checks as `asedio --replay`, on bytes from the network rather than a file.
#include "server/ReplayVerifier.h"

#include "content/GameScenes.h"
#include "match/DifficultyLevel.h"
#include "platform/replay/ReplayFile.h"
#include "session/BuildIdentity.h"
#include "session/ReplayRun.h"

namespace asedio {

// Decodes the bytes, turns away a replay whose build, game data or difficulty does not match, and
// only then pays for the headless re-play and compares scores. Each failure returns early with its
// reason, so verified is set only after the last check.
ReplayVerdict verifyReplayBytes(const std::string& bytes, const GameMaps& maps, const std::function<bool()>& keepGoing) {
  ReplayVerdict verdict;
  ReplayReadResult decoded = decodeReplay(bytes, "the replay");
  if (!decoded.replay) {
    verdict.reason = decoded.error;
    return verdict;
  }
  const Replay& replay = *decoded.replay;
  // Set before the checks below, so a refusal of a decoded replay still names its map.
  verdict.map = replay.header.map;
  if (replay.header.build != buildVersion()) {
    verdict.reason = "recorded by asedio " + replay.header.build + ", and this server re-plays asedio " + buildVersion();
    return verdict;
  }
  if (replay.header.dataHash != gameDataHash(maps)) {
    verdict.reason = "recorded with other game data (maps, weapons, zombies or difficulty) than this server's";
    return verdict;
  }
  if (!difficultyNamed(replay.header.difficulty)) {
    verdict.reason = "difficulty \"" + replay.header.difficulty + "\" is not facil, normal or dificil";
    return verdict;
  }
  const ReplayResult result = replayHeadless(replay, maps, keepGoing);
  // Copied before the exit code is looked at, so a stopped or failed run carries figures too; read
  // them together with verified.
  verdict.score = result.report.score;
  verdict.waves = result.report.waves;
  verdict.kills = result.report.kills;
  // Tested ahead of the general failure branch, so an interruption is marked as stopped.
  if (result.exitCode == kReplayStopped) {
    verdict.stopped = true;
    verdict.reason = result.error;
    return verdict;
  }
  if (result.exitCode != 0) {
    verdict.reason = result.error.empty() ? "the re-play failed" : result.error;
    return verdict;
  }
  if (replay.outcome.score != result.report.score) {
    verdict.reason = "the replay claims a score of " + std::to_string(replay.outcome.score) + ", and its re-play scores " +
                     std::to_string(result.report.score);
    return verdict;
  }
  verdict.verified = true;
  return verdict;
}

}  // namespace asedio
