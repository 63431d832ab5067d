/*
 * Sends each line through write(), which escapes it and then, under one mutex, offers it to the
 * active capture sink, the log file and standard error. The capture sink records every level,
 * while the file and standard error each apply their own threshold. Sinks register in their
 * constructors and withdraw in their destructors: capture sinks nest through previous_, whereas a
 * new file sink takes the place of the last.
 */
#include "engine/core/log.h"

#include <array>
#include <chrono>
#include <ctime>
#include <mutex>

namespace engine::log {
namespace {

// Built on first use, so a line logged during static initialisation finds a ready mutex.
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

struct FileTarget {
  std::FILE* file = nullptr;
  Level level = Level::Info;
  size_t bytesLeft = 0;
};

// All guarded by logMutex().
CaptureSink* activeSink = nullptr;
Level echoLevel = Level::Warning;
FileTarget fileTarget;

// Must keep the order of Level: levelName() indexes it by the enum value and levelNamed() casts
// the index back.
constexpr std::array<std::string_view, 4> kLevelNames{"error", "warning", "info", "debug"};

// Lower values are more severe: threshold Warning (1) passes Error (0) and Warning, but not Info
// (2).
bool passes(Level level, Level threshold) { return static_cast<int>(level) <= static_cast<int>(threshold); }

// "2027-01-03 17:35:16.123 warning "; local time, as the player's clock reads.
std::string timeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char out[40];
  const size_t n = std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &local);
  // strftime returns the 19 characters it wrote, so the milliseconds overwrite its terminator;
  // they are zero-padded, 7 giving ".007".
  std::snprintf(out + n, sizeof out - n, ".%03d", static_cast<int>(millis));
  return out;
}

// The caller must hold logMutex(), as write() does; the mutex is not recursive, so locking again
// here would hang.
void writeToFile(Level level, std::string_view text) {
  if (fileTarget.file == nullptr || !passes(level, fileTarget.level)) return;
  std::string line = timeStamp() + " " + std::string(levelName(level)) + " " + std::string(text) + "\n";
  // The size includes time stamp, level and newline. The first line that does not fit ends file
  // logging for this sink, even if a shorter one would still fit. The closing notice is not
  // counted against the limit, and the file is left open for its owner.
  if (line.size() > fileTarget.bytesLeft) {
    std::fputs("(log file full: later lines are not kept)\n", fileTarget.file);
    std::fflush(fileTarget.file);
    fileTarget.file = nullptr;
    return;
  }
  fileTarget.bytesLeft -= line.size();
  std::fwrite(line.data(), 1, line.size(), fileTarget.file);
  // Every line reaches the disk at once: the lines before a crash are the ones a player sends.
  std::fflush(fileTarget.file);
}

}  // namespace

std::string_view levelName(Level level) { return kLevelNames[static_cast<size_t>(level)]; }

// The match is exact and case-sensitive: "Warning" gives nullopt.
std::optional<Level> levelNamed(std::string_view name) {
  for (size_t i = 0; i < kLevelNames.size(); ++i)
    if (kLevelNames[i] == name) return static_cast<Level>(i);
  return std::nullopt;
}

std::string escapeControls(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so the bytes of UTF-8 text from 0x80 up pass unchanged where char is signed,
    // instead of comparing as negative.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += "\\x";
      // High half first: byte 0x1b gives digits 1 and b, written \x1b.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

void write(Level level, std::string_view raw) {
  // Escaped once, before the lock, so all outputs get the same single-line text and the mutex is
  // held for less time.
  const std::string escaped = escapeControls(raw);
  const std::string_view text = escaped;
  const std::lock_guard<std::mutex> lock(logMutex());
  bool echo = passes(level, echoLevel);
  if (activeSink != nullptr) {
    activeSink->lines_.push_back(Line{level == Level::Error, std::string(text), level});
    // A quiet sink silences standard error only; the file still gets the line.
    echo = echo && !activeSink->quiet_;
  }
  writeToFile(level, text);
  if (echo) {
    // Errors and warnings say so; the other lines read as they are.
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
}

void error(std::string_view text) { write(Level::Error, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void info(std::string_view text) { write(Level::Info, text); }
void debug(std::string_view text) { write(Level::Debug, text); }

void setStderrLevel(Level level) {
  const std::lock_guard<std::mutex> lock(logMutex());
  echoLevel = level;
}

Level stderrLevel() {
  const std::lock_guard<std::mutex> lock(logMutex());
  return echoLevel;
}

FileSink::FileSink(std::FILE* file, Level level, size_t maxBytes) : file_(file) {
  const std::lock_guard<std::mutex> lock(logMutex());
  fileTarget = FileTarget{file, level, maxBytes};
}

FileSink::~FileSink() {
  const std::lock_guard<std::mutex> lock(logMutex());
  // Another file here means a newer sink has taken over, and its target must stay.
  if (fileTarget.file == file_) fileTarget = FileTarget{};
}

CaptureSink::CaptureSink(bool quiet) : quiet_(quiet) {
  const std::lock_guard<std::mutex> lock(logMutex());
  previous_ = activeSink;
  activeSink = this;
}

CaptureSink::~CaptureSink() {
  const std::lock_guard<std::mutex> lock(logMutex());
  // Hands recording back to the sink that was active before this one, so nested sinks unwind from
  // the inside out.
  if (activeSink == this) activeSink = previous_;
}

std::vector<Line> CaptureSink::take() {
  const std::lock_guard<std::mutex> lock(logMutex());
  std::vector<Line> out;
  // The swap passes the storage on without copying and leaves lines_ empty.
  out.swap(lines_);
  return out;
}

bool CaptureSink::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int CaptureSink::errorCount() const {
  int n = 0;
  for (const auto& l : lines_) n += l.error ? 1 : 0;
  return n;
}

}  // namespace engine::log
