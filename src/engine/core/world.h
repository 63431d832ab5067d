#pragma once
// The running game: scene objects, the scene list, time, the frame loop, random numbers and the
// systems and services plugged in. One World per process in the game; tests build a fresh one
// each.
//
// Frame order: input (systems' beginFrame), work posted from other threads, Start of components
// that have not started yet (so a component starts before its first physics step or Update), the
// fixed physics steps, Update, deferred calls that fell due, routine resumptions, LateUpdate,
// systems' endFrame (audio, render), end-of-frame destruction, then a pending scene switch. One
// snapshot of the live components serves the whole frame: one added during it joins the next.
//
// Fixed steps: the frame's game time (real time capped at Time::kMaximumDeltaTime, times the time
// scale) is added to an accumulator, and as many steps of Time::kFixedDeltaTime (1/120 s) run as
// it holds, each FixedUpdate on every component and then the systems' fixedStep (with trigger
// events); the remainder carries over, so a frame may run none (always at time scale 0) or several.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/scene_list.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {

// A template ("prefab"): builds an object tree and returns its root.
using Template = std::function<SceneObject&(World&)>;

// Progress of an asynchronous scene load.
struct AsyncLoad {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;  // false holds the load at 0.9 until set
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- frame loop ---
  // One frame of the given real duration (seconds). Time is sampled once per frame.
  void frame(double realDeltaSeconds);
  const Time& time() const { return time_; }
  float timeScale() const { return time_.timeScale; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  // The global audio pause; the audio system follows it.
  bool audioPaused() const { return audioPaused_; }
  void setAudioPaused(bool paused) { audioPaused_ = paused; }
  // The application's focus: the window's, or a script's stand-in for it. The game pauses play
  // when it goes. Losses are counted, so one that comes back within the same frame still shows.
  bool focused() const { return focused_; }
  uint64_t focusLosses() const { return focusLosses_; }
  void setFocused(bool focused) {
    if (focused_ && !focused) ++focusLosses_;
    focused_ = focused;
  }
  Random& random() { return random_; }
  // Callbacks from other threads land here and run on the frame loop, after input.
  MainThreadQueue& mainThread() { return mainThread_; }

  // --- scenes ---
  void setSceneList(SceneList list) { scenes_ = std::move(list); }
  const SceneList& sceneList() const { return scenes_; }
  // Loads take effect at the end of the current frame, replacing every object not kept alive.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
  void reloadActiveScene();
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneBuildIndex() const { return activeIndex_; }
  // Performs a pending load now (used at start-up, before the first frame).
  void flushSceneLoad();
  bool sceneLoadPending() const { return pendingLoad_ >= 0; }

  // --- objects ---
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Template& tmpl, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Template& tmpl, SceneObject* parent = nullptr);
  void destroy(SceneObject& object, float delaySeconds = 0);
  void destroy(Component& component);
  void keepAlive(SceneObject& object);  // kept across scene loads (applies to its root)

  // Active objects only, as the game expects; a name may be a path "root/child".
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // Including hidden objects: for tools, tests and scene builders.
  SceneObject* findIncludingInactive(std::string_view name) const;
  // In world order (objects as created, then their components as attached). The first lookup of
  // a type starts a list of that type's components, kept as components come and go, so these
  // cost the matches alone, never a walk of the whole world: systems call them every frame.
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    for (Component* c : indexed<T>().members)
      if (found(*c, includeInactive)) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : indexed<T>().members)
      if (found(*c, includeInactive)) out.push_back(static_cast<T*>(c));
    return out;
  }
  // Every live object in creation order.
  std::vector<SceneObject*> objects() const;
  size_t objectCount() const { return objects_.size(); }

  // --- trigger contacts (physics, or injected by tests and scripts) ---
  void sendTriggerEnter(SceneObject& a, SceneObject& b);
  void sendTriggerExit(SceneObject& a, SceneObject& b);

  // --- systems and services ---
  System& addSystem(std::unique_ptr<System> system);
  template <class T>
  T* system() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // Shared facilities by type (preference store, audio device, renderer, device services ...).
  template <class T>
  void setService(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- lifecycle plumbing for SceneObject and Component ---
  void objectActivationChanged(SceneObject& object, bool wasActiveInHierarchy);
  void componentAttached(Component& c);
  void componentEnabledChanged(Component& c);
  // Scene builders and templates run inside a build scope: Awake waits until it closes, so the
  // builder can fill a component's fields first.
  class BuildScope {
   public:
    explicit BuildScope(World& w);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

 private:
  void awaken(Component& c);
  void enableIfActive(Component& c);
  void disable(Component& c);
  void destroyNow(SceneObject& o);
  void performSceneLoad();
  void sweep();
  void runFixedSteps();
  void runInvokes();
  void runRoutines();
  void advanceAsyncLoad();
  void markDestroyed(SceneObject& o);

  // The components of one looked-up type, in world order.
  struct ComponentIndex {
    bool (*matches)(const Component&);
    std::vector<Component*> members;
  };
  template <class T>
  const ComponentIndex& indexed() const {
    static_assert(std::is_base_of_v<Component, T>);
    const auto it = indexByType_.find(std::type_index(typeid(T)));
    if (it != indexByType_.end()) return indexes_[it->second];
    return startIndex(std::type_index(typeid(T)),
                      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  const ComponentIndex& startIndex(std::type_index type, bool (*matches)(const Component&)) const;
  void addToIndexes(Component& c);
  void dropDestroyedFromIndexes();
  static bool found(const Component& c, bool includeInactive);
  static bool runnable(const Component& c);  // active, enabled and not destroyed
  static bool beforeInWorld(const Component* a, const Component* b);
  void collectLiveComponents(std::vector<Component*>& out) const;
  void componentScheduled(Component& c);

  Time time_;
  double fixedAccumulator_ = 0;
  bool audioPaused_ = false;
  bool focused_ = true;
  uint64_t focusLosses_ = 0;
  Random random_;
  MainThreadQueue mainThread_;
  SceneList scenes_;
  std::string activeScene_;
  int activeIndex_ = -1;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncLoad> pendingAsync_;
  std::shared_ptr<AsyncLoad> completingAsync_;
  int asyncIndex_ = -1;
  int asyncFramesLeft_ = 0;

  std::vector<std::shared_ptr<SceneObject>> objects_;
  std::vector<Component*> awaitingAwake_;   // added inside a build scope
  int buildDepth_ = 0;
  uint64_t nextObjectId_ = 1;
  uint64_t invokeSequence_ = 0;
  bool anyDestroyed_ = false;
  struct DelayedDestroy {
    Handle<SceneObject> target;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;

  // The frame's snapshot; nothing is freed before the sweep, which marks it stale if anything goes.
  std::vector<Component*> frameComponents_;
  bool frameComponentsStale_ = true;
  std::vector<Component*> invokers_;         // components that have scheduled deferred calls
  struct DueInvoke {
    double due;
    uint64_t sequence;
    Component* owner;
  };
  std::vector<DueInvoke> dueInvokes_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

  // Lookup caches: filled on demand by const lookups, hence mutable.
  mutable std::vector<ComponentIndex> indexes_;
  mutable std::unordered_map<std::type_index, size_t> indexByType_;
  // Which indexes a component's own (most derived) type joins, worked out once per type.
  mutable std::unordered_map<std::type_index, std::vector<size_t>> indexesOfType_;
  uint64_t nextAttachOrder_ = 1;

  friend class Component;
};

}  // namespace engine
