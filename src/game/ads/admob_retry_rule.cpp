/*
 * Runs each retry as a routine on the facade's handler, and only counts a failure when a retry is
 * actually started.
 */
#include "game/ads/admob_retry_rule.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_handler.h"

namespace Ostrel {

void applyAdmobRetryRule(engine::World& world, const std::string& slotName, int& counter,
                         std::function<void()> request, const std::shared_ptr<int>& pendingWaits) {
  AdManager* facade = AdManager::Instance(world).get();
  AdmobHandler* handler = facade ? facade->admobHandler.get() : nullptr;
  if (handler == nullptr) {
    engine::log::error("ADMOB " + slotName + " cannot retry: no ad facade with an AdMob handler");
    return;
  }
  // The limit itself still passes: with a limit of 3, counters 0 to 3 start four retries and a
  // counter of 4 stops.
  if (counter > facade->settings.adFailedCounterLimit) return;
  handler->startRoutine(handler->WaitAndRequestAgain(std::move(request), PendingWaitTicket(pendingWaits)));
  ++counter;
}

}  // namespace Ostrel
