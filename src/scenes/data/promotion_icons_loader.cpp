/*
 * Turns JSON, opened from a file or given as text, into a pair of promotion icons. Both entry
 * points end in one shared function, which passes on a failure to open and otherwise checks the
 * list entry by entry, then the two entries against each other. A problem in a field does not stop
 * it: reading goes on to the end with what it has.
 */
#include "scenes/data/promotion_icons_loader.h"

#include <optional>
#include <string>
#include <utility>

#include "scenes/data/json_reader.h"

namespace scenes::data {
namespace {

constexpr size_t kIcons = 2;

Result<PromotionIcons> read(Result<JsonReader> reader) {
  if (!reader) return Result<PromotionIcons>::failure(reader.error());
  ObjectReader root = reader->root();
  PromotionIcons out;
  const size_t count = root.forEachObject("icons", true, kIcons, [&](ObjectReader& icon, size_t i) {
    PromotionIcon value;
    const std::optional<std::string> name = icon.requireString("name");
    const std::optional<std::string> address = icon.requireString("address");
    value.title = icon.getString("title");
    if (name && name->empty()) icon.problem("name", "must not be empty");
    if (address && address->find("://") == std::string::npos)
      icon.problem("address", "'" + *address + "' is not an address (scheme://...)");
    value.name = name.value_or("");
    value.address = address.value_or("");
    icon.rejectUnknownKeys();
    // A third entry has no place in the fixed array, so the index is tested before the write.
    if (i < kIcons) out.icons[i] = std::move(value);
  });
  if (count > kIcons) root.problem("icons", std::to_string(count) + " icons, expected exactly 2");
  // Empty names are left out, since empty text also stands for a name that could not be read.
  if (count == kIcons && !out.icons[0].name.empty() && out.icons[0].name == out.icons[1].name)
    root.problem("icons", "both icons are named '" + out.icons[0].name + "'; the name selects the cycle");
  root.rejectUnknownKeys();
  return reader->finish(std::move(out));
}

}  // namespace

Result<PromotionIcons> loadPromotionIcons(const std::filesystem::path& file) { return read(JsonReader::openFile(file)); }

Result<PromotionIcons> readPromotionIcons(std::string_view jsonText, std::string sourceName) {
  return read(JsonReader::fromText(jsonText, std::move(sourceName)));
}

}  // namespace scenes::data
