#pragma once
// What the fuzz targets check besides "no crash, no sanitizer report": a failed load gives a
// reason on every line, each naming its source, and every property holds. A broken check aborts,
// which libFuzzer keeps as a crash with its input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void check(bool holds, std::string_view what, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// A loader's error text: one problem a line, each "SOURCE: ...", none empty.
inline void checkProblems(std::string_view error, std::string_view source) {
  check(!error.empty(), "a failed load gives no reason");
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = error.find('\n', start);
    const std::string_view line = error.substr(start, end == std::string_view::npos ? end : end - start);
    const bool named = line.size() > source.size() + 2 && line.substr(0, source.size()) == source &&
                       line.substr(source.size(), 2) == ": ";
    check(named, "a problem line does not start with its file name", line);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace fuzz
