/*
 * Turns JSON text into typed values while collecting what is wrong with it. JsonReader owns a
 * State with the parsed document and the problem list; the ObjectReaders it hands out point into
 * that State, so problems from nested objects land in one list in the order they are met. A getter
 * finds its key through field(), which also marks it as read, then checks type and range. Because
 * of those marks, rejectUnknownKeys() has to run after the getters. In first-problem mode
 * State::add() throws, and runUntilFirstProblem() catches that and ends the reading.
 */
#include "scenes/data/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/problem_text.h"

namespace scenes::data {

using nlohmann::json;

namespace {

// Thrown by the first problem while reading until the first problem; caught where that reading
// started, so it never leaves the reader.
struct FirstProblemMet {};

constexpr std::string_view kWholeFile = "(file)";

}  // namespace

// Lives on the heap behind the reader's unique_ptr: moving a JsonReader leaves the State in place,
// so the pointers held by its ObjectReaders stay valid.
struct JsonReader::State {
  std::string source;  // the file name as problems name it
  json document;
  std::vector<std::string> problems;
  bool stopAtFirst = false;

  void add(const std::string& where, const std::string& text) {
    problems.push_back(oneLine(source + ": " + (where.empty() ? std::string(kWholeFile) : where) + ": " + text));
    // Thrown after the push, so the problem is already in the list when the reading is cut short.
    if (stopAtFirst) throw FirstProblemMet{};
  }
};

namespace {

// Keeps a number and a text with the same characters apart: 5 is shown as 5, but "5" as the text
// "5". Objects, arrays and null are named by type only, so a large value does not fill the
// message.
std::string describe(const json& value) {
  if (value.is_number_integer() || value.is_number_float() || value.is_boolean()) return value.dump();
  if (value.is_string()) return "the text " + value.dump();
  return std::string("a value of type ") + value.type_name();
}

// A stream writes 0 and 1 as 0..1, where std::to_string would give 0.000000..1.000000.
std::string rangeText(double min, double max) {
  std::ostringstream out;
  out << min << ".." << max;
  return out.str();
}

// nlohmann's messages start with an id in brackets; the reader only needs what follows.
std::string parseProblem(const std::string& what) {
  const size_t close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

JsonReader::JsonReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here and not in the header, because unique_ptr needs the complete State to destroy it.
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;
JsonReader::~JsonReader() = default;

Result<JsonReader> JsonReader::fromText(std::string_view text, std::string sourceName) {
  auto state = std::make_unique<State>();
  state->source = std::move(sourceName);
  // parse() throws on malformed text; the exception becomes a failed Result here, so callers have
  // only one kind of error to handle.
  try {
    state->document = json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    return Result<JsonReader>::failure(
        oneLine(state->source + ": " + std::string(kWholeFile) + ": not valid JSON: " + parseProblem(e.what())));
  }
  return Result<JsonReader>(JsonReader(std::move(state)));
}

Result<JsonReader> JsonReader::openFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  std::error_code ec;
  if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found)
    return Result<JsonReader>::failure(
        oneLine(name + ": " + std::string(kWholeFile) + ": cannot be read: no such file (" + file.string() + ")"));
  std::string problem;
  const std::optional<std::string> text = engine::readRegularFile(file, kMaxDataFileBytes, problem);
  if (!text)
    return Result<JsonReader>::failure(
        oneLine(name + ": " + std::string(kWholeFile) + ": " + problem + " (" + file.string() + ")"));
  return fromText(*text, name);
}

// After a bad top level the getters carry on against an empty object and give their defaults. That
// object is static because ObjectReader keeps a pointer to it. Each call returns a reader with no
// keys marked as read.
ObjectReader JsonReader::root() {
  static const json kEmpty = json::object();
  if (!state_->document.is_object()) {
    state_->add("", "the top level must be an object, found " + describe(state_->document));
    return ObjectReader(*state_, kEmpty, "");
  }
  return ObjectReader(*state_, state_->document, "");
}

void JsonReader::runUntilFirstProblem(const std::function<void(ObjectReader&)>& read) {
  // Set before root() is called, so that a top level that is no object also stops the reading
  // before read() runs.
  state_->stopAtFirst = true;
  try {
    ObjectReader top = root();
    read(top);
  } catch (const FirstProblemMet&) {
    // The problem is recorded; what read() had not read yet is not looked at.
  }
  state_->stopAtFirst = false;
}

bool JsonReader::ok() const { return state_->problems.empty(); }

std::string JsonReader::errorText() const {
  std::string out;
  for (const auto& p : state_->problems) {
    if (!out.empty()) out += '\n';
    out += p;
  }
  return out;
}

// ---------------------------------------------------------------- ObjectReader

ObjectReader::ObjectReader(JsonReader::State& state, const json& node, std::string path)
    : state_(&state), node_(&node), path_(std::move(path)) {}

// Path "a[1]" and key "b" give "a[1].b"; at the top level the key stands alone.
std::string ObjectReader::fieldPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

bool ObjectReader::has(std::string_view key) const { return node_->contains(key); }

// The key is marked whatever its value turns out to be, so a field of the wrong type is not
// reported a second time as unknown. has() does not come through here: a key that is only tested
// with it still counts as unknown.
const json* ObjectReader::field(std::string_view key, bool required) {
  read_.emplace(key);
  const auto it = node_->find(key);
  if (it == node_->end()) {
    if (required) state_->add(fieldPath(key), "is missing");
    return nullptr;
  }
  return &*it;
}

void ObjectReader::problem(std::string_view key, const std::string& text) { state_->add(fieldPath(key), text); }
// At the top level path_ is empty, so the problem is shown against "(file)".
void ObjectReader::problem(const std::string& text) { state_->add(path_, text); }

// Writes `out` only on success. A number written as 1.0 is stored as floating point and is refused
// here, although its value is whole.
bool ObjectReader::readInt(const json& value, const std::string& where, IntRange range, int& out) {
  if (!value.is_number_integer()) {
    state_->add(where, "expected a whole number, found " + describe(value));
    return false;
  }
  // Unsigned values beyond the signed range fail the range test below as well.
  const bool fitsSigned = !value.is_number_unsigned() || value.get<uint64_t>() <= uint64_t{INT64_MAX};
  // 18446744073709551615 would turn into -1 if converted directly and could pass a range that
  // allows it. As INT64_MAX it lies above every int limit, and the message still prints the number
  // from the file.
  const int64_t v = fitsSigned ? value.get<int64_t>() : INT64_MAX;
  if (v < range.min || v > range.max) {
    state_->add(where, value.dump() + " is outside the allowed range " + std::to_string(range.min) + ".." +
                           std::to_string(range.max));
    return false;
  }
  // Cannot lose anything: both limits are ints and v lies between them.
  out = static_cast<int>(v);
  return true;
}

// An absent key is no problem here, and the fallback itself is not checked against the range.
int ObjectReader::getInt(std::string_view key, int fallback, IntRange range) {
  const json* v = field(key, false);
  int out = fallback;
  if (v != nullptr && !readInt(*v, fieldPath(key), range, out)) return fallback;
  return out;
}

std::optional<int> ObjectReader::requireInt(std::string_view key, IntRange range) {
  const json* v = field(key, true);
  int out = 0;
  if (v == nullptr || !readInt(*v, fieldPath(key), range, out)) return std::nullopt;
  return out;
}

// Whole numbers are accepted too, so 3 is read as 3.0.
std::optional<double> ObjectReader::readNumber(const json& value, std::string_view key, NumberRange range) {
  if (!value.is_number()) {
    state_->add(fieldPath(key), "expected a number, found " + describe(value));
    return std::nullopt;
  }
  const double d = value.get<double>();
  // The comparisons alone would let a NaN through, and an infinity as well when the range is the
  // default one.
  if (!std::isfinite(d) || d < range.min || d > range.max) {
    state_->add(fieldPath(key), value.dump() + " is outside the allowed range " + rangeText(range.min, range.max));
    return std::nullopt;
  }
  return d;
}

double ObjectReader::getNumber(std::string_view key, double fallback, NumberRange range) {
  const json* v = field(key, false);
  if (v == nullptr) return fallback;
  return readNumber(*v, key, range).value_or(fallback);
}

std::optional<double> ObjectReader::requireNumber(std::string_view key, NumberRange range) {
  const json* v = field(key, true);
  if (v == nullptr) return std::nullopt;
  return readNumber(*v, key, range);
}

bool ObjectReader::getBool(std::string_view key, bool fallback) {
  const json* v = field(key, false);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) {
    state_->add(fieldPath(key), "expected true or false, found " + describe(*v));
    return fallback;
  }
  return v->get<bool>();
}

std::string ObjectReader::getString(std::string_view key, std::string fallback) {
  const json* v = field(key, false);
  if (v == nullptr) return fallback;
  if (!v->is_string()) {
    state_->add(fieldPath(key), "expected a text, found " + describe(*v));
    return fallback;
  }
  return v->get<std::string>();
}

std::optional<std::string> ObjectReader::requireString(std::string_view key) {
  const json* v = field(key, true);
  if (v == nullptr) return std::nullopt;
  if (!v->is_string()) {
    state_->add(fieldPath(key), "expected a text, found " + describe(*v));
    return std::nullopt;
  }
  return v->get<std::string>();
}

// The text is returned even when a problem with it was recorded, so the result may be used only
// once the reader is known to be ok, or in first-problem mode, where a bad name never gets
// returned.
std::string ObjectReader::requireName(std::string_view key) {
  const std::optional<std::string> read = requireString(key);
  if (!read) return {};  // missing or not a text: already a problem
  const std::string& text = *read;
  // In the search below, the bytes of non-ASCII UTF-8 characters are 0x80 and above. Where char is
  // signed they are negative, and without the cast they would count as below 0x20.
  if (text.empty()) {
    problem(key, "must not be empty");
  } else if (const auto bad = std::find_if(text.begin(), text.end(),
                                           [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
             bad != text.end()) {
    // The name is escaped before it goes into the message, so the reported character does not do
    // there what it is refused for.
    problem(key, fmt::format("'{}' holds the control character 0x{:02x}", engine::log::escapeControls(text),
                             static_cast<unsigned char>(*bad)));
  }
  return *read;
}

// Gives a position in `names`, which the templates in the header use as a position in their
// choices, so both must have the same order. -1 stands for absent as well as for not allowed; only
// the problem list tells them apart.
int ObjectReader::choiceIndex(std::string_view key, const std::vector<std::string_view>& names, bool required) {
  const json* v = field(key, required);
  if (v == nullptr) return -1;
  if (v->is_string()) {
    const std::string text = v->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == text) return static_cast<int>(i);
  }
  // Reached by a value that is no text as well as by an unknown name. The names "a" and "b" are
  // listed as "a", "b".
  std::string allowed;
  for (const auto& n : names) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  state_->add(fieldPath(key), describe(*v) + " is not one of " + allowed);
  return -1;
}

const json* ObjectReader::arrayField(std::string_view key, bool required) {
  const json* v = field(key, required);
  // A null pointer is passed on without a message, since field() has already reported a required
  // key that is absent.
  if (v == nullptr || v->is_array()) return v;
  state_->add(fieldPath(key), "expected an array, found " + describe(*v));
  return nullptr;
}

std::vector<int> ObjectReader::getIntArray(std::string_view key, IntRange range, bool required) {
  std::vector<int> out;
  const json* v = arrayField(key, required);
  if (v == nullptr) return out;
  for (size_t i = 0; i < v->size(); ++i) {
    int element = 0;
    // A bad element is reported and left out, so later ones move up: [1, "x", 3] gives {1, 3}.
    // Positions match the file only when no problem was recorded.
    if (readInt((*v)[i], fieldPath(key) + "[" + std::to_string(i) + "]", range, element)) out.push_back(element);
  }
  return out;
}

std::vector<std::string> ObjectReader::getStringArray(std::string_view key, bool required) {
  std::vector<std::string> out;
  const json* v = arrayField(key, required);
  if (v == nullptr) return out;
  for (size_t i = 0; i < v->size(); ++i) {
    const json& element = (*v)[i];
    if (element.is_string()) {
      out.push_back(element.get<std::string>());
    } else {
      state_->add(fieldPath(key) + "[" + std::to_string(i) + "]", "expected a text, found " + describe(element));
    }
  }
  return out;
}

size_t ObjectReader::forEachObject(std::string_view key, bool required, size_t minCount,
                                   const std::function<void(ObjectReader&, size_t)>& each) {
  const json* v = arrayField(key, required);
  if (v == nullptr) return 0;
  // Too few entries is a problem of its own; the ones present are still read, so their problems
  // are reported in the same pass.
  if (v->size() < minCount)
    state_->add(fieldPath(key), "needs at least " + std::to_string(minCount) + " entries, found " +
                                    std::to_string(v->size()));
  for (size_t i = 0; i < v->size(); ++i) {
    const std::string where = fieldPath(key) + "[" + std::to_string(i) + "]";
    const json& element = (*v)[i];
    if (!element.is_object()) {
      state_->add(where, "expected an object, found " + describe(element));
      // The index given to each() is the position in the file, so a skipped entry leaves a gap in
      // the indexes and still counts in the returned size.
      continue;
    }
    // Each child has its own set of read keys, so each() has to call rejectUnknownKeys() on the
    // child; a call on the parent does not look inside.
    ObjectReader child(*state_, element, where);
    each(child, i);
  }
  return v->size();
}

std::optional<ObjectReader> ObjectReader::object(std::string_view key, bool required) {
  const json* v = field(key, required);
  if (v == nullptr) return std::nullopt;
  if (!v->is_object()) {
    state_->add(fieldPath(key), "expected an object, found " + describe(*v));
    return std::nullopt;
  }
  return ObjectReader(*state_, *v, fieldPath(key));
}

// Looks only at the keys of this object, and a key read after this call would already have been
// reported. In first-problem mode the first unknown key ends the reading.
void ObjectReader::rejectUnknownKeys(std::string_view hint) {
  const std::string text = hint.empty() ? "is not a known field" : "is not a known field (" + std::string(hint) + ")";
  for (auto it = node_->begin(); it != node_->end(); ++it)
    if (read_.find(it.key()) == read_.end()) state_->add(fieldPath(it.key()), text);
}

}  // namespace scenes::data
