// World: the loaded scene, the objects kept across loads, templates, time, random, input, log,
// preferences and the engine systems — and the frame loop that ties them together.
//
// One frame (step): input → physics steps (as many as scaled time allows, capped): every active
// component's onPhysicsStep, then the physics system's step with its trigger and collision reports
// → navigation agents advance → onStart of newcomers, then every active component's onFrame →
// timed sequences resume → clips advance and fire their events → removals and scene switches →
// render. At time scale 0 no physics step runs and sequences and delayed removals stand still;
// onFrame still runs and real time keeps going.
//
// Lifetime: the world owns every object. destroy() removes at the end of the frame, destroy(o, s)
// after s seconds of game time, destroyImmediate() at once; in every case onDisable / onDestroy run
// and each Ref to the object reads empty afterwards. Memory is freed at the end of the frame, so a
// pointer handed to a hook stays valid for the rest of that call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Log.h"
#include "platform/input/InputJournal.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/WorldSystem.h"

namespace asedio {

class Input;
class VirtualInput;
class PrefsStore;

struct WorldConfig {
  std::uint64_t seed = 1;
  // Per-user data folder (preferences, local services, analytics, screenshots). Empty: keep
  // preferences in memory only.
  std::filesystem::path dataDir;
  bool headless = true;
  // Unscaled seconds a headless frame lasts. [Limit: > 0]
  float frameStep = 1.f / 60.f;
  // Frames a background scene load takes to reach progress 1.
  int asyncLoadFrames = 5;
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const WorldConfig& config() const { return config_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Layers& layers() { return layers_; }
  // How many times an object has changed layer: lookups cached by layer compare it with the count
  // they were built at.
  std::uint64_t layerChanges() const { return layerChanges_; }
  Input& input() { return *input_; }
  VirtualInput& virtualInput() { return *virtualInput_; }
  // Opened on first use from the data folder.
  PrefsStore& prefs();
  // What came in from outside this frame, for a recorder (off until one turns it on).
  InputJournal& inputJournal() { return journal_; }
  // Sets the clock as it stood in another run, between frames (a replay starting where its match did).
  void restoreClock(const ClockState& clock);

  // ---- frames ----
  // Runs one frame that lasted `unscaledSeconds` of real time. [Limit: > 0]
  void step(float unscaledSeconds);
  void step() { step(config_.frameStep); }
  void runFrames(int frames);
  // Frames of the configured step until `seconds` of real time have passed.
  void runSeconds(float seconds);

  // ---- objects ----
  // A new object in the loaded scene, or under `parent` (a template's part when parent is one).
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // The root of a new template: kept outside every scene, never ticked, copied by instantiate.
  SceneObject& createTemplate(std::string name);
  // Copies the object tree (a template or a live object) into the loaded scene. onCreate / onEnable
  // run on the copy at once, onStart before its first tick.
  SceneObject& instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                           SceneObject* parent = nullptr);
  SceneObject& instantiate(const SceneObject& original);

  void destroy(SceneObject& object);
  void destroy(SceneObject& object, float gameSeconds);
  void destroy(Component& component);
  void destroyImmediate(SceneObject& object);
  // Keeps a root object (and its children) alive across scene loads.
  void keepAcrossLoads(SceneObject& object);

  // ---- building ----
  // While a build scope is open, new components wait: onCreate / onEnable run when the outermost
  // scope closes, after the builder has set every field. Scene loads open one around the builder.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };
  bool isBuilding() const { return buildDepth_ > 0; }

  // ---- lookups (live objects in the loaded scene and kept across loads; never templates) ----
  SceneObject* findObject(std::string_view name, bool includeInactive = false) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findFirst(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      for (T* t : o->getComponents<T>()) out.push_back(t);
    }
    return out;
  }
  // Every live object, for tools and tests (creation order).
  std::vector<SceneObject*> liveObjects() const;
  int liveObjectCount() const;

  // ---- scenes ----
  void registerScene(int index, std::string name, SceneBuilder builder);
  bool hasScene(int index) const { return scenes_.count(index) > 0; }
  // Replaces the loaded scene at the end of this frame; false (and a log line) for an unknown index.
  bool loadScene(int index);
  // Replaces it now; for start-up and tests, never from inside a hook.
  bool loadSceneNow(int index);
  // Loads in the background; progress reaches 1 and the scene switches after a few frames.
  std::shared_ptr<const SceneLoad> loadSceneAsync(int index);
  int loadedSceneIndex() const { return loadedScene_; }
  // Called with a scene's index just before its builder runs, after the old scene has gone: the
  // moment a recorder notes how the world stands. Returns an id for removeSceneBuildListener.
  int addSceneBuildListener(std::function<void(int)> listener);
  void removeSceneBuildListener(int id);
  std::string loadedSceneName() const;

  // ---- application ----
  // Before a run may end (it ends, or the page that holds it is hidden): every component that was
  // created gets onLeaving, then the preferences store is saved once. False when it was not saved
  // (the save failed, or the store is in memory only).
  bool saveBeforeLeaving();
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Asks the platform to give memory back; a hint with no effect on game state.
  void collectMemory() {}

  // ---- systems ----
  // The world's system of that type, created on first use (T takes World& in its constructor, then
  // `args`, which only that first call passes on).
  template <class T, class... Args>
  T& system(Args&&... args) {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
    auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *owned;
    systemIndex_[std::type_index(typeid(T))] = systems_.size();
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
  }

 private:
  friend class SceneObject;
  friend class Component;

  SceneObject& newObject(std::string name, bool isTemplate);
  void registerComponent(Component& component);
  void deliverActivation(SceneObject& object);
  void deliverDeactivation(SceneObject& object);
  void queueStart(Component& component);
  void runStarts();
  void removeNow(SceneObject& object);
  void removeComponentNow(Component& component);
  void processRemovals();
  void advanceSceneLoads();
  void switchScene(int index);
  void compact();
  SceneObject& copyTree(const SceneObject& original, SceneObject* parent, CloneContext& context);

  WorldConfig config_;
  Log log_;
  Random random_;
  Time time_;
  Layers layers_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<VirtualInput> virtualInput_;
  std::unique_ptr<PrefsStore> prefs_;
  InputJournal journal_;
  std::vector<std::pair<int, std::function<void(int)>>> sceneBuildListeners_;
  int nextSceneBuildListener_ = 0;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> live_;
  std::vector<Component*> startQueue_;
  std::vector<SceneObject*> builtObjects_;
  int buildDepth_ = 0;
  bool needsCompaction_ = false;

  struct DelayedRemoval {
    Ref<SceneObject> object;
    double due;
  };
  std::vector<DelayedRemoval> delayedRemovals_;
  std::vector<Ref<SceneObject>> pendingRemovals_;
  std::vector<Ref<Component>> pendingComponentRemovals_;

  std::map<int, SceneInfo> scenes_;
  int loadedScene_ = -1;
  int pendingScene_ = -1;
  std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, std::size_t> systemIndex_;
  bool quitRequested_ = false;
  std::uint64_t layerChanges_ = 0;
};

}  // namespace asedio
