#pragma once
// What a data loader returns: the value, or an error text naming the file, the field and the
// problem (one line per problem). Loaders never throw past their boundary.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace scenes::data {

template <class T>
class Result {
 public:
  Result(T value) : content_(std::move(value)) {}  // NOLINT(google-explicit-constructor): reads as "return value;"
  static Result failure(std::string error) { return Result(Error{std::move(error)}); }

  bool ok() const { return std::holds_alternative<T>(content_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok() && "value() of a failed load");
    return std::get<T>(content_);
  }
  T& value() & {
    assert(ok() && "value() of a failed load");
    return std::get<T>(content_);
  }
  T&& value() && {
    assert(ok() && "value() of a failed load");
    return std::get<T>(std::move(content_));
  }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Empty for a value.
  const std::string& error() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<Error>(content_).text;
  }

 private:
  struct Error {
    std::string text;
  };
  explicit Result(Error error) : content_(std::move(error)) {}

  std::variant<T, Error> content_;
};

}  // namespace scenes::data
