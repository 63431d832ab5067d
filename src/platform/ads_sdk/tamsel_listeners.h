#pragma once
// The second network's (Tamsel's) listener interfaces and the codes they report. The SDK keeps
// listeners weakly: one that is gone hears nothing. Calls come on the SDK's worker thread.
#include <string>
#include <string_view>

namespace platform {

enum class TamselInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class TamselLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class TamselShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection,
                             AlreadyShowing, InternalError };
enum class TamselShowCompletionState { Skipped, Completed, Unknown };

// The codes' text forms, as the SDK prints them ("NO_FILL").
std::string_view toString(TamselInitializationError error);
std::string_view toString(TamselLoadError error);
std::string_view toString(TamselShowError error);
std::string_view toString(TamselShowCompletionState state);

class TamselInitializationListener {
 public:
  virtual ~TamselInitializationListener() = default;
  virtual void onInitializationComplete() = 0;
  virtual void onInitializationFailed(TamselInitializationError error, const std::string& message) = 0;
};

class TamselLoadListener {
 public:
  virtual ~TamselLoadListener() = default;
  virtual void onAdLoaded(const std::string& placementId) = 0;
  virtual void onAdFailedToLoad(const std::string& placementId, TamselLoadError error, const std::string& message) = 0;
};

class TamselShowListener {
 public:
  virtual ~TamselShowListener() = default;
  virtual void onShowFailure(const std::string& placementId, TamselShowError error, const std::string& message) = 0;
  virtual void onShowStart(const std::string& placementId) = 0;
  virtual void onShowClick(const std::string& placementId) = 0;
  virtual void onShowComplete(const std::string& placementId, TamselShowCompletionState state) = 0;
};

}  // namespace platform
