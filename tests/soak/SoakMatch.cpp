// Playing one soak match and checking that the menu it returns to is the menu it left.
#include "soak/SoakMatch.h"

#include <sstream>

#include "bot/Bot.h"
#include "bot/BotSkill.h"
#include "content/hud/ResultsPanel.h"
#include "match/GameManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayerHealth.h"

namespace asedio::soak {

namespace {

// Plays one bot match in a fresh world and checks that the game comes back to the menu as it left
// it. runSoakMatch counts the menu's contents, loads the map, lets the bot play until death or a
// limit, waits for the results to lead back, then counts again. Each failed check adds a line to
// the result's problems, and those that make later checks meaningless return at once. The match
// passes only if that list is empty at the end. The helpers read the world without changing it,
// and describe turns the result into text.
SceneCounts countScene(const World& world) {
  SceneCounts c;
  c.objects = world.liveObjectCount();
  // Looked up, not created: a system the world does not have leaves its counts at their initial
  // values.
  if (const auto* physics = world.findSystem<PhysicsWorld>()) {
    c.bodies = physics->bodyCount();
    c.colliders = physics->colliderCount();
    c.collisionObjects = physics->collisionObjectCount();
  }
  if (const auto* nav = world.findSystem<NavigationSystem>()) c.navAgents = nav->registeredCount();
  if (const auto* clips = world.findSystem<AnimationSystem>()) {
    c.clipPlayers = clips->animationCount();
    c.particleSystems = clips->particleSystemCount();
  }
  return c;
}

// The match hub is gone once the menu loads; read the wave while it is there.
int waveOf(const World& world) {
  const GameManager* game = world.findFirst<GameManager>(true);
  return game ? game->GetWavesPlayer() : 0;
}

// What holds the match still: the time scale and the panels that pause it.
std::string describePause(const World& world) {
  std::ostringstream o;
  o << "time scale " << world.time().timeScale();
  const GameManager* game = world.findFirst<GameManager>(true);
  if (!game) return o.str() + ", no match hub";
  o << (game->IsPausedGame() ? ", match paused" : ", match not paused");
  // Null panels are skipped, and a panel under a hidden parent does not count as open. A stall in
  // the shop reads "time scale 0, match paused, shop open".
  auto shown = [&](const char* name, const Ref<SceneObject>& panel) {
    if (panel && panel->activeInHierarchy()) o << ", " << name << " open";
  };
  shown("shop", game->HudTienda);
  shown("black market", game->HudTiendaEspecial);
  shown("pause menu", game->hudPaused);
  shown("quit message", game->hudMensajeQuit);
  shown("prize panel", game->panelUIPrize);
  return o.str();
}

}  // namespace

std::string SceneCounts::describe() const {
  std::ostringstream o;
  o << objects << " objects, " << bodies << " bodies, " << colliders << " colliders, " << collisionObjects
    << " collision objects, " << navAgents << " agents, " << clipPlayers << " clip players, " << particleSystems
    << " particle systems";
  return o.str();
}

SoakResult runSoakMatch(const GameMaps& maps, const std::string& map, std::uint64_t seed,
                        const std::filesystem::path& dataDir, const SoakSettings& settings) {
  SoakResult result;
  result.seed = seed;
  result.map = map;
  const std::optional<int> scene = sceneOfMap(map);
  const std::optional<BotSkill> skill = BotSkill::named(settings.botSkill);
  // Both names are checked before a world is built, so a bad setting costs nothing but this
  // problem line.
  if (!scene || !skill) {
    result.problems.push_back("unknown map '" + map + "' or bot skill '" + settings.botSkill + "'");
    return result;
  }

  WorldConfig config;
  config.seed = seed;
  config.dataDir = dataDir;
  config.headless = true;
  World world(config);
  // Attached before the scenes are registered, so errors logged while loading count too. Being
  // declared after the world, it is destroyed before the log it listens to.
  LogCapture log(world.log());
  registerGameScenes(world, maps);

  if (!world.loadSceneNow(kSceneMenu)) {
    result.problems.push_back("the menu scene did not load");
    return result;
  }
  // The same number of frames runs before both counts, so the two menus are compared at the same
  // age.
  world.runFrames(settings.settleFrames);
  result.menuBefore = countScene(world);

  if (!world.loadSceneNow(*scene)) {
    result.problems.push_back("the map scene did not load");
    return result;
  }
  // Added after the first menu count and the map load, so the bot takes no part in either.
  world.system<Bot>(*skill);

  // Paused time (shops, the video) passes frames but no game time, so frames are capped as well.
  const auto frameStep = static_cast<double>(config.frameStep);
  // Twice the frames the time limit needs at normal speed. With a step of 0.02 s and a limit of
  // 600 s, 30000 frames would do and the cap is 60000, which leaves as many again for pauses.
  const auto maxPlayFrames = static_cast<std::int64_t>(2.0 * settings.maxPlaySeconds / frameStep);
  PlayerHealth* health = world.findFirst<PlayerHealth>(true);
  for (std::int64_t i = 0; health && health->IsLive() && i < maxPlayFrames; ++i) {
    if (world.time().timeAsDouble() >= settings.maxPlaySeconds) break;
    world.step();
    // Refreshed every frame, so the last value survives after the menu has replaced the hub.
    result.wave = waveOf(world);
    // Looked up again after each step, since the step may have destroyed the component and left
    // the old pointer dangling.
    health = world.findFirst<PlayerHealth>(true);
  }
  if (!health) {
    result.problems.push_back("the player vanished during the match");
    return result;
  }
  // A living player with time left means that the loop ended on the frame cap. The problem is
  // recorded but the match goes on to its end, so the results are still exercised.
  if (health->IsLive() && world.time().timeAsDouble() < settings.maxPlaySeconds) {
    result.problems.push_back("game time stood still at " + std::to_string(world.time().timeAsDouble()) +
                              " s for most of " + std::to_string(maxPlayFrames) + " frames: " + describePause(world));
  }
  if (health->IsLive()) {
    // The bot held out: end the match the way a last zombie's hit would, so the results still run.
    result.endedBySoak = true;
    // With one point of life left, the single point of damage below is enough to kill; IsLive is
    // then checked to make sure that it did.
    health->live = 1;
    health->timer = 10.f;
    health->damange(1);
    if (health->IsLive()) {
      result.problems.push_back("the player could not be killed at the time limit");
      return result;
    }
  }
  result.gameSeconds = world.time().timeAsDouble();
  // The results are timed on the realtime clock, while gameSeconds above stays at the moment of
  // death.
  const double diedAt = world.time().realtimeAsDouble();

  bool backInMenu = false;
  bool totalShown = false;
  for (int i = 0; i < settings.maxResultsFrames && !backInMenu; ++i) {
    world.step();
    backInMenu = world.loadedSceneIndex() == kSceneMenu;
    // Once the menu is loaded the results no longer exist, so the row is searched for only before
    // that.
    const SceneObject* total = backInMenu ? nullptr : world.findObject(results_names::kRowTotal, true);
    // The flag latches: one frame with the total visible is enough, even if the row is hidden
    // later.
    totalShown |= total && total->activeInHierarchy();
  }
  if (!totalShown) result.problems.push_back("the results screen never showed the total");
  result.resultsSeconds = world.time().realtimeAsDouble() - diedAt;
  if (!backInMenu) {
    result.problems.push_back("the results did not lead back to the menu within " +
                              std::to_string(settings.maxResultsFrames) + " frames");
    // Without the menu there is nothing to compare, so the second count is skipped.
    return result;
  }
  world.runFrames(settings.settleFrames);
  result.menuAfter = countScene(world);
  // The counts must be equal, not merely no higher: one object missing fails the match just as one
  // left over does.
  if (!(result.menuAfter == result.menuBefore)) {
    result.problems.push_back("the menu held " + result.menuBefore.describe() + " before the match and " +
                              result.menuAfter.describe() + " after it");
  }

  for (const LogLine& line : log.lines()) {
    if (line.level == LogLevel::Error) result.problems.push_back("error logged: " + line.text);
  }
  result.ok = result.problems.empty();
  return result;
}

std::string describe(const SoakResult& r) {
  std::ostringstream o;
  o << "match " << r.map << " seed " << r.seed << ": " << (r.ok ? "ok" : "FAIL");
  // gameSeconds is set only once the player is dead, so a match that failed earlier prints just
  // its heading and its problems. The casts drop fractions: 93.8 prints as 93.
  if (r.gameSeconds > 0.0) {
    o << " (wave " << r.wave << ", " << (r.endedBySoak ? "ended by the soak" : "died") << " at "
      << static_cast<long long>(r.gameSeconds) << " game s, menu again after "
      << static_cast<long long>(r.resultsSeconds) << " s; menu " << r.menuBefore.objects << " objects, "
      << r.menuBefore.bodies << " bodies)";
  }
  for (const std::string& problem : r.problems) o << "\n  " << problem;
  return o.str();
}

}  // namespace asedio::soak
