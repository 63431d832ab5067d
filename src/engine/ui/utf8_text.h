#pragma once
// Counting and cutting UTF-8 text by characters (code points), so a character limit or a
// backspace never splits a multi-byte character.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

size_t length(std::string_view text);
// The first maxCharacters characters.
std::string_view prefix(std::string_view text, size_t maxCharacters);
// Removes the last character; nothing happens to an empty string.
void popBack(std::string& text);
// Typed text without control characters (new lines, tabs, escapes): fields are single-line.
std::string printable(std::string_view text);

}  // namespace engine::utf8
