/*
 * Compares each step's touching pairs with those remembered in inside_ and reports the
 * differences. Exits are appended before enters, and the new set then replaces the old.
 */
#include "engine/physics/detail/trigger_tracker.h"

namespace engine::detail {

void TriggerTracker::update(const std::vector<TriggerContact>& touching, std::vector<TriggerEvent>& out) {
  std::map<PairKey, PairIds> now;
  for (const TriggerContact& c : touching) {
    // Keeps the first entry of a duplicate pair, so several contacts give one event.
    now.try_emplace(PairKey{c.triggerSerial, c.otherSerial}, PairIds{c.triggerId, c.otherId});
  }
  for (const auto& [key, ids] : inside_) {
    if (!now.contains(key)) out.push_back({TriggerPhase::Exit, ids.trigger, ids.other});
  }
  for (auto& [key, ids] : now) {
    const auto known = inside_.find(key);
    if (known == inside_.end()) {
      out.push_back({TriggerPhase::Enter, ids.trigger, ids.other});
    } else {
      ids = known->second;  // keep the ids the Enter reported
    }
  }
  inside_ = std::move(now);
}

// Removing the pairs here also keeps the next update from reporting the same exits again.
void TriggerTracker::forget(std::uint64_t serial, std::vector<TriggerEvent>& out) {
  for (auto it = inside_.begin(); it != inside_.end();) {
    if (it->first.trigger == serial || it->first.other == serial) {
      out.push_back({TriggerPhase::Exit, it->second.trigger, it->second.other});
      it = inside_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::detail
