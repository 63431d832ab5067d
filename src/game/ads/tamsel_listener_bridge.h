#pragma once
// The second network's SDK calls its listeners on its worker thread. This listener only posts
// each call to the frame loop, where it reaches the TamselAdsHandler if that is still alive.
#include <memory>
#include <string>

#include "engine/core/main_thread_queue.h"
#include "platform/ads_sdk/tamsel_listeners.h"

namespace Ostrel {

class TamselAdsHandler;

class TamselListenerBridge final : public platform::TamselInitializationListener,
                                   public platform::TamselLoadListener,
                                   public platform::TamselShowListener {
 public:
  // The queue is the handler's World's, which outlives the handler and so this bridge.
  TamselListenerBridge(engine::MainThreadQueue& frameLoop, std::weak_ptr<TamselAdsHandler> handler);

  void onInitializationComplete() override;
  void onInitializationFailed(platform::TamselInitializationError error, const std::string& message) override;
  void onAdLoaded(const std::string& placementId) override;
  void onAdFailedToLoad(const std::string& placementId, platform::TamselLoadError error,
                        const std::string& message) override;
  void onShowFailure(const std::string& placementId, platform::TamselShowError error,
                     const std::string& message) override;
  void onShowStart(const std::string& placementId) override;
  void onShowClick(const std::string& placementId) override;
  void onShowComplete(const std::string& placementId, platform::TamselShowCompletionState state) override;

 private:
  engine::MainThreadQueue& frameLoop_;
  std::weak_ptr<TamselAdsHandler> handler_;
};

}  // namespace Ostrel
