/*
 * Drives scene objects and their components through frames, waking, hiding, destruction and scene
 * switches. Components wake when attached or shown, or when the outermost build scope closes, and
 * that marks the frame's component snapshot stale for a rebuild. Destruction first only sets
 * flags; the sweep after the systems' endFrame runs the callbacks and drops the owning pointers,
 * so the plain component pointers in the snapshot, the invoker list and the lookup lists stay
 * usable until then. Scene loads are likewise only noted when asked for, and carried out after the
 * sweep or by an explicit flush.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

World::World(uint64_t seed) : random_(seed) {}

World::~World() {
  // Components see their OnDisable/OnDestroy while the systems they may talk to still exist.
  for (const auto& o : objects_) markDestroyed(*o);
  sweep();
  // The sweep leaves only objects that an OnDestroy created meanwhile; they are freed here, still
  // ahead of the systems and services.
  objects_.clear();
  systems_.clear();
  services_.clear();
}

// ---------------------------------------------------------------- frame loop

void World::frame(double realDeltaSeconds) {
  const float real = static_cast<float>(std::max(0.0, realDeltaSeconds));
  time_.frameCount++;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  // The cap comes before the scale: a 1 s stall at time scale 2 gives about 0.667 s of game time,
  // while unscaledDeltaTime stays 1.
  time_.deltaTime = std::min(real, Time::kMaximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  for (auto& s : systems_) s->beginFrame(*this);
  mainThread_.drain();

  // One snapshot serves the whole frame: components added during it join next frame, and every
  // call re-checks that its component is still active, enabled and not destroyed. The snapshot
  // is kept for the next frame unless a component woke, went or was shown or hidden meanwhile.
  if (frameComponentsStale_) {
    // Cleared before the callbacks below, so a component woken by a Start or Update sets it again
    // and joins next frame.
    frameComponentsStale_ = false;
    collectLiveComponents(frameComponents_);
  }
  // New components start before their first physics step or Update.
  for (Component* c : frameComponents_)
    if (!c->started_ && runnable(*c)) {
      // A component that is disabled now stays unstarted, and gets its Start in the first frame
      // that finds it enabled.
      c->started_ = true;
      c->Start();
    }

  runFixedSteps();

  for (Component* c : frameComponents_)
    if (c->started_ && runnable(*c)) c->Update();

  runInvokes();
  runRoutines();

  for (Component* c : frameComponents_)
    if (c->started_ && runnable(*c)) c->LateUpdate();

  for (auto& s : systems_) s->endFrame(*this);

  sweep();
  // Runs ahead of the test below because it may set pendingLoad_: a countdown that ends here
  // switches scenes in this same frame.
  advanceAsyncLoad();
  if (pendingLoad_ >= 0) performSceneLoad();
}

void World::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  // Lets a step run when only float rounding holds it back. At time scale 1 a capped frame adds
  // 0.33333334 to an empty accumulator, while 40 steps take 0.33333335; without the slack the 40th
  // would wait a frame.
  constexpr double kEpsilon = 1e-7;
  while (fixedAccumulator_ + kEpsilon >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.fixedTime += Time::kFixedDeltaTime;
    for (Component* c : frameComponents_)
      if (c->started_ && runnable(*c)) c->FixedUpdate();
    for (auto& s : systems_) s->fixedStep(*this, Time::kFixedDeltaTime);
  }
  // The last step may overdraw by up to the slack; that tiny debt is dropped, not carried.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

bool World::runnable(const Component& c) {
  return c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy_;
}

// Disabled components are collected too. Enabling one does not mark the snapshot stale, so it must
// already be listed, and runnable() decides at each call.
void World::collectLiveComponents(std::vector<Component*>& out) const {
  out.clear();
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->components_.empty() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components_)
      if (!c->destroyed_ && c->awoken_) out.push_back(c.get());
  }
}

// Gathers the due calls first, then runs them. A call scheduled by one of them therefore waits for
// the next frame, even with no delay.
void World::runInvokes() {
  using Due = DueInvoke;
  std::vector<Due>& due = dueInvokes_;
  due.clear();
  for (Component* c : invokers_) {
    if (c->destroyed_) continue;
    for (const auto& i : c->invokes_)
      if (!i.cancelled && i.dueIn(time_) <= 0) due.push_back({i.dueIn(time_), i.sequence, c});
  }
  if (due.empty()) return;
  // The time left is zero or negative here, so the longest overdue call runs first; equal times go
  // by sequence number.
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  for (const Due& d : due) {
    Component& c = *d.owner;
    if (c.destroyed_ || c.owner_->destroyed_) continue;
    // Looked up again by number, since an earlier call in this pass may have cancelled or removed
    // this one.
    auto it = std::find_if(c.invokes_.begin(), c.invokes_.end(),
                           [&](const PendingInvoke& i) { return i.sequence == d.sequence; });
    if (it == c.invokes_.end() || it->cancelled) continue;
    // The call may schedule or cancel others on the same component: keep nothing of the list.
    const std::function<void()> call = it->call;
    if (it->repeatRate < 0) {
      it->cancelled = true;
    } else {
      // Counts on from the old due time, not from now, so late frames cause no drift: due at 1.0
      // with rate 0.5 and run at 1.2, it is next due at 1.5. The floor of one fixed step keeps a
      // zero rate moving forward. A call runs at most once per frame, so a backlog is worked off
      // over several.
      it->due += std::max(it->repeatRate, Time::kFixedDeltaTime);
    }
    if (call) call();
  }
  for (Component* c : invokers_) std::erase_if(c->invokes_, [](const PendingInvoke& i) { return i.cancelled; });
}

void World::componentScheduled(Component& c) {
  // An entry stays until its component is destroyed, even with no calls left. A second entry would
  // run a repeating call twice in one frame.
  if (!c.registeredInvoker_) {
    c.registeredInvoker_ = true;
    invokers_.push_back(&c);
  }
}

void World::runRoutines() {
  for (Component* c : frameComponents_) {
    // enabled_ is not asked: a disabled component's routines go on, and only hiding its object or
    // destroying it stops them here.
    if (c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
    if (c->routines_.empty()) continue;
    ++c->resumingDepth_;
    // Index and size are read afresh each turn, so slots appended by a resumed routine are reached
    // in this pass if already due.
    for (size_t i = 0; i < c->routines_.size(); ++i) {
      if (c->destroyed_) break;
      auto& slot = c->routines_[i];
      if (slot.stopped || !slot.routine.due()) continue;
      slot.routine.resume();  // may start routines on c, moving the slots
    }
    --c->resumingDepth_;
    std::erase_if(c->routines_, [](const Component::RoutineSlot& s) { return s.stopped || s.routine.done(); });
  }
}

// ---------------------------------------------------------------- lifecycle

World::BuildScope::BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
  // Only the outermost scope wakes anything, so templates nested in a scene build wait for the
  // whole scene.
  if (--world_.buildDepth_ > 0) return;
  std::vector<Component*> pending;
  // Swapped out first because an Awake may instantiate: that opens a scope of its own, which fills
  // and empties the member list while this loop runs.
  pending.swap(world_.awaitingAwake_);
  for (Component* c : pending) {
    // Components of hidden objects are passed over here; objectActivationChanged wakes them when
    // the object is first shown.
    if (c->destroyed_ || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
    world_.awaken(*c);
    world_.enableIfActive(*c);
  }
}

void World::awaken(Component& c) {
  if (c.awoken_) return;
  // Set before the call, so an Awake that leads back here does not run twice.
  c.awoken_ = true;
  frameComponentsStale_ = true;
  c.Awake();
}

void World::enableIfActive(Component& c) {
  if (c.enableCalled_ || !c.awoken_ || !c.enabled_ || c.destroyed_ || !c.owner_->activeInHierarchy()) return;
  // enableCalled_ pairs the callbacks: OnDisable comes only after an OnEnable, and neither repeats
  // without the other between.
  c.enableCalled_ = true;
  c.OnEnable();
}

void World::disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

void World::componentAttached(Component& c) {
  // The order number must be set before indexing, which sorts by it. Lookup lists take the
  // component even while it is hidden or not yet awake.
  c.attachOrder_ = nextAttachOrder_++;
  addToIndexes(c);
  if (buildDepth_ > 0) {
    awaitingAwake_.push_back(&c);
    return;
  }
  if (!c.owner_->activeInHierarchy()) return;
  awaken(c);
  enableIfActive(c);
}

void World::componentEnabledChanged(Component& c) {
  if (c.enabled_) {
    enableIfActive(c);
  } else {
    disable(c);
  }
}

void World::objectActivationChanged(SceneObject& object, bool wasActiveInHierarchy) {
  const bool now = object.activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  frameComponentsStale_ = true;
  // Pre-order walk of the part of the subtree whose state flips (a child hidden by its own flag
  // does not flip).
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o != &object && !o->active_) continue;
    const auto comps = o->components_;  // callbacks may add components
    for (const auto& c : comps) {
      if (c->destroyed_) continue;
      if (now) {
        if (buildDepth_ > 0 && !c->awoken_) continue;  // woken when the build scope closes
        awaken(*c);
        enableIfActive(*c);
      } else {
        disable(*c);
        c->stopAllRoutines();  // a hidden object's routines end, as on a phone engine
      }
    }
    auto kids = o->transform_.children();
    // Pushed in reverse so that the first child is popped, and called, first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
}

// ---------------------------------------------------------------- objects

SceneObject& World::createObject(std::string name, SceneObject* parent) {
  auto o = std::make_shared<SceneObject>(*this, std::move(name), nextObjectId_++);
  SceneObject& ref = *o;
  // Ids grow and objects are appended, so objects_ stays in id order, which beforeInWorld relies
  // on.
  objects_.push_back(std::move(o));
  if (parent != nullptr) ref.transform().setParent(parent, false);
  return ref;
}

SceneObject& World::instantiate(const Template& tmpl, SceneObject* parent) {
  // Open until return, so parenting is done before any Awake runs.
  BuildScope scope(*this);
  SceneObject& root = tmpl(*this);
  if (parent != nullptr) root.transform().setParent(parent, false);
  return root;
}

SceneObject& World::instantiate(const Template& tmpl, Vec3 position, Quat rotation, SceneObject* parent) {
  BuildScope scope(*this);
  SceneObject& root = tmpl(*this);
  if (parent != nullptr) root.transform().setParent(parent, false);
  // These are world values, so they are set after parenting; set earlier, the parent's own
  // transform would shift them.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  return root;
}

void World::markDestroyed(SceneObject& o) {
  if (o.destroyed_) return;
  o.destroyed_ = true;
  anyDestroyed_ = true;
  frameComponentsStale_ = true;
  for (SceneObject* c : o.transform_.children()) markDestroyed(*c);
}

void World::destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    // Kept as a handle, since the object may be destroyed by other means first. The due time is
    // game time, so a time scale of 0 holds it back.
    delayedDestroys_.push_back({object.handle(), time_.time + delaySeconds});
    return;
  }
  markDestroyed(object);
}

void World::destroy(Component& component) {
  component.destroyed_ = true;
  anyDestroyed_ = true;
  frameComponentsStale_ = true;
}

void World::keepAlive(SceneObject& object) { object.transform().root().keepAlive_ = true; }

void World::sweep() {
  for (auto& d : delayedDestroys_)
    if (d.due <= time_.time)
      if (SceneObject* o = d.target.get()) markDestroyed(*o);
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return d.due <= time_.time || !d.target; });

  // OnDestroy may destroy more: repeat until nothing is marked.
  while (anyDestroyed_) {
    // Cleared before the callbacks, so anything they mark brings another round.
    anyDestroyed_ = false;
    std::vector<std::shared_ptr<SceneObject>> dead;
    std::vector<std::shared_ptr<Component>> deadComponents;
    for (const auto& o : objects_) {
      if (o->destroyed_) {
        // This shared pointer keeps the object alive through its callbacks once objects_ has let
        // go of it.
        dead.push_back(o);
        continue;
      }
      for (const auto& c : o->components_)
        if (c->destroyed_) deadComponents.push_back(c);
    }
    std::erase_if(objects_, [](const std::shared_ptr<SceneObject>& o) { return o->destroyed_; });
    // Marking an object does not mark its components; the two clean-ups below test the component's
    // own flag.
    for (const auto& o : dead)
      for (const auto& c : o->components_) c->destroyed_ = true;
    // The invoker list and the lookup lists hold plain pointers: forget the dying before they are freed.
    std::erase_if(invokers_, [](const Component* c) { return c->destroyed_; });
    dropDestroyedFromIndexes();
    for (const auto& c : deadComponents) {
      disable(*c);
      if (c->awoken_) c->OnDestroy();
      c->invokes_.clear();
      c->stopAllRoutines();
      // The owner lives on, so its list must drop the component; deadComponents still holds it
      // until the round ends.
      std::erase(c->owner_->components_, c);
    }
    // Every dying object gets its OnDisable calls before the first OnDestroy of this group.
    for (const auto& o : dead)
      for (const auto& c : o->components_) {
        c->destroyed_ = true;
        disable(*c);
      }
    for (const auto& o : dead)
      for (const auto& c : o->components_)
        if (c->awoken_) c->OnDestroy();
    // Only a surviving parent needs its child list mended; a dying one is freed along with it.
    for (const auto& o : dead)
      if (SceneObject* p = o->transform_.parent(); p != nullptr && !p->destroyed_) p->transform_.dropChild(*o);
    // dead goes out of scope here: objects and their components are freed.
  }
}

SceneObject* World::find(std::string_view name) const {
  // For "a/b/c" the head is "a" and "b/c" is sought below it. The head may be any object, not just
  // a root, and if one "a" fails the next is tried.
  const size_t slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->name_ != head) continue;
    if (slash == std::string_view::npos) {
      if (o->activeInHierarchy()) return o.get();
      continue;
    }
    SceneObject* deeper = o->transform_.find(name.substr(slash + 1));
    if (deeper != nullptr && deeper->activeInHierarchy()) return deeper;
  }
  return nullptr;
}

// ---------------------------------------------------------------- component lookup lists

// World order: objects by creation (their ids grow), an object's components by attachment.
bool World::beforeInWorld(const Component* a, const Component* b) {
  const uint64_t ownerA = a->owner_->id();
  const uint64_t ownerB = b->owner_->id();
  return ownerA != ownerB ? ownerA < ownerB : a->attachOrder_ < b->attachOrder_;
}

bool World::found(const Component& c, bool includeInactive) {
  // Dying components stay in the lookup lists until the sweep, so they are filtered out here.
  return !c.destroyed_ && !c.owner_->destroyed_ && (includeInactive || c.owner_->activeInHierarchy());
}

const World::ComponentIndex& World::startIndex(std::type_index type, bool (*matches)(const Component&)) const {
  ComponentIndex index{matches, {}};
  // Walking in creation and attachment order yields a sorted list, which later insertions depend
  // on.
  for (const auto& o : objects_)
    for (const auto& c : o->components_)
      if (matches(*c)) index.members.push_back(c.get());
  indexByType_.emplace(type, indexes_.size());
  indexes_.push_back(std::move(index));
  indexesOfType_.clear();  // every type must be matched against the new index too
  // The reference holds until another type's list is started, which may move the vector.
  return indexes_.back();
}

void World::addToIndexes(Component& c) {
  if (indexes_.empty()) return;
  // A type that matches no list still gets an empty entry, so its tests are not repeated for each
  // new component.
  auto [it, added] = indexesOfType_.try_emplace(std::type_index(typeid(c)));
  if (added)
    for (size_t i = 0; i < indexes_.size(); ++i)
      if (indexes_[i].matches(c)) it->second.push_back(i);
  for (const size_t i : it->second) {
    std::vector<Component*>& members = indexes_[i].members;
    // Mostly the newest object's: an append.
    members.insert(std::upper_bound(members.begin(), members.end(), &c, beforeInWorld), &c);
  }
}

void World::dropDestroyedFromIndexes() {
  for (ComponentIndex& index : indexes_)
    std::erase_if(index.members, [](const Component* c) { return c->destroyed_; });
}

SceneObject* World::findIncludingInactive(std::string_view name) const {
  // Compares the whole name: unlike in find, a slash does not make a path.
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->name_ == name) return o.get();
  return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> World::objects() const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

void World::sendTriggerEnter(SceneObject& a, SceneObject& b) {
  // Trigger contacts reach every woken component of an active object, enabled or not.
  auto deliver = [](SceneObject& self, SceneObject& other) {
    if (self.destroyed_ || !self.activeInHierarchy()) return;
    // The copy keeps the loop valid if a callback adds components; those added get no call for
    // this contact.
    const auto comps = self.components_;
    for (const auto& c : comps)
      if (c->awoken_ && !c->destroyed_) c->OnTriggerEnter(other);
  };
  deliver(a, b);
  // Tested afresh: if a's callbacks destroyed or hid b, b hears nothing, but b is still told of an
  // a that was just destroyed.
  deliver(b, a);
}

void World::sendTriggerExit(SceneObject& a, SceneObject& b) {
  auto deliver = [](SceneObject& self, SceneObject& other) {
    if (self.destroyed_ || !self.activeInHierarchy()) return;
    const auto comps = self.components_;
    for (const auto& c : comps)
      if (c->awoken_ && !c->destroyed_) c->OnTriggerExit(other);
  };
  deliver(a, b);
  deliver(b, a);
}

System& World::addSystem(std::unique_ptr<System> system) {
  // Systems are called in the order they were added, at each point of the frame.
  systems_.push_back(std::move(system));
  return *systems_.back();
}

// ---------------------------------------------------------------- scenes

bool World::loadScene(std::string_view name) {
  const int index = scenes_.indexOf(name);
  if (index < 0) {
    log::error("scene '" + std::string(name) + "' is not in the scene list");
    return false;
  }
  return loadScene(index);
}

bool World::loadScene(int buildIndex) {
  if (scenes_.at(buildIndex) == nullptr) {
    log::error("scene number " + std::to_string(buildIndex) + " is not in the scene list");
    return false;
  }
  // The latest request wins. An async load still counting down is dropped, and its handle's isDone
  // stays false.
  pendingLoad_ = buildIndex;
  pendingAsync_.reset();
  return true;
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(std::string_view name) {
  const int index = scenes_.indexOf(name);
  if (index < 0) {
    log::error("scene '" + std::string(name) + "' is not in the scene list");
    return std::make_shared<AsyncLoad>();
  }
  return loadSceneAsync(index);
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(int buildIndex) {
  // A failed request still returns a handle, with progress 0 and isDone false, so callers need no
  // null check.
  auto op = std::make_shared<AsyncLoad>();
  if (scenes_.at(buildIndex) == nullptr) {
    log::error("scene number " + std::to_string(buildIndex) + " is not in the scene list");
    return op;
  }
  pendingAsync_ = op;
  asyncIndex_ = buildIndex;
  asyncFramesLeft_ = 2;  // the new scene is ready two frames later
  return op;
}

void World::advanceAsyncLoad() {
  if (!pendingAsync_) return;
  if (asyncFramesLeft_ > 0) --asyncFramesLeft_;
  // Asked for during frame N, a load shows 0.5 at the end of N and 0.9 at the end of N+1, where it
  // switches unless activation is held; then it is tested again each frame.
  pendingAsync_->progress = asyncFramesLeft_ > 0 ? 0.5f : 0.9f;
  if (asyncFramesLeft_ == 0 && pendingAsync_->allowSceneActivation) {
    pendingLoad_ = asyncIndex_;
    completingAsync_ = std::move(pendingAsync_);
  }
}

void World::reloadActiveScene() {
  if (activeIndex_ >= 0) loadScene(activeIndex_);
}

void World::flushSceneLoad() {
  if (pendingLoad_ >= 0) performSceneLoad();
}

void World::performSceneLoad() {
  const SceneEntry* entry = scenes_.at(pendingLoad_);
  const int index = pendingLoad_;
  // Cleared first, so a load requested by the callbacks or Awakes below is kept for later.
  pendingLoad_ = -1;
  if (entry == nullptr) return;
  for (auto& s : systems_) s->sceneUnloading(*this);
  for (const auto& o : objects_)
    if (!o->transform_.root().keepAlive_) markDestroyed(*o);
  // The old scene's OnDestroy calls finish before the new scene's name is set or its objects are
  // built.
  sweep();
  activeScene_ = entry->name;
  activeIndex_ = index;
  {
    // Closing this scope wakes the whole scene, so an async load is reported done only after every
    // Awake has run.
    BuildScope scope(*this);
    entry->build(*this);
  }
  if (completingAsync_) {
    completingAsync_->progress = 1;
    completingAsync_->isDone = true;
    completingAsync_.reset();
  }
}

}  // namespace engine
