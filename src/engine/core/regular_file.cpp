/*
 * Checks and reads files under a size limit, reporting failures as short phrases. One entry point
 * looks only at the path; the other opens the file, examines the open descriptor and then reads in
 * chunks. Both share the same test of type and size, so their wording agrees.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Called once the regular-file test has failed, so the fallback covers whatever kinds remain.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

std::optional<std::string> statProblem(const struct stat& st, std::uintmax_t maxBytes) {
  // The type is tested before the size, since st_size is only a dependable content length for
  // regular files.
  if (!S_ISREG(st.st_mode)) return std::string("not a regular file (") + kindOf(st.st_mode) + ")";
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return "larger than " + byteSizeText(maxBytes);
  return std::nullopt;
}

// Closes the descriptor on every return path of the reader; a failed open leaves -1, which is
// skipped.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string byteSizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kKiB = 1024;
  // A unit is used only when it divides evenly, so the printed limit is exact: 1048576 gives "1
  // MiB", 12288 gives "12 KiB", but 1536 stays "1536 bytes".
  if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> regularFileProblem(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // A missing file is no problem here, whereas readRegularFile reports it as a failed open.
    if (errno == ENOENT) return std::nullopt;
    return "cannot be examined: " + errnoText(errno);
  }
  return statProblem(st, maxBytes);
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string& problem) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer forever.
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    problem = "cannot be opened: " + errnoText(errno);
    return std::nullopt;
  }
  struct stat st {};
  // Examines the open descriptor, not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (::fstat(file.fd, &st) != 0) {
    problem = "cannot be examined: " + errnoText(errno);
    return std::nullopt;
  }
  if (auto statFault = statProblem(st, maxBytes)) {
    problem = *statFault;
    return std::nullopt;
  }
  std::string content;
  // The check above has bounded st_size by maxBytes, which also bounds this allocation.
  content.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data arrived; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = "cannot be read: " + errnoText(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    // Checked again per chunk because the file may have grown since fstat.
    if (content.size() > maxBytes) {
      problem = "larger than " + byteSizeText(maxBytes);
      return std::nullopt;
    }
  }
  return content;
}

}  // namespace engine
