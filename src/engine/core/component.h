#pragma once
// A behaviour attached to a scene object. Lifecycle, in order: Awake (created, or first shown),
// OnEnable (shown), Start (before its first Update), FixedUpdate (each physics step), Update,
// LateUpdate (every frame), OnDisable (hidden), OnDestroy. Trigger contacts arrive in the
// physics step with the other object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// A deferred call by name: the name is kept so tests and the debug overlay can see what is pending.
struct PendingInvoke {
  std::string name;
  double due = 0;          // game time
  float repeatRate = -1;   // seconds between repeats; negative: once
  std::function<void()> call;
  uint64_t sequence = 0;   // tie-break for calls due at the same moment
  bool cancelled = false;
  bool realTime = false;   // due counts real time: it falls due while the time scale is 0

  // Seconds left on its own clock (negative once due).
  double dueIn(const Time& t) const { return due - (realTime ? t.unscaledTime : t.time); }
};

using RoutineId = uint64_t;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Deferred calls, counted in game time; they die with the component.
  void invoke(std::string name, float delaySeconds, std::function<void()> call);
  void invokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> call);
  // Counted in real time: for a step that must come while the world stands still.
  void invokeRealtime(std::string name, float delaySeconds, std::function<void()> call);
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking() const;
  bool isInvoking(std::string_view name) const;
  const std::vector<PendingInvoke>& pendingInvokes() const { return invokes_; }

  // Timed routines: runs the routine to its first wait now; it then resumes once per frame when due.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  size_t runningRoutines() const;

  template <class T = Component>
  Handle<T> handle() {
    return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}

 private:
  friend class SceneObject;
  friend class World;

  struct RoutineSlot {
    RoutineId id = 0;
    Routine routine;
    bool stopped = false;
  };

  SceneObject* owner_ = nullptr;  // the owner outlives its components: it destroys them first
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;  // marked: swept at the end of the frame
  bool enableCalled_ = false;
  bool registeredInvoker_ = false;
  std::vector<PendingInvoke> invokes_;
  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutineId_ = 1;
  uint64_t attachOrder_ = 0;  // world-wide: orders an object's components in the lookup lists
  int resumingDepth_ = 0;
};

}  // namespace engine
