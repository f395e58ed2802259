// The world: object lifetime, the frame loop, removals and scene switching.
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/prefs/PrefsStore.h"

namespace asedio {

// Owns the scene objects and drives them through frames. Creating or copying objects inside a
// BuildScope holds back their callbacks until the outermost scope closes; deliverActivation() then
// runs onCreate and onEnable and queues onStart. step() advances the clock, input, physics,
// components, sequences and systems in a fixed order, and leaves queued removals and scene
// switches to the end of the frame. Removal has two stages: removeNow() runs the callbacks and
// empties the slots in live_, and compact() later frees the memory and renumbers the remaining
// components.
World::World(WorldConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      input_(std::make_unique<Input>()),
      virtualInput_(std::make_unique<VirtualInput>(log_)) {
  assert(config_.frameStep > 0.f && "frame step must be positive");
  input_->setJournal(&journal_);
  virtualInput_->setJournal(&journal_);
}

// Writes the fields directly, without the checks in Time's setters. The frame deltas are not part
// of the state; the next step() computes them again.
void World::restoreClock(const ClockState& clock) {
  time_.frameCount_ = clock.frameCount;
  time_.realTime_ = clock.realTime;
  time_.gameTime_ = clock.gameTime;
  time_.fixedTime_ = clock.fixedTime;
  time_.timeScale_ = clock.timeScale;
  time_.fixedDeltaTime_ = clock.fixedDeltaTime;
  time_.maximumDeltaTime_ = clock.maximumDeltaTime;
  time_.maxPhysicsSteps_ = clock.maxPhysicsSteps;
  time_.targetFrameRate_ = clock.targetFrameRate;
}

// Ids only count up, so the id of a removed listener is not handed out again and a late second
// removal matches nothing.
int World::addSceneBuildListener(std::function<void(int)> listener) {
  sceneBuildListeners_.emplace_back(nextSceneBuildListener_, std::move(listener));
  return nextSceneBuildListener_++;
}

void World::removeSceneBuildListener(int id) {
  std::erase_if(sceneBuildListeners_, [id](const auto& entry) { return entry.first == id; });
}

World::~World() {
  // Components clean up in onDisable / onDestroy (bodies leave the physics world, and so on),
  // so every object goes before the systems do.
  for (auto& o : objects_) {
    if (!o->destroyed_ && !o->parent()) removeNow(*o);
  }
  for (auto& o : templates_) {
    if (!o->destroyed_ && !o->parent()) removeNow(*o);
  }
  compact();
  graveyard_.clear();
  objects_.clear();
  templates_.clear();
  systems_.clear();
}

// The store is created on first use. Until then prefs_ stays null, which saveBeforeLeaving() reads
// as nothing to save.
PrefsStore& World::prefs() {
  if (!prefs_) {
    prefs_ = config_.dataDir.empty() ? std::make_unique<PrefsStore>(log_)
                                     : std::make_unique<PrefsStore>(PrefsStore::open(config_.dataDir, log_));
  }
  return *prefs_;
}

bool World::saveBeforeLeaving() {
  // By index: a hook may create objects, which the loop then leaves for the next call.
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    // Disabled components get the hook too, as long as onCreate has run. The slot may be null when
    // a component was removed since the last compact().
    if (c && c->created_ && !c->destroyed_) c->onLeaving();
  }
  // A store nobody opened holds nothing to save.
  return !prefs_ || prefs_->save();
}

// ---------------------------------------------------------------- objects

SceneObject& World::newObject(std::string name, bool isTemplate) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& o = *owned;
  o.isTemplate_ = isTemplate;
  if (isTemplate) {
    templates_.push_back(std::move(owned));
  } else {
    objects_.push_back(std::move(owned));
    // Inside a build the object is only noted here; awaitingBuild_ makes deliverActivation() skip
    // it until the outermost BuildScope closes.
    if (isBuilding()) {
      o.awaitingBuild_ = true;
      builtObjects_.push_back(&o);
    }
  }
  return o;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
  // A child of a template becomes a template itself, so it lands in templates_, where the find
  // functions do not look and activation is not delivered.
  SceneObject& o = newObject(std::move(name), parent && parent->isTemplate_);
  if (parent) o.setParent(parent, false);
  return o;
}

SceneObject& World::createTemplate(std::string name) { return newObject(std::move(name), true); }

// Copies one object, its components and then its children recursively, entering each original and
// its copy in the context. Copies are ordinary objects even when the original is a template. No
// callbacks of the copied components are delivered here, and they are not yet in live_;
// instantiate() does both once the whole tree stands.
SceneObject& World::copyTree(const SceneObject& original, SceneObject* parent, CloneContext& context) {
  SceneObject& copy = newObject(original.name, false);
  context.map(&original, &copy);
  copy.tag = original.tag;
  copy.setLayer(original.layer());
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.setLocalPosition(original.transform_.localPosition());
  copy.transform_.setLocalRotation(original.transform_.localRotation());
  copy.transform_.setLocalScale(original.transform_.localScale());
  if (parent) copy.transform_.setParent(&parent->transform_, false);
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    assert(c->cloner_ && "a component must be copyable to be instantiated");
    std::unique_ptr<Component> clone = c->cloner_(*c);
    context.map(c.get(), clone.get());
    clone->object_ = &copy;
    copy.components_.push_back(std::move(clone));
  }
  for (Transform* child : original.transform_.children()) {
    if (!child->object().destroyed_) copyTree(child->object(), &copy, context);
  }
  return copy;
}

SceneObject& World::instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                                SceneObject* parent) {
  SceneObject* root = nullptr;
  {
    // The scope covers copying, reference fixing, placement and registration, so onCreate meets a
    // finished tree. It closes before the return: the caller gets an object already activated,
    // unless an outer build is still open.
    BuildScope scope(*this);
    CloneContext context;
    root = &copyTree(original, nullptr, context);
    // Has to wait until the whole tree is copied, since a component may refer to an object that is
    // copied after it.
    context.fixRefs();
    // A template parent is ignored and the copy becomes a root. The pose is set after parenting
    // because position and rotation are world values.
    if (parent && !parent->isTemplate_) root->transform_.setParent(&parent->transform_, false);
    root->transform_.setPositionAndRotation(position, rotation);
    // Active flags were copied as they stand; the hierarchy flags follow the new parents.
    root->refreshActive(root->parent() ? root->parent()->activeInHierarchy_ : true);
    // The stack takes the last child first: a root with children A and B registers as root, B, A.
    // That is also their order in live_, and so the order of their onFrame calls.
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      for (auto& c : o->components_) registerComponent(*c);
      for (Transform* t : o->transform_.children()) stack.push_back(&t->object());
    }
  }
  return *root;
}

SceneObject& World::instantiate(const SceneObject& original) {
  return instantiate(original, original.transform_.position(), original.transform_.rotation());
}

void World::registerComponent(Component& component) {
  component.liveIndex_ = live_.size();
  live_.push_back(&component);
}

// Brings each component up to date with an active object: onCreate once in its life, onEnable when
// it is enabled and has not been told yet. Flags are set before the callbacks, so a nested
// delivery does not repeat them. A callback may hide or destroy the object, hence the tests after
// each one.
void World::deliverActivation(SceneObject& object) {
  if (object.awaitingBuild_ || object.destroyed_ || object.isTemplate_) return;
  // Index, not iterators: onCreate may add components to this very object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    if (!c.created_) {
      c.created_ = true;
      c.onCreate();
    }
    if (object.destroyed_ || !object.activeInHierarchy_) return;
    if (c.enabled_ && !c.enableDelivered_ && !c.destroyed_) {
      c.enableDelivered_ = true;
      c.onEnable();
      queueStart(c);
    }
    if (object.destroyed_ || !object.activeInHierarchy_) return;
  }
}

void World::deliverDeactivation(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Hidden objects run no sequences.
    c.stopAllSequences();
    // Only a component that was told onEnable gets onDisable, which keeps the two paired. Clearing
    // the flag also makes runStarts() pass over a start still waiting in the queue.
    if (c.enableDelivered_) {
      c.enableDelivered_ = false;
      c.onDisable();
    }
  }
}

void World::queueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.push_back(&component);
}

// Delivers onStart once per component, just before the physics or frame callbacks that require
// started_. A component disabled while it waited is dropped from the queue with startQueued_
// cleared, so enabling it again can queue it anew.
void World::runStarts() {
  // A start may create objects that queue starts of their own; they run in this pass too.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_ || !c->enableDelivered_) continue;
    c->started_ = true;
    c->onStart();
  }
  startQueue_.clear();
}

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
  // Only the outermost scope delivers. A builder that calls instantiate() goes from depth 1 to 2
  // and back to 1, and nothing activates until the builder's own scope ends.
  if (--world_.buildDepth_ > 0) return;
  // Creation order: parents come before their children, as an editor would load them.
  std::vector<SceneObject*> built;
  // Taking the list first leaves builtObjects_ empty for scopes opened by the callbacks below. The
  // flags are cleared for the whole batch before the first callback, so one object's onCreate can
  // already activate another.
  built.swap(world_.builtObjects_);
  for (SceneObject* o : built) o->awaitingBuild_ = false;
  for (SceneObject* o : built) {
    if (!o->destroyed_ && o->activeInHierarchy_) world_.deliverActivation(*o);
  }
}

void World::destroy(SceneObject& object) {
  if (object.destroyed_) return;
  pendingRemovals_.emplace_back(&object);
}

void World::destroy(SceneObject& object, float gameSeconds) {
  if (object.destroyed_) return;
  // The deadline is in game time, so it stands still at time scale 0. A delay of 2 asked for at
  // 10.0 falls due in the first processRemovals() at 12.0 or later.
  delayedRemovals_.push_back({Ref<SceneObject>(&object), time_.timeAsDouble() + static_cast<double>(gameSeconds)});
}

void World::destroy(Component& component) {
  if (component.destroyed_) return;
  pendingComponentRemovals_.emplace_back(&component);
}

void World::destroyImmediate(SceneObject& object) { removeNow(object); }

void World::keepAcrossLoads(SceneObject& object) {
  // switchScene() tests the flag on roots only, so marking a child would not keep it.
  SceneObject& root = object.transform_.root().object();
  if (&root != &object) log_.warning("keepAcrossLoads: '" + object.name + "' is not a root object; keeping its root '" + root.name + "'");
  root.keepAcrossLoads_ = true;
}

// Removes one component and leaves its object alive. The slot in live_ is set to null rather than
// erased, because step() may be walking that list by index at this moment.
void World::removeComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.onDisable();
  }
  if (c.created_) c.onDestroy();
  c.stopAllSequences();
  c.destroyed_ = true;
  if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) live_[c.liveIndex_] = nullptr;
  c.retire();
  needsCompaction_ = true;
}

// Removes an object with its whole subtree in three passes: mark and collect, then every
// onDisable, then every onDestroy. All objects are marked first, so a callback that destroys one
// of them again changes nothing. The memory stays until compact(), which lets callbacks still
// reach the other objects of the tree.
void World::removeNow(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> tree;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;
    o->destroyed_ = true;
    tree.push_back(o);
    for (Transform* t : o->transform_.children()) stack.push_back(&t->object());
  }
  for (SceneObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.onDisable();
      }
    }
  }
  for (SceneObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      if (c.created_) c.onDestroy();
      c.stopAllSequences();
      c.destroyed_ = true;
      if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) live_[c.liveIndex_] = nullptr;
      c.retire();
    }
    o->retire();
  }
  object.transform_.setParent(nullptr, true);
  needsCompaction_ = true;
}

void World::processRemovals() {
  // Removals may queue more removals (an onDestroy that destroys another object): loop until quiet.
  for (int guard = 0; guard < 64; ++guard) {
    bool any = false;
    if (!pendingComponentRemovals_.empty()) {
      auto list = std::move(pendingComponentRemovals_);
      pendingComponentRemovals_.clear();
      for (auto& r : list) {
        if (Component* c = r.get()) removeComponentNow(*c);
      }
      any = true;
    }
    if (!pendingRemovals_.empty()) {
      auto list = std::move(pendingRemovals_);
      pendingRemovals_.clear();
      for (auto& r : list) {
        if (SceneObject* o = r.get()) removeNow(*o);
      }
      any = true;
    }
    if (!any) break;
  }
  double now = time_.timeAsDouble();
  // Due objects are gathered first and removed after the erase, because their callbacks may
  // schedule further delayed removals and change the list being filtered.
  std::vector<SceneObject*> due;
  std::erase_if(delayedRemovals_, [&](const DelayedRemoval& d) {
    SceneObject* o = d.object.get();
    if (!o) return true;
    if (now >= d.due) {
      due.push_back(o);
      return true;
    }
    return false;
  });
  for (SceneObject* o : due) removeNow(*o);
}

// Closes the gaps left by removals and frees what was removed. It runs after the frame's component
// loops, since it shifts the indexes they use; liveIndex_ is rewritten so that a later removal
// clears the right slot.
void World::compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::erase(live_, nullptr);
  for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
  for (auto& o : objects_) {
    if (o->destroyed_) {
      // Ownership moves to the graveyards first, and the destructors run only after the null
      // entries are erased from the lists.
      graveyard_.push_back(std::move(o));
      continue;
    }
    auto& comps = o->components_;
    for (auto& c : comps) {
      if (c->destroyed_) componentGraveyard_.push_back(std::move(c));
    }
    std::erase(comps, nullptr);
  }
  std::erase(objects_, nullptr);
  for (auto& o : templates_) {
    if (o->destroyed_) graveyard_.push_back(std::move(o));
  }
  std::erase(templates_, nullptr);
  componentGraveyard_.clear();
  graveyard_.clear();
}

std::vector<SceneObject*> World::liveObjects() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_) {
    if (!o->destroyed_) out.push_back(o.get());
  }
  return out;
}

int World::liveObjectCount() const {
  return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_; }));
}

// Scans in creation order, so of two objects with the same name the older one is returned. Hidden
// objects are skipped unless asked for.
SceneObject* World::findObject(std::string_view name, bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
    if (o->name == name) return o.get();
  }
  return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
  }
  return out;
}

// ---------------------------------------------------------------- scenes

void World::registerScene(int index, std::string name, SceneBuilder builder) {
  scenes_[index] = SceneInfo{std::move(name), std::move(builder)};
}

std::string World::loadedSceneName() const {
  auto it = scenes_.find(loadedScene_);
  return it == scenes_.end() ? std::string() : it->second.name;
}

bool World::loadScene(int index) {
  if (!hasScene(index)) {
    log_.error("loadScene: no scene is registered at index " + std::to_string(index));
    return false;
  }
  // Takes effect at the end of step(). A second call before then replaces the first index.
  pendingScene_ = index;
  return true;
}

bool World::loadSceneNow(int index) {
  if (!hasScene(index)) {
    log_.error("loadScene: no scene is registered at index " + std::to_string(index));
    return false;
  }
  // Switches at once, in the middle of the caller's code: objects that are not kept get their
  // onDestroy before this returns.
  switchScene(index);
  return true;
}

std::shared_ptr<const SceneLoad> World::loadSceneAsync(int index) {
  if (!hasScene(index)) {
    log_.error("loadSceneAsync: no scene is registered at index " + std::to_string(index));
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->sceneIndex_ = index;
  load->framesTotal_ = std::max(1, config_.asyncLoadFrames);
  load->framesLeft_ = load->framesTotal_;
  sceneLoads_.push_back(load);
  return load;
}

void World::advanceSceneLoads() {
  if (sceneLoads_.empty()) return;
  // Only the oldest load advances; later ones wait their turn. With four frames, progress reads
  // 0.25, 0.5, 0.75 and then 1 in the frame that switches. The load leaves the queue before the
  // switch, so callbacks and the builder may queue another.
  auto load = sceneLoads_.front();
  --load->framesLeft_;
  load->progress_ = 1.f - static_cast<float>(load->framesLeft_) / static_cast<float>(load->framesTotal_);
  if (load->framesLeft_ > 0) return;
  sceneLoads_.erase(sceneLoads_.begin());
  switchScene(load->sceneIndex_);
  load->progress_ = 1.f;
  load->done_ = true;
}

void World::switchScene(int index) {
  // Everything not kept goes, roots first (children go with them), with their onDisable / onDestroy.
  std::vector<SceneObject*> roots;
  // The roots are collected before any is removed, as an onDestroy may create objects and so grow
  // objects_ during the walk.
  for (auto& o : objects_) {
    if (!o->destroyed_ && !o->parent() && !o->keepAcrossLoads_) roots.push_back(o.get());
  }
  for (SceneObject* o : roots) removeNow(*o);
  for (auto& t : templates_) {
    if (!t->destroyed_ && !t->parent() && !t->keepAcrossLoads_) removeNow(*t);
  }
  delayedRemovals_.clear();
  loadedScene_ = index;
  // A copy: a listener may remove itself.
  const auto listeners = sceneBuildListeners_;
  for (const auto& entry : listeners) entry.second(index);
  // Declared before the build call, so the new scene's objects activate together when this
  // function ends, after the builder has bound all of them.
  BuildScope scope(*this);
  scenes_.at(index).build(*this);
}

// ---------------------------------------------------------------- frames

void World::step(float unscaledSeconds) {
  assert(unscaledSeconds > 0.f && "frame step must be positive");
  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = unscaledSeconds;
  time_.realTime_ += static_cast<double>(unscaledSeconds);
  // The clamp comes before the scale: a 0.5 s frame with a limit of 1/3 s at scale 2 advances game
  // time by about 0.667 s, not 1 s.
  float scaled = std::min(unscaledSeconds, time_.maximumDeltaTime_) * time_.timeScale_;
  time_.deltaTime_ = scaled;
  time_.gameTime_ += static_cast<double>(scaled);

  input_->beginFrame();
  virtualInput_->beginFrame();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->inputStep();

  // Physics steps catch the fixed clock up with game time; a backlog beyond the cap is dropped.
  const double fixed = static_cast<double>(time_.fixedDeltaTime_);
  int steps = 0;
  // A first frame of 0.05 s with a fixed step of 0.02 s runs two steps, to 0.02 and 0.04; the
  // remaining 0.01 s carries over to the next frame. The small tolerance keeps rounding in the
  // sums from delaying a step that is exactly due.
  while (time_.fixedTime_ + fixed <= time_.gameTime_ + 1e-9) {
    if (steps == time_.maxPhysicsSteps_) {
      time_.fixedTime_ = time_.gameTime_;
      break;
    }
    time_.fixedTime_ += fixed;
    // While this is set, Time reports the fixed step and the step's own time to the callbacks.
    time_.inPhysicsStep_ = true;
    runStarts();
    // The count is taken before the loop, so components added by a callback wait for the next
    // pass. Removed ones leave a null slot, which the loop skips.
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = live_[i];
      if (c && c->enableDelivered_ && c->started_) c->onPhysicsStep();
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->physicsStep(time_.fixedDeltaTime_);
    time_.inPhysicsStep_ = false;
    ++steps;
  }

  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->navigationStep(time_.deltaTime_);

  runStarts();
  {
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = live_[i];
      if (c && c->enableDelivered_ && c->started_) c->onFrame();
    }
  }
  {
    std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = live_[i];
      // Sequences resume after every onFrame of this frame. The test does not look at
      // enableDelivered_: what ends the sequences of a hidden object is deliverDeactivation().
      if (c && !c->sequences_.empty()) c->resumeSequences();
    }
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->clipsStep(time_.deltaTime_);

  processRemovals();
  advanceSceneLoads();
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    // Cleared before the switch, so a loadScene() call made while the new scene is built stays
    // pending for the next frame. If a background load finished in this same frame, its scene was
    // entered first and is replaced here.
    pendingScene_ = -1;
    switchScene(index);
  }
  compact();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->endOfFrame();
}

void World::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) step(config_.frameStep);
}

void World::runSeconds(float seconds) {
  // Rounds to the nearest whole frame: with a step of 1/60 s, 0.01 s is 0.6 of a frame and runs
  // one, while 0.005 s runs none.
  int frames = static_cast<int>(std::lround(static_cast<double>(seconds) / static_cast<double>(config_.frameStep)));
  runFrames(frames);
}

}  // namespace asedio
