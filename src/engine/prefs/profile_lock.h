#pragma once
// One game per profile: an advisory lock (flock) on the profile file itself, held for as long as
// the game keeps the profile open. The lock belongs to the file, not to its name, so the same
// profile reached through a symbolic link or a hard link is the same lock, and there is no lock
// file beside it to plant a link, folder or FIFO at. The operating system drops it when the
// process ends in any way, so a killed game never leaves a stale lock behind.
//
// SQLite's own locks are POSIX record locks, which flock locks neither see nor disturb; the lock
// is let go only after the database is closed, since closing any descriptor of the file drops
// this process's record locks on it.
#include <filesystem>
#include <string>

namespace engine {

class ProfileLock {
 public:
  enum class State {
    Held,         // this process holds the lock
    InUse,        // another process holds it
    NoFile,       // the file does not exist and cannot be made: nothing can be written to guard
    Unavailable,  // the lock cannot be taken for another reason (problem() says which)
  };

  // Opens (creating it empty when missing: SQLite takes an empty file as a new database) and
  // locks the file.
  explicit ProfileLock(const std::filesystem::path& profileFile);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  State state() const { return state_; }
  const std::string& problem() const { return problem_; }

  // Locks the file now at the same path (a fresh profile after the old one was moved aside)
  // and lets the old one go; the state says how it went.
  void relock(const std::filesystem::path& profileFile);

 private:
  void take(const std::filesystem::path& profileFile);

  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

}  // namespace engine
