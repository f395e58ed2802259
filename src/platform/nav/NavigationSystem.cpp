// The navigation system's mesh and crowd, and agents joining and leaving them.
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <system_error>
#include <sstream>

#include <DetourCrowd.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/nav/NavCrowdParams.h"
#include "platform/nav/NavTileCache.h"

namespace asedio {

namespace {

// The largest agent radius, which sizes the crowd's neighbour grid (cells three times as wide).
// Agents are person-sized; a small cell matters in a dense horde, where a neighbour query reads only
// the first 32 agents of the cells it covers and, with wide cells, misses the ones actually touching.
constexpr float kCrowdMaxAgentRadius = 0.5f;

// Fixed notation with two decimals keeps positions readable in log lines: (1, 2.5, -3.25) prints
// as "(1.00, 2.50, -3.25)".
std::string describe(glm::vec3 p) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return out.str();
}

}  // namespace

// The crowd comes from dtAllocCrowd, so it has to go back through Detour's own free function; a
// plain delete would bypass Detour's allocator.
void NavigationSystem::FreeCrowd::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

// An empty mesh stands in from the start, so queries can dereference mesh_ before the first build.
// The slot table gets its size here too, because agentLimit() is simply that size.
NavigationSystem::NavigationSystem(World& world)
    : world_(world), mesh_(std::make_unique<NavMesh>()), slots_(static_cast<std::size_t>(kDefaultAgentLimit)) {}

// Takes every seated agent out of its slot first, so an agent that outlives the system keeps no
// stale crowd index.
NavigationSystem::~NavigationSystem() { dropCrowd(); }

// ---------------------------------------------------------------- the mesh

bool NavigationSystem::build(const std::vector<NavSource>& sources, const NavBuildSettings& settings, std::string* error) {
  // The new mesh is prepared on the side: when the tile cannot be made or adopted, the return
  // below leaves the current mesh, crowd and seats untouched.
  auto fresh = std::make_unique<NavMesh>();
  std::string why;
  NavTileData tile = tileFor(sources, settings, why);
  if (!tile.bytes || !fresh->adopt(std::move(tile), settings, &why)) {
    world_.log().error(why);
    if (error) *error = why;
    return false;
  }
  // The crowd holds a pointer into the old mesh, so it must go before mesh_ is replaced. This also
  // sets each seated agent's slot to -1, which join asserts.
  dropCrowd();
  mesh_ = std::move(fresh);
  if (!createCrowd()) {
    const std::string message = "navigation mesh: could not set up the crowd";
    world_.log().error(message);
    if (error) *error = message;
    return false;
  }
  // registered_ outlives the crowd, which is how agents find their way back. A failed join is not
  // a failed build: that agent stays registered, off the mesh.
  for (const Ref<NavMeshAgent>& ref : registered_) {
    if (NavMeshAgent* agent = ref.get()) join(*agent, agent->transform().position());
  }
  return true;
}

bool NavigationSystem::setAgentLimit(int limit) {
  // The crowd in use sets the lower bound: with 40 agents seated, 39 is refused and 40 accepted.
  if (limit < 1 || limit > kMaxAgentLimit || limit < crowdCount_) {
    world_.log().error("NavigationSystem: agent limit " + std::to_string(limit) + " refused; it must be from " +
                       std::to_string(std::max(1, crowdCount_)) + " to " + std::to_string(kMaxAgentLimit) +
                       ", the limit stays " + std::to_string(agentLimit()));
    return false;
  }
  // Reset even when the limit stays the same, so the next refusal is logged again.
  refused_ = 0;
  if (limit == agentLimit()) return true;
  const bool hadCrowd = crowd_ != nullptr;
  dropCrowd();
  // Must come before createCrowd, which sizes the Detour crowd from agentLimit(), that is, from
  // this table.
  slots_.assign(static_cast<std::size_t>(limit), Slot{});
  // Without a crowd only the table changes size; the next build creates the crowd with the new
  // limit.
  if (!hadCrowd) return true;
  if (!createCrowd()) {
    world_.log().error("navigation mesh: could not set up the crowd for " + std::to_string(limit) + " agents");
    return false;
  }
  for (const Ref<NavMeshAgent>& ref : registered_) {
    if (NavMeshAgent* agent = ref.get()) join(*agent, agent->transform().position());
  }
  return true;
}

NavTileData NavigationSystem::tileFor(const std::vector<NavSource>& sources, const NavBuildSettings& settings,
                                      std::string& error) {
  // The tile is kept in the data folder: a map loads in a millisecond where it builds in tens.
  const std::filesystem::path& folder = world_.config().dataDir;
  std::error_code ec;
  // The error_code overload reports a missing or unreadable folder as false instead of throwing;
  // caching is then skipped and the key is never used.
  const bool cache = !folder.empty() && std::filesystem::is_directory(folder, ec);
  const std::uint64_t key = cache ? navTileKey(sources, settings) : 0;
  if (cache) {
    if (NavTileData stored = loadNavTile(folder, key); stored.bytes) {
      lastFromCache_ = true;
      return stored;
    }
  }
  lastFromCache_ = false;
  // Only a failed build writes to `error`. A failed store below uses its own string, since the
  // tile in hand is still good.
  NavTileData tile = buildNavTile(sources, settings, &error);
  if (cache && tile.bytes) {
    std::string why;
    // Said once: a read-only folder would say it at every map load.
    if (!storeNavTile(folder, key, tile, why) && !cacheWarned_) {
      cacheWarned_ = true;
      world_.log().warning("navigation mesh: could not keep the built tile in the data folder " + folder.string() +
                           " (" + why + "); every load builds it again");
    }
  }
  return tile;
}

// A new empty mesh replaces the old one rather than null, because the query methods dereference
// mesh_ unchecked. registered_ is left alone so agents can rejoin later.
void NavigationSystem::clear() {
  dropCrowd();
  mesh_ = std::make_unique<NavMesh>();
}

// Needs mesh_ and slots_ in their final state, as both go into init. On failure crowd_ ends up
// null, which enableAgent and leave read as "no crowd".
bool NavigationSystem::createCrowd() {
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(agentLimit(), kCrowdMaxAgentRadius, mesh_->detourMesh())) {
    crowd_.reset();
    return false;
  }
  // The cheapest avoidance preset: a horde of sixty must cost well under a millisecond a frame. Finer
  // sampling does not keep a packed horde apart any better; the separation weight and the waiting
  // behind the ones already there (NavCrowdSteering.cpp) do.
  dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
  // Five directions on two rings plus the centre make 11 candidate velocities, tried in a single
  // pass because the depth is 1.
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(0, &avoid);
  return true;
}

// Clears the agents' side of each link as well as the slots; a slot whose agent is already
// destroyed yields null and is just emptied.
void NavigationSystem::dropCrowd() {
  for (Slot& slot : slots_) {
    if (NavMeshAgent* agent = slot.agent.get()) {
      agent->nav_.slot = -1;
      agent->nav_.hasPath = false;
      agent->nav_.partial = false;
    }
    slot = Slot{};
  }
  crowd_.reset();
  crowdCount_ = 0;
}

// ---------------------------------------------------------------- joining and leaving

void NavigationSystem::enableAgent(NavMeshAgent& agent) {
  // The flag keeps an agent enabled twice from being listed twice, which would make a rebuild join
  // it twice and trip the assert in join.
  if (!agent.nav_.registered) {
    registered_.emplace_back(&agent);
    agent.nav_.registered = true;
  }
  agent.nav_.hasPath = false;
  agent.nav_.partial = false;
  agent.nav_.stopped = false;
  if (crowd_ && agent.nav_.slot < 0) join(agent, agent.transform().position());
}

void NavigationSystem::disableAgent(NavMeshAgent& agent) {
  leave(agent);
  // Also sweeps out references whose agents have since been destroyed.
  std::erase_if(registered_, [&](const Ref<NavMeshAgent>& r) { return !r || r.get() == &agent; });
  agent.nav_.registered = false;
}

// Snaps the position to the nearest polygon, adds the agent to the crowd there, then links slot
// and agent both ways. Nothing is changed on the agent until the crowd has accepted it, so a
// refusal leaves it cleanly off the mesh.
bool NavigationSystem::join(NavMeshAgent& agent, glm::vec3 position) {
  assert(crowd_ && "agents join only a built mesh");
  assert(agent.nav_.slot < 0 && "agent already in the crowd");
  glm::vec3 snapped;
  if (!mesh_->nearestPolygon(position, mesh_->snapExtents(), snapped)) {
    world_.log().warning("NavMeshAgent on '" + agent.object().name + "': no navigation mesh near " +
                         describe(position) + "; it stays off the mesh until warped or enabled again");
    return false;
  }
  const dtCrowdAgentParams params = crowdParamsFor(agent, 0.f);
  // Detour reads three consecutive floats from &snapped.x and returns -1 when the crowd is full.
  const int index = crowd_->addAgent(&snapped.x, &params);
  if (index < 0) {
    // A horde over the limit would log a line per zombie, every time one is enabled.
    if (refused_++ == 0) {
      world_.log().warning("NavMeshAgent on '" + agent.object().name + "': the crowd already holds " +
                           std::to_string(agentLimit()) +
                           " agents; it stays off the mesh (further refusals under this limit are not logged)");
    }
    return false;
  }
  // The crowd's agent index doubles as the slot index; both tables have agentLimit() entries, so
  // it is in range.
  slots_[static_cast<std::size_t>(index)] = Slot{Ref<NavMeshAgent>(&agent)};
  agent.nav_.slot = index;
  agent.nav_.hasPath = false;
  agent.nav_.partial = false;
  ++crowdCount_;
  if (agent.updatePosition) agent.transform().setPosition(snapped);
  return true;
}

// Harmless for an agent that never joined: its fields are reset, and the early return keeps
// removeAgent and the count from running for it.
void NavigationSystem::leave(NavMeshAgent& agent) {
  const int index = agent.nav_.slot;
  agent.nav_.slot = -1;
  agent.nav_.hasPath = false;
  agent.nav_.partial = false;
  if (index < 0 || !crowd_) return;
  crowd_->removeAgent(index);
  slots_[static_cast<std::size_t>(index)] = Slot{};
  --crowdCount_;
}

}  // namespace asedio
