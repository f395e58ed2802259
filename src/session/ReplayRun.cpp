// The headless re-play of a replay file and the report it gives.
#include "session/ReplayRun.h"

#include <cinttypes>
#include <cstdio>

#include "content/GameScenes.h"
#include "match/DifficultyLevel.h"
#include "match/MatchStats.h"
#include "platform/core/RegularFile.h"
#include "platform/core/World.h"
#include "platform/replay/ReplayFile.h"
#include "session/BuildIdentity.h"
#include "session/MatchReading.h"
#include "session/MatchWorld.h"
#include "session/ReplayPlayback.h"

namespace asedio {

namespace {

// Loads a replay file that this build can play, then runs it in a headless world of its own and
// fills in a match report. Loading gives back either a replay or an error, and the checks stop at
// the first one that fails. Playing goes through ReplayPlayback frame by frame; afterwards the
// exit code tells a refused, stopped or parted run from one that ended as recorded, which leaves
// 0.
std::string hex(std::uint64_t v) {
  // Sixteen digits and the closing null fit. Padding keeps every hash equally wide: 255 gives
  // 00000000000000ff.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016" PRIx64, v);
  return buffer;
}

}  // namespace

ReplayLoad loadReplay(const std::filesystem::path& file, const GameMaps& maps) {
  ReplayLoad load;
  const std::string name = file.string();
  FileRead read = readRegularFile(file, kReplayMaxFileBytes);
  if (!read.text) {
    load.error = name + ": " + read.error;
    return load;
  }
  ReplayReadResult decoded = decodeReplay(*read.text, name);
  if (!decoded.replay) {
    load.error = decoded.error;
    return load;
  }
  const ReplayHeader& header = decoded.replay->header;
  // Compared before the game data, so a replay of another build is refused with that reason even
  // if its data differs too.
  if (header.build != buildVersion()) {
    load.error = name + ": recorded by asedio " + header.build + ", and this is asedio " + buildVersion() +
                 "; a replay re-plays only on the build that recorded it";
    return load;
  }
  if (const std::uint64_t ours = gameDataHash(maps); header.dataHash != ours) {
    load.error = name + ": recorded with other game data (maps, weapons, zombies or difficulty: hash " +
                 hex(header.dataHash) + ", this build's is " + hex(ours) + ")";
    return load;
  }
  // replayHeadless looks the same name up again without a check of its own, so an unknown one has
  // to be stopped here.
  if (!difficultyNamed(header.difficulty)) {
    load.error = name + ": difficulty \"" + header.difficulty + "\" is not facil, normal or dificil";
    return load;
  }
  load.replay = std::move(decoded.replay);
  return load;
}

ReplayResult replayHeadless(const Replay& replay, const GameMaps& maps) { return replayHeadless(replay, maps, {}); }

// Needs a replay whose difficulty name is known, as loadReplay makes sure. An empty `keepGoing`
// counts as no limit, which is how the shorter overload plays to the end.
ReplayResult replayHeadless(const Replay& replay, const GameMaps& recordedMaps, const std::function<bool()>& keepGoing) {
  ReplayResult result;
  // A copy, so the replay's difficulty can be set without touching the caller's maps.
  GameMaps maps = recordedMaps;
  maps.difficulty = difficultyNamed(replay.header.difficulty);
  WorldConfig config;
  config.seed = replay.header.seed;
  config.headless = true;
  World world(config);
  prepareGameWorld(world, maps);
  ReplayPlayback playback(world, replay);
  MatchReport& report = result.report;
  report.map = replay.header.map;
  report.seed = replay.header.seed;
  if (std::optional<std::string> error = playback.start()) {
    result.error = *error;
    result.exitCode = kReplayRefused;
    return result;
  }
  MatchStats& stats = world.system<MatchStats>();
  while (!playback.done()) {
    // Asked before the step, so a stop at once reports 0 frames. The report then holds the
    // counters read so far, but not the figures, the end or the player's place filled in below.
    if (keepGoing && !keepGoing()) {
      result.error = "the re-play was stopped after " + std::to_string(playback.framesPlayed()) + " of " +
                     std::to_string(replay.frames.size()) + " frames";
      result.exitCode = kReplayStopped;
      return result;
    }
    playback.stepFrame();
    readMatchCounters(world, report);
  }
  // Read once more for a replay without frames, where the loop never ran.
  readMatchCounters(world, report);
  report.figures = figuresOf(stats);
  readWhereThePlayerIs(world, maps, report);
  world.saveBeforeLeaving();
  report.frames = world.time().frameCount();
  report.gameSeconds = world.time().timeAsDouble();
  // A death seen in this run wins over the recorded end. Other ends, such as a time limit, come
  // from outside the world and can only be copied from the replay.
  report.end = playback.playerDied() ? "player_died" : replay.outcome.end;
  if (replay.outcome.hasBotCount) {
    const BotCount& b = replay.outcome.bot;
    report.bot = BotFigures{b.headShots, b.bodyShots, b.misses, b.shopVisits, b.blackMarketVisits, b.coinsWalkedTo};
  }
  // The most telling cause comes first: a missing control names the click, a parted second gives
  // the time, and the last test catches what neither showed.
  if (!playback.missingControl().empty()) {
    result.error = "the re-played match parted from the recorded one: the player clicked \"" +
                   playback.missingControl() + "\", which this re-play does not have";
  } else if (playback.partedAt()) {
    result.error = "the re-played match parted from the recorded one at game second " + std::to_string(*playback.partedAt());
  } else if (!playback.endsAsRecorded() || playback.framesPlayed() != replay.frames.size()) {
    result.error = "the re-played match ended otherwise than the recorded one";
  }
  if (!result.error.empty()) result.exitCode = kReplayParted;
  return result;
}

}  // namespace asedio
