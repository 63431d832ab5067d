/*
 * Each listener method hands onFrameLoop the queue, the weak handler and a small lambda, then
 * invokes the resulting wrapper with the SDK's arguments. Only the lambdas touch the handler, and
 * each one calls the handler method that matches the event. The bridge makes no decisions and
 * changes no state of its own, so retries and payouts are settled entirely in the handler.
 */
#include "game/ads/tamsel_listener_bridge.h"

#include "game/ads/frame_loop_delivery.h"
#include "game/ads/tamsel_ads_handler.h"

namespace Ostrel {

using platform::TamselInitializationError;
using platform::TamselLoadError;
using platform::TamselShowCompletionState;
using platform::TamselShowError;

// The handler owns this bridge through a shared_ptr, so a strong pointer back would form a cycle
// that keeps both alive.
TamselListenerBridge::TamselListenerBridge(engine::MainThreadQueue& frameLoop, std::weak_ptr<TamselAdsHandler> handler)
    : frameLoop_(frameLoop), handler_(std::move(handler)) {}

void TamselListenerBridge::onInitializationComplete() {
  // The empty parentheses at the end invoke the wrapper that onFrameLoop returns; methods with
  // arguments pass them in that place.
  onFrameLoop(frameLoop_, handler_, [](TamselAdsHandler& h) { h.OnInitializationComplete(); })();
}

void TamselListenerBridge::onInitializationFailed(TamselInitializationError error, const std::string& message) {
  // The lambda takes the handler first and then the event's arguments in the order in which the
  // wrapper is called.
  onFrameLoop(frameLoop_, handler_, [](TamselAdsHandler& h, TamselInitializationError e, const std::string& m) {
    h.OnInitializationFailed(e, m);
  })(error, message);
}

void TamselListenerBridge::onAdLoaded(const std::string& placementId) {
  onFrameLoop(frameLoop_, handler_, [](TamselAdsHandler& h, const std::string& p) { h.OnTamselAdsAdLoaded(p); })(
      placementId);
}

void TamselListenerBridge::onAdFailedToLoad(const std::string& placementId, TamselLoadError error,
                                            const std::string& message) {
  onFrameLoop(frameLoop_, handler_,
              [](TamselAdsHandler& h, const std::string& p, TamselLoadError e, const std::string& m) {
                h.OnTamselAdsFailedToLoad(p, e, m);
              })(placementId, error, message);
}

void TamselListenerBridge::onShowFailure(const std::string& placementId, TamselShowError error,
                                         const std::string& message) {
  onFrameLoop(frameLoop_, handler_,
              [](TamselAdsHandler& h, const std::string& p, TamselShowError e, const std::string& m) {
                h.OnTamselAdsShowFailure(p, e, m);
              })(placementId, error, message);
}

void TamselListenerBridge::onShowStart(const std::string& placementId) {
  onFrameLoop(frameLoop_, handler_, [](TamselAdsHandler& h, const std::string& p) { h.OnTamselAdsShowStart(p); })(
      placementId);
}

void TamselListenerBridge::onShowClick(const std::string& placementId) {
  onFrameLoop(frameLoop_, handler_, [](TamselAdsHandler& h, const std::string& p) { h.OnTamselAdsShowClick(p); })(
      placementId);
}

// Every completion state is passed on, not just a finished view; the handler decides which one
// pays.
void TamselListenerBridge::onShowComplete(const std::string& placementId, TamselShowCompletionState state) {
  onFrameLoop(frameLoop_, handler_, [](TamselAdsHandler& h, const std::string& p, TamselShowCompletionState s) {
    h.OnTamselAdsShowComplete(p, s);
  })(placementId, state);
}

}  // namespace Ostrel
