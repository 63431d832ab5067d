/*
 * Holds an exclusive flock on the profile through an open descriptor, so the lock lasts as long as
 * fd_ stays open. The constructor and relock() both go through take(), which records the outcome
 * and sets fd_ only when the lock was won.
 */
#include "engine/prefs/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// O_NONBLOCK: a FIFO planted as the profile must not hang the start (it is refused below).
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

}  // namespace

ProfileLock::ProfileLock(const std::filesystem::path& profileFile) { take(profileFile); }

ProfileLock::~ProfileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

void ProfileLock::relock(const std::filesystem::path& profileFile) {
  const int old = fd_;
  // Cleared first because a failed take() leaves fd_ alone, and the destructor would then close
  // the old number a second time.
  fd_ = -1;
  // The path must name a different file by now: the old descriptor still holds its lock, so the
  // same file would report InUse.
  take(profileFile);
  if (old >= 0) ::close(old);
}

void ProfileLock::take(const std::filesystem::path& profileFile) {
  problem_.clear();
  int fd = ::open(profileFile.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
  // A read-only profile is still locked, through a read-only descriptor.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // Kept because the second open overwrites errno, and this error tells why the file could not
    // be made.
    const int writeError = errno;
    fd = ::open(profileFile.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0 && errno == ENOENT) {
      state_ = State::NoFile;
      problem_ = errnoText(writeError);
      return;
    }
  }
  if (fd < 0) {
    state_ = State::Unavailable;
    problem_ = "cannot be opened to lock it: " + errnoText(errno);
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    state_ = State::Unavailable;
    problem_ = "is not a regular file";
    return;
  }
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    fd_ = fd;
    state_ = State::Held;
    return;
  }
  // Saved before close(), which may change errno.
  const int error = errno;
  ::close(fd);
  state_ = error == EWOULDBLOCK ? State::InUse : State::Unavailable;
  if (state_ == State::Unavailable) problem_ = "cannot be locked: " + errnoText(error);
}

}  // namespace engine
