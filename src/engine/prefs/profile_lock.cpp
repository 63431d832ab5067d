#include "engine/prefs/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::filesystem::path ProfileLock::lockFileOf(const std::filesystem::path& profileFile) {
  return profileFile.string() + ".lock";
}

ProfileLock::ProfileLock(const std::filesystem::path& profileFile) {
  // O_NONBLOCK and the regular-file test: a FIFO planted as the lock file must not hang the start.
  const int fd = ::open(lockFileOf(profileFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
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
  state_ = errno == EWOULDBLOCK ? State::InUse : State::Unavailable;
  ::close(fd);
}

ProfileLock::~ProfileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine
