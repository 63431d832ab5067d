#pragma once
// What the game model tells the components: one typed event per change, delivered at once to
// every listener. A listener lives as long as the Subscription it got; components keep theirs
// as a field, so a destroyed component never hears another event.
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "game/model/tutorial_step.h"
#include "game/profile/profile_keys.h"

namespace game::model {

struct CoinsChanged {
  int balance;
};

struct CarBought {
  int vehicle;
};

// What an upgrade press did to a stat.
enum class UpgradeOutcome {
  Refused,    // the balance is below the stat's price: nothing changed
  Stepped,    // one of the four steps was bought
  Completed,  // the press after the fourth: the stat now reads "UPGRADED" at no price
  Unchanged,  // the saved step counter is out of range; only the level bars moved
};

struct UpgradePressed {
  profile::Stat stat;
  int vehicle;
  UpgradeOutcome outcome;
  int step;  // the step bought, 1..4, for Stepped; 0 otherwise
};

struct TutorialAdvanced {
  TutorialStep from;
  TutorialStep to;
};

using Event = std::variant<CoinsChanged, CarBought, UpgradePressed, TutorialAdvanced>;
using Listener = std::function<void(const Event&)>;

// Ends its listener when destroyed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
  void reset() { listener_.reset(); }

 private:
  std::shared_ptr<Listener> listener_;
};

class EventHub {
 public:
  [[nodiscard]] Subscription subscribe(Listener listener);
  // Listeners added while an event is delivered hear the next one; one ended hears no more.
  void publish(const Event& event);

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

// Calls f only for events of type E: `on<CoinsChanged>(e, [&](const CoinsChanged& c) {...})`.
template <class E, class F>
void on(const Event& event, F&& f) {
  if (const E* e = std::get_if<E>(&event)) f(*e);
}

}  // namespace game::model
