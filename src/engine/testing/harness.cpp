/*
 * Wraps a Runtime so that tests can step it frame by frame and ask about its objects. Every wait
 * comes down to calls of Runtime::step with the fixed kFrame, and stops early once stopped() is
 * true. Calls that run game code outside a step hold a preference batch until they return. Lookups
 * for questions also see hidden objects, while a trigger given by name is looked up with the plain
 * find.
 */
#include "engine/testing/harness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/stop_request.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"

namespace engine {

RuntimeOptions Harness::headlessInMemory() {
  RuntimeOptions o;
  o.headless = true;
  o.profile = std::string(PrefStore::kInMemory);
  return o;
}

// sink_ is declared before runtime_, so it exists while the runtime starts up and is destroyed
// after it. Keep that member order.
Harness::Harness(SceneList scenes, RuntimeOptions options)
    : sink_(/*quiet=*/true), runtime_(std::make_unique<Runtime>(std::move(options), std::move(scenes))) {
  // A script in the window must print what it prints headless, on any machine.
  if (Renderer* renderer = runtime_->world().service<Renderer>()) renderer->setScripted(true);
}

bool Harness::load(std::string_view scene) {
  const PrefStore::Batch batch = prefs().batch();
  World& w = world();
  bool ok = false;
  if (!scene.empty() && scene.front() == '#') {
    int index = -1;
    const std::string digits(scene.substr(1));
    try {
      size_t used = 0;
      index = std::stoi(digits, &used);
      // The whole rest of the name must be a number: "#12" gives 12, while "#12a" uses two of
      // three characters and gives -1. A bare "#" makes stoi throw, which ends in -1 too.
      if (used != digits.size()) index = -1;
    } catch (...) {
      index = -1;
    }
    ok = index >= 0 && w.sceneList().at(index) != nullptr && w.loadScene(index);
  } else {
    ok = w.sceneList().indexOf(scene) >= 0 && w.loadScene(scene);
  }
  if (ok) w.flushSceneLoad();
  return ok;
}

bool Harness::stopped() const { return stopRequested() != 0 || runtime_->quitRequested(); }

void Harness::frames(int count) {
  for (int i = 0; i < count && !stopped(); ++i) runtime_->step(kFrame);
}

void Harness::waitReal(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool Harness::waitGame(double seconds, double maxRealSeconds) {
  // The small allowance absorbs the rounding error of many added frame times, which could
  // otherwise cost one extra frame.
  const double target = world().time().time + seconds - 1e-9;
  double real = 0;
  while (world().time().time < target) {
    // real adds up simulated frames, not clock time. With the time scale at 0 and a limit of 1 s,
    // this gives up after about 60 steps.
    if (real >= maxRealSeconds || stopped()) return false;
    runtime_->step(kFrame);
    real += kFrame;
  }
  return true;
}

// An active object wins over a hidden one of the same name, because the hidden ones are searched
// only when the first lookup finds nothing.
SceneObject* Harness::findAnywhere(std::string_view name) const {
  // Scripts ask about hidden objects too ("active NAME" must be able to say false).
  if (SceneObject* o = runtime_->world().find(name)) return o;
  return runtime_->world().findIncludingInactive(name);
}

SceneObject* Harness::triggerSubject() const {
  return triggerSubjectTag_.empty() ? nullptr : runtime_->world().findWithTag(triggerSubjectTag_);
}

SceneObject* Harness::resolveTrigger(std::string_view trigger) const {
  World& w = runtime_->world();
  if (trigger.empty() || trigger.front() != '#') return w.find(trigger);
  SceneObject* subject = triggerSubject();
  SceneObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (SceneObject* o : w.findAllWithTag(trigger.substr(1))) {
    // Without a subject every distance is 0, and the strict comparison below keeps the first
    // object found. Equal distances are settled the same way: of 5, 2 and 2, the second object
    // stays.
    const float d = subject ? distance(o->transform().position(), subject->transform().position()) : 0.0f;
    if (d < bestDistance) {
      bestDistance = d;
      best = o;
    }
  }
  return best;
}

bool Harness::enter(std::string_view trigger) {
  const PrefStore::Batch batch = prefs().batch();
  SceneObject* subject = triggerSubject();
  SceneObject* volume = resolveTrigger(trigger);
  if (subject == nullptr || volume == nullptr) return false;
  world().sendTriggerEnter(*subject, *volume);
  return true;
}

bool Harness::exit(std::string_view trigger) {
  const PrefStore::Batch batch = prefs().batch();
  SceneObject* subject = triggerSubject();
  SceneObject* volume = resolveTrigger(trigger);
  if (subject == nullptr || volume == nullptr) return false;
  world().sendTriggerExit(*subject, *volume);
  return true;
}

std::optional<bool> Harness::active(std::string_view name) const {
  const SceneObject* o = findAnywhere(name);
  if (o == nullptr) return std::nullopt;
  return o->activeInHierarchy();
}

float Harness::timeScale() const { return runtime_->world().timeScale(); }

std::string Harness::scene() const { return runtime_->world().activeSceneName(); }

std::vector<std::string> Harness::invokes() const {
  struct Entry {
    double due;
    uint64_t sequence;
    std::string name;
  };
  std::vector<Entry> all;
  for (SceneObject* o : runtime_->world().objects())
    for (const auto& c : o->components())
      for (const auto& i : c->pendingInvokes())
        if (!i.cancelled) all.push_back({i.dueIn(runtime_->world().time()), i.sequence, i.name});
  // Calls due at the same moment are ordered by sequence number, which keeps the answer the same
  // from run to run. Due times 0.5 (sequence 7), 0.5 (3) and 0.2 (9) come out as 9, 3, 7.
  std::sort(all.begin(), all.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  std::vector<std::string> names;
  names.reserve(all.size());
  for (auto& e : all) names.push_back(std::move(e.name));
  return names;
}

}  // namespace engine
