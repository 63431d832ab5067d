#include "engine/core/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine::log {
namespace {

namespace fs = std::filesystem;

bool absoluteEnv(const char* name, fs::path& out) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return false;
  out = value;
  return out.is_absolute();
}

fs::path numbered(const fs::path& path, int n) {
  return n == 0 ? path : fs::path(path.string() + "." + std::to_string(n));
}

}  // namespace

fs::path defaultLogPath(std::string_view appName) {
  fs::path home;
  if (absoluteEnv("XDG_STATE_HOME", home)) return home / appName / (std::string(appName) + ".log");
  if (absoluteEnv("HOME", home)) return home / ".local" / "state" / appName / (std::string(appName) + ".log");
  return {};
}

std::unique_ptr<LogFile> LogFile::open(const fs::path& path, Level level, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
    return nullptr;
  }
  // The oldest run drops off the end; a file that cannot move is overwritten in turn.
  for (int n = kRunsKept - 1; n >= 1; --n) fs::rename(numbered(path, n - 1), numbered(path, n), ec);
  // Not through a link planted in the player's folder; readable by the player alone, since
  // lines may name their files and folders.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "w");
  if (file == nullptr) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(path, file, level));
}

LogFile::LogFile(fs::path path, std::FILE* file, Level level)
    : path_(std::move(path)), file_(file), sink_(std::make_unique<FileSink>(file, level, kMaxBytes)) {}

LogFile::~LogFile() {
  sink_.reset();
  std::fclose(file_);
}

}  // namespace engine::log
