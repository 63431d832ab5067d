#include "engine/core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes on every path; close() reports late write errors (NFS, quotas), so its result counts.
class OwnFile {
 public:
  explicit OwnFile(int fd) : fd_(fd) {}
  ~OwnFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;
  int fd() const { return fd_; }
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename itself reaches the disk only once the folder's entry does.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  const auto fail = [&](int code) {
    error = "cannot write '" + path.string() + "': " + errnoText(code);
    return false;
  };
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // mkstemp creates the file exclusively (O_CREAT | O_EXCL): whatever already sits under a
  // name is never opened, followed or truncated.
  std::string temp = path.string() + ".part-XXXXXX";
  OwnFile file(::mkstemp(temp.data()));
  if (file.fd() < 0) return fail(errno);
  const auto discard = [&](int code) {
    ::unlink(temp.c_str());  // ours: made above by mkstemp
    return fail(code);
  };
  if (::fchmod(file.fd(), 0644) != 0 || !writeAll(file.fd(), bytes) || ::fsync(file.fd()) != 0) return discard(errno);
  if (!file.close()) return discard(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return discard(errno);
  syncFolder(folder);
  return true;
}

}  // namespace engine
