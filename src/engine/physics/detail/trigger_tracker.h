#pragma once
// Bookkeeping of which (trigger, body) pairs touch, turning each step's contact set into Enter and
// Exit events. Pairs are keyed by creation serials so the event order is deterministic.
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine::detail {

struct TriggerContact {
  std::uint64_t triggerSerial = 0;
  std::uint64_t otherSerial = 0;
  std::uint64_t triggerId = 0;
  std::uint64_t otherId = 0;
};

class TriggerTracker {
 public:
  // Takes the pairs touching after a step (duplicates allowed) and appends the Exit events of
  // pairs that stopped touching, then the Enter events of new ones. Exit carries the ids of Enter.
  void update(const std::vector<TriggerContact>& touching, std::vector<TriggerEvent>& out);
  // Drops every pair the body (or trigger) is part of, appending their Exit events.
  void forget(std::uint64_t serial, std::vector<TriggerEvent>& out);
  std::size_t size() const { return inside_.size(); }

 private:
  struct PairKey {
    std::uint64_t trigger = 0;
    std::uint64_t other = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct PairIds {
    std::uint64_t trigger = 0;
    std::uint64_t other = 0;
  };
  std::map<PairKey, PairIds> inside_;
};

}  // namespace engine::detail
