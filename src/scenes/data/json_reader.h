#pragma once
// Reading the game's JSON data files: load a file, then read typed fields through an
// ObjectReader, with defaults for optional fields, required fields, enumerations stored as
// integers within an allowed range, named choices and arrays. Every problem is recorded as
// "FILE: FIELD.PATH: PROBLEM" (e.g. "ad_facade.json: interstitialAdSequences[1].adNetworks[0]:
// 7 is outside the allowed range 0..1"; "(file)" stands for the field of a problem with the whole
// file) and reading goes on, so one pass reports them all; a getter that meets a problem returns
// its default. Malformed JSON never throws or crashes.
//
//   auto reader = JsonReader::openFile(path);
//   if (!reader) return Result<Settings>::failure(reader.error());
//   ObjectReader root = reader->root();
//   Settings s;
//   s.limit = root.getInt("limit", 5, {0, 100});
//   root.rejectUnknownKeys();
//   return reader->finish(std::move(s));
//
// A file whose later checks rely on the values read before (a level's placements need its road
// laid out) is read with readUntilFirstProblem instead, which reports the first problem only.
#include <climits>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "scenes/data/load_result.h"

namespace scenes::data {

struct IntRange {
  int min = INT_MIN;
  int max = INT_MAX;
};

struct NumberRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

class ObjectReader;

class JsonReader {
 public:
  // A missing, unreadable or malformed file is an error naming the file (and line and column).
  static Result<JsonReader> openFile(const std::filesystem::path& file);
  static Result<JsonReader> fromText(std::string_view text, std::string sourceName);

  JsonReader(JsonReader&&) noexcept;
  JsonReader& operator=(JsonReader&&) noexcept;
  ~JsonReader();

  // The top-level object (a problem when the document is not an object). Valid while this
  // reader lives.
  ObjectReader root();

  bool ok() const;
  std::string errorText() const;  // every problem so far, one per line
  // The value when no problem was recorded, else all the problems.
  template <class T>
  Result<T> finish(T value) const {
    if (ok()) return Result<T>(std::move(value));
    return Result<T>::failure(errorText());
  }

  // Gives read(root)'s value, or the first problem: that problem ends read() where it was met, so
  // code after a getter or a check may rely on what came before being sound.
  template <class Read>
  auto readUntilFirstProblem(Read&& read) -> Result<std::invoke_result_t<Read&, ObjectReader&>> {
    using T = std::invoke_result_t<Read&, ObjectReader&>;
    std::optional<T> value;
    runUntilFirstProblem([&](ObjectReader& root) { value.emplace(read(root)); });
    if (!value || !ok()) return Result<T>::failure(errorText());
    return Result<T>(std::move(*value));
  }

 private:
  struct State;
  explicit JsonReader(std::unique_ptr<State> state);
  void runUntilFirstProblem(const std::function<void(ObjectReader&)>& read);
  std::unique_ptr<State> state_;
  friend class ObjectReader;
};

// One JSON object at a field path. Getters mark their key as read for rejectUnknownKeys.
class ObjectReader {
 public:
  const std::string& path() const { return path_; }
  bool has(std::string_view key) const;

  int getInt(std::string_view key, int fallback, IntRange range = {});
  std::optional<int> requireInt(std::string_view key, IntRange range = {});
  double getNumber(std::string_view key, double fallback, NumberRange range = {});
  std::optional<double> requireNumber(std::string_view key, NumberRange range = {});
  bool getBool(std::string_view key, bool fallback);
  std::string getString(std::string_view key, std::string fallback = {});
  std::optional<std::string> requireString(std::string_view key);
  // A name shown to the player or used to find things: a text that must be there, not empty and
  // free of control characters (a newline or an escape would forge lines or reach a terminal).
  std::string requireName(std::string_view key);

  // An enumeration stored as its integer value, which must lie within [min, max].
  template <class E>
  E getEnum(std::string_view key, E fallback, int min, int max) {
    return static_cast<E>(getInt(key, static_cast<int>(fallback), {min, max}));
  }
  // A choice written as one of the given names.
  template <class E>
  E getChoice(std::string_view key, E fallback, std::initializer_list<std::pair<std::string_view, E>> choices) {
    std::vector<std::string_view> names;
    for (const auto& c : choices) names.push_back(c.first);
    const int index = choiceIndex(key, names, false);
    return index < 0 ? fallback : std::data(choices)[index].second;
  }
  template <class E>
  std::optional<E> requireChoice(std::string_view key,
                                 std::initializer_list<std::pair<std::string_view, E>> choices) {
    std::vector<std::string_view> names;
    for (const auto& c : choices) names.push_back(c.first);
    const int index = choiceIndex(key, names, true);
    if (index < 0) return std::nullopt;
    return std::data(choices)[index].second;
  }

  // An array of integers within range; absent: empty (or a problem when required).
  std::vector<int> getIntArray(std::string_view key, IntRange range = {}, bool required = false);
  // An array of texts; absent: empty (or a problem when required).
  std::vector<std::string> getStringArray(std::string_view key, bool required = false);
  template <class E>
  std::vector<E> getEnumArray(std::string_view key, int min, int max, bool required = false) {
    std::vector<E> out;
    for (int v : getIntArray(key, {min, max}, required)) out.push_back(static_cast<E>(v));
    return out;
  }
  // Calls each(element, index) for every object of an array; a problem when absent (if
  // required) or shorter than minCount. Returns the number of elements.
  size_t forEachObject(std::string_view key, bool required, size_t minCount,
                       const std::function<void(ObjectReader&, size_t)>& each);
  // A nested object; nullopt when absent (a problem when required) or not an object.
  std::optional<ObjectReader> object(std::string_view key, bool required = false);

  // Records a problem for every key of this object that no getter asked for: a misspelt field
  // would otherwise be silently ignored. A hint says what the known keys are ("not an
  // achievement of this game").
  void rejectUnknownKeys(std::string_view hint = {});
  // Records a problem with one of this object's fields, or with the object as a whole (checks a
  // loader makes itself).
  void problem(std::string_view key, const std::string& text);
  void problem(const std::string& text);

 private:
  friend class JsonReader;
  ObjectReader(JsonReader::State& state, const nlohmann::json& node, std::string path);
  const nlohmann::json* field(std::string_view key, bool required);
  // The array at key; nullptr when absent (a problem when required) or not an array (a problem).
  const nlohmann::json* arrayField(std::string_view key, bool required);
  std::string fieldPath(std::string_view key) const;
  int choiceIndex(std::string_view key, const std::vector<std::string_view>& names, bool required);
  std::optional<double> readNumber(const nlohmann::json& value, std::string_view key, NumberRange range);
  bool readInt(const nlohmann::json& value, const std::string& where, IntRange range, int& out);

  JsonReader::State* state_;     // owned by the JsonReader, which outlives its object readers
  const nlohmann::json* node_;   // inside the state's document
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace scenes::data
