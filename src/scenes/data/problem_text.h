#pragma once
// Problems with a data file are reported one line each, but their text quotes the file: a key
// or a value with a newline in it would split the line and leave its second half without the
// file's name. oneLine writes such characters as escapes.
#include <string>
#include <string_view>

namespace scenes::data {

// Control characters as \n, \r, \t or \xHH; everything else (UTF-8 included) as it is.
std::string oneLine(std::string_view text);

}  // namespace scenes::data
