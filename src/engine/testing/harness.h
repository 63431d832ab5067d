#pragma once
// Drives a real World headless for tests and scripts: load scenes, advance frames, game time or
// real time, press buttons by object name, inject touches and trigger contacts, read texts,
// fills, flags and captured log lines. Frames are 1/60 s of real time on a simulated clock.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/rect.h"

namespace engine {

class PrefStore;
class SceneObject;

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit Harness(SceneList scenes, RuntimeOptions options = headlessInMemory());
  static RuntimeOptions headlessInMemory();

  Runtime& runtime() { return *runtime_; }
  World& world() { return runtime_->world(); }
  PrefStore& prefs() { return runtime_->prefs(); }

  // Scenes: by name, or "#N" for a build number; the new scene's objects exist on return.
  bool load(std::string_view scene);

  // Frames and waits end early once the run is asked to stop (a signal, the window closed).
  bool stopped() const;
  void frames(int count);
  void waitReal(double seconds);
  // Advances until the given span of game time has passed; false when the time scale kept it
  // from passing within maxRealSeconds.
  bool waitGame(double seconds, double maxRealSeconds = 600);

  // UI, as a finger would: only an active, interactable button reacts. These, the trigger calls
  // and load run game code between frames, so each saves its profile writes as one group, as a
  // frame does.
  bool press(std::string_view buttonName);
  bool hold(std::string_view buttonName);
  bool release(std::string_view buttonName);
  bool setSlider(std::string_view name, float value);
  bool typeInto(std::string_view name, const std::string& text);
  void touchDown(int finger, float x, float y);
  void touchMove(int finger, float x, float y);
  void touchUp(int finger, float x, float y);

  // The object that enter and exit move into trigger volumes is found by this tag (the game
  // sets the tag of whatever its scripts move); with none set, both find no one.
  void setTriggerSubjectTag(std::string tag) { triggerSubjectTag_ = std::move(tag); }
  // The tagged subject enters or leaves a trigger volume: by object name, or "#TAG" for the
  // active object with that tag nearest the subject. False when either is missing.
  bool enter(std::string_view trigger);
  bool exit(std::string_view trigger);

  std::optional<std::string> text(std::string_view name) const;
  std::optional<bool> active(std::string_view name) const;  // active in hierarchy
  std::optional<float> fill(std::string_view name) const;
  // A UI object's rectangle in window pixels, origin bottom-left (shown or hidden alike).
  std::optional<Rect> rect(std::string_view name) const;
  float timeScale() const;
  std::string scene() const;
  std::vector<std::string> invokes() const;  // pending deferred calls, soonest first

  // Log lines captured since the last call.
  std::vector<log::Line> takeLog() { return sink_.take(); }
  const log::CaptureSink& logSink() const { return sink_; }

 private:
  SceneObject* resolveTrigger(std::string_view trigger) const;
  SceneObject* findAnywhere(std::string_view name) const;
  SceneObject* triggerSubject() const;

  log::CaptureSink sink_;
  std::unique_ptr<Runtime> runtime_;
  std::string triggerSubjectTag_;
};

}  // namespace engine
