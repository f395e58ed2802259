// Component: the base of every game component, with the hooks the world calls at fixed moments.
//
// Hooks, all optional: onCreate (once, when the object first exists active in a loaded scene),
// onEnable / onDisable (each time it becomes active and enabled, or stops being so), onStart (once,
// before its first tick), onFrame (every frame), onPhysicsStep (every fixed physics step), the
// trigger and collision reports, onDestroy (once, when removed, if onCreate ran), and onLeaving (the
// run may end now: a quit, a stop signal, the window closing, the page hidden).
// A component is copied when its template is instantiated: give it plain copyable fields and hold
// other objects through Ref<T>, never raw pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace asedio {

class SceneObject;
class Transform;
class World;
class Log;
class Time;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  // A copy keeps the fields and the enabled flag; it belongs to no object until attached.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  Log& log() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // True while the object is active in the hierarchy and this component is enabled.
  bool isActiveAndEnabled() const;

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // The run may end right after this: hand what this component holds (an open menu's values) to the
  // preferences store. The world saves the store once, after every component has had its say; the
  // run may also go on, so nothing closes here.
  virtual void onLeaving() {}

  // Runs the sequence at once up to its first wait; the world resumes it between frames.
  void startSequence(std::string name, Sequence sequence);
  // Stops every running sequence of that name.
  void stopSequence(std::string_view name);
  void stopAllSequences();
  bool isSequenceRunning(std::string_view name) const;
  int runningSequenceCount() const;

  using Cloner = std::unique_ptr<Component> (*)(const Component&);

 private:
  friend class World;
  friend class SceneObject;

  struct RunningSequence {
    std::string name;
    Sequence sequence;
    std::int64_t readyFrame = 0;
    double until = 0.0;
    bool stopped = false;
  };
  void scheduleWait(RunningSequence& running);
  void resumeSequences();
  void dropFinished();

  SceneObject* object_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
  int runningDepth_ = 0;
  std::size_t liveIndex_ = 0;
  std::vector<RunningSequence> sequences_;
};

}  // namespace asedio
