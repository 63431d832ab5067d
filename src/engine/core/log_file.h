#pragma once
// The log file a player can find and send: the lines of this run, the last few runs kept beside
// it (name.1 the run before, name.2 the one before that), each run's file capped in size.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine::log {

// $XDG_STATE_HOME/APP/APP.log when that variable holds an absolute path, else
// $HOME/.local/state/APP/APP.log; empty when neither does (then no file is kept).
std::filesystem::path defaultLogPath(std::string_view appName);

class LogFile {
 public:
  static constexpr int kRunsKept = 3;                 // this run and the two before it
  static constexpr size_t kMaxBytes = 1u << 20;       // per run

  // Makes the folder, moves the older runs' files one step along and starts a fresh file that
  // receives lines at or above level; nullptr with the reason in error when that fails.
  static std::unique_ptr<LogFile> open(const std::filesystem::path& path, Level level, std::string& error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  LogFile(std::filesystem::path path, std::FILE* file, Level level);
  std::filesystem::path path_;
  std::FILE* file_;
  std::unique_ptr<FileSink> sink_;  // let go of before the file is closed
};

}  // namespace engine::log
