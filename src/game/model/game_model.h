#pragma once
// The game model of a run as the components reach it: its parts over the World's profile, all
// telling one event hub. This is the model's only contact with the World: the hub is kept as
// one of its services, made on first use, so every scene's components hear the same events.
#include "engine/prefs/pref_store.h"
#include "game/model/drive_setup.h"
#include "game/model/events.h"
#include "game/model/garage.h"
#include "game/model/progress.h"
#include "game/model/tutorial.h"
#include "game/model/wallet.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game::model {

class GameModel {
 public:
  GameModel(engine::PrefStore& prefs, EventHub& events) : prefs_(prefs), events_(events) {}

  Wallet wallet() const { return {prefs_, events_}; }
  Garage garage() const { return {prefs_, events_}; }
  Tutorial tutorial() const { return {prefs_, events_}; }
  DriveSetup drive() const { return DriveSetup(prefs_); }
  Progress progress() const { return Progress(prefs_); }
  [[nodiscard]] Subscription subscribe(Listener listener) const { return events_.subscribe(std::move(listener)); }

 private:
  engine::PrefStore& prefs_;
  EventHub& events_;
};

GameModel of(engine::World& world);
GameModel of(const engine::Component& component);

}  // namespace game::model
