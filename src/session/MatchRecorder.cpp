// Recording each match of a run: its start, its frames, its hashes and its end.
#include "session/MatchRecorder.h"

#include <cmath>
#include <utility>

#include "bot/Bot.h"
#include "content/GameScenes.h"
#include "maps/MapCatalogue.h"
#include "match/DifficultyLevel.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "player/PlayerHealth.h"
#include "session/BuildIdentity.h"
#include "session/MatchSnapshot.h"
#include "session/StateHash.h"

namespace asedio {

namespace {

const char* mapOfScene(int scene) {
  for (const MapEntry& entry : kShippedMaps) {
    if (entry.scene == scene) return entry.nombreMapa;
  }
  return nullptr;
}

void readCounters(World& world, ReplayOutcome& outcome) {
  if (GameManager* game = world.findFirst<GameManager>(true)) {
    outcome.waves = game->GetWavesPlayer();
    outcome.kills = game->GetDeadsZombi();
    outcome.money = game->GetDineroPlayer();
    outcome.score = game->GetScorePlayer();
  }
}

}  // namespace

MatchRecorder::MatchRecorder(World& world, const GameMaps& maps, RecorderSetup setup)
    : world_(world), maps_(maps), setup_(std::move(setup)) {
  listener_ = world_.addSceneBuildListener([this](int scene) { sceneBuilding(scene); });
}

MatchRecorder::~MatchRecorder() {
  world_.removeSceneBuildListener(listener_);
  world_.inputJournal().setEnabled(false);
}

void MatchRecorder::sceneBuilding(int scene) {
  // Another scene ends the match being played (the menu, or the same map again).
  if (recording_) close("left", /*sceneGone=*/true);
  if (const char* map = mapOfScene(scene)) start(map);
}

void MatchRecorder::start(const std::string& map) {
  Replay replay;
  ReplayHeader& header = replay.header;
  header.build = buildVersion();
  header.dataHash = gameDataHash(maps_);
  header.map = map;
  header.seed = setup_.seedFor ? setup_.seedFor(matches_) : 1;
  header.recordedBy = setup_.recordedBy;
  header.difficulty = std::string(difficultyName(maps_.difficulty.value_or(Difficulty::Normal)));
  noteWorldAtStart(world_, header);
  ++matches_;
  // Each match draws from its own seed, so what came before it (a menu, an earlier match) leaves
  // no mark on it and its replay needs nothing of them.
  world_.random().reseed(header.seed);
  world_.inputJournal().setEnabled(true);
  startFrame_ = world_.time().frameCount();
  startTime_ = world_.time().timeAsDouble();
  nextSecond_ = 1;
  recording_ = std::move(replay);
}

void MatchRecorder::endOfFrame() {
  if (!recording_) return;
  std::vector<JournalEntry> entries = world_.inputJournal().take();
  // The frame a background load switched scenes in was the old scene's.
  if (world_.time().frameCount() == startFrame_) return;
  Replay& replay = *recording_;
  if (replay.frames.empty()) {
    // The difficulty is the match's own once its scene is built (the menu's stored choice, or the run's).
    if (GameManager* game = world_.findFirst<GameManager>(true)) {
      replay.header.difficulty = std::string(difficultyName(game->dificultad));
    }
  }
  replay.frames.push_back({world_.time().unscaledDeltaTime(), std::move(entries)});
  readCounters(world_, replay.outcome);
  const double played = world_.time().timeAsDouble() - startTime_;
  while (static_cast<double>(nextSecond_) <= played) {
    replay.outcome.secondHashes.push_back(matchStateHash(world_));
    ++nextSecond_;
  }
  PlayerHealth* health = world_.findFirst<PlayerHealth>(true);
  if (health && !health->IsLive()) finish("player_died");
}

void MatchRecorder::finish(const std::string& end) { close(end, /*sceneGone=*/false); }

void MatchRecorder::close(const std::string& end, bool sceneGone) {
  if (!recording_) return;
  Replay replay = std::move(*recording_);
  recording_.reset();
  world_.inputJournal().setEnabled(false);
  replay.outcome.end = end;
  // The bot's own count of its shots is in its report, and only the bot knows it.
  if (const Bot* bot = world_.findSystem<Bot>()) {
    replay.outcome.hasBotCount = true;
    replay.outcome.bot = {bot->headShots(), bot->bodyShots(),        bot->misses(),
                          bot->shopVisits(), bot->blackMarketVisits(), bot->coinsWalkedTo()};
  }
  replay.outcome.frames = static_cast<std::int64_t>(replay.frames.size());
  // Left for another scene, the match's objects are gone already: its counters are the last frame's,
  // and there is no final state to hash (0 says so).
  if (!sceneGone) {
    readCounters(world_, replay.outcome);
    replay.outcome.finalHash = matchStateHash(world_);
  }
  if (setup_.onFinished) setup_.onFinished(std::move(replay));
}

}  // namespace asedio
