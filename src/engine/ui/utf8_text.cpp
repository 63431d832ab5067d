/*
 * Finds character boundaries from one UTF-8 rule: each byte after a character's first has 10 as
 * its top bits.
 */
#include "engine/ui/utf8_text.h"

namespace engine::utf8 {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

size_t length(std::string_view text) {
  size_t n = 0;
  for (const char c : text)
    if (!isContinuation(c)) ++n;
  return n;
}

std::string_view prefix(std::string_view text, size_t maxCharacters) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(text[i])) continue;
    // With "aéb" and a limit of 2, this stops at b, index 3, keeping both bytes of é.
    if (seen == maxCharacters) return text.substr(0, i);
    ++seen;
  }
  return text;
}

void popBack(std::string& text) {
  while (!text.empty()) {
    const char c = text.back();
    text.pop_back();
    if (!isContinuation(c)) return;
  }
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so multi-byte characters survive.
    if (u >= 0x20 && u != 0x7F) out.push_back(c);
  }
  return out;
}

}  // namespace engine::utf8
