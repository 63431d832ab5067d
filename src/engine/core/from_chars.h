#pragma once
// std::from_chars for integers and floating-point numbers alike, also where the standard library
// reads only integers (the browser build's libc++): there numbers are read by strtod in the "C"
// locale, held to the same form from_chars accepts (no leading space, '+' or hex prefix).
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <cctype>
#include <type_traits>

namespace engine {

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
  return std::from_chars(first, last, value);
#else
  if constexpr (!std::is_floating_point_v<T>) {
    return std::from_chars(first, last, value);
  } else {
    const std::string text(first, last);
    const bool plainStart = !text.empty() && (text[0] == '-' || text[0] == '.' || std::isalnum(static_cast<unsigned char>(text[0])));
    const bool hex = text.find_first_of("xX") != std::string::npos;
    if (!plainStart || hex) return {first, std::errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    const long double read = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(read);
    return {stop, std::errc()};
  }
#endif
}

}  // namespace engine
