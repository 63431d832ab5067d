#pragma once
// One game per profile: an advisory lock on a file beside the profile (<profile>.lock), held for
// as long as the game keeps the profile open. The operating system drops it when the process
// ends in any way, so a killed game never leaves a stale lock behind.
#include <filesystem>

namespace engine {

class ProfileLock {
 public:
  enum class State {
    Held,         // this process holds the lock
    InUse,        // another process holds it
    Unavailable,  // no lock file can be made there (read-only folder, ...); nothing is held
  };

  explicit ProfileLock(const std::filesystem::path& profileFile);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  State state() const { return state_; }
  static std::filesystem::path lockFileOf(const std::filesystem::path& profileFile);

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace engine
