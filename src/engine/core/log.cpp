#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {
std::mutex& logMutex() {
  static std::mutex m;
  return m;
}
CaptureSink* activeSink = nullptr;
}  // namespace

void write(bool isError, std::string_view text) {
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
