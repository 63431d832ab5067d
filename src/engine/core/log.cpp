/*
 * Escapes each message, then, under one mutex, records it in the active capture sink and prints it
 * to stderr unless that sink is quiet. Sinks form a stack linked by previous_: a new one becomes
 * active, and its destructor brings back the one before, so they must end in reverse order of
 * creation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {
// A local static is built on first use, so logging works even while other globals are still being
// initialised.
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}
CaptureSink* activeSink = nullptr;
}  // namespace

std::string escapeControls(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and get escaped; the cast lets
    // UTF-8 text through unchanged.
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
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

void write(bool isError, std::string_view raw) {
  const std::string escaped = escapeControls(raw);
  const std::string_view text = escaped;
  const std::lock_guard<std::mutex> lock(logMutex());
  bool echo = true;
  if (activeSink != nullptr) {
    activeSink->lines_.push_back(Line{isError, std::string(text)});
    echo = !activeSink->quiet_;
  }
  if (echo) {
    std::fprintf(stderr, "%s%.*s\n", isError ? "error: " : "", static_cast<int>(text.size()), text.data());
  }
}

void info(std::string_view text) { write(false, text); }
void error(std::string_view text) { write(true, text); }

CaptureSink::CaptureSink(bool quiet) : quiet_(quiet) {
  const std::lock_guard<std::mutex> lock(logMutex());
  previous_ = activeSink;
  activeSink = this;
}

CaptureSink::~CaptureSink() {
  const std::lock_guard<std::mutex> lock(logMutex());
  if (activeSink == this) activeSink = previous_;
}

// Swapping under the lock means a line written at the same time lands in this batch or the next,
// never in both.
std::vector<Line> CaptureSink::take() {
  const std::lock_guard<std::mutex> lock(logMutex());
  std::vector<Line> out;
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
