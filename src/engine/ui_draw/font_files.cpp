#include "engine/ui_draw/font_files.h"

#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/product_names.h"

namespace engine {

namespace {

constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

std::optional<FontBytes> findFont(const std::vector<std::string>& folders, const char* file, std::string& error) {
  for (const std::string& folder : folders) {
    const std::string path = (std::filesystem::path(folder) / file).string();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    if (auto font = readFontFile(path, error)) return font;
    return std::nullopt;  // there but unusable: say why rather than look further
  }
  error = std::string(file) + " not found";
  return std::nullopt;
}

}  // namespace

std::vector<std::string> uiFontFolders() {
  std::vector<std::string> out;
  const std::string& variable = productNames().fontFolderVariable;
  if (const char* dir = variable.empty() ? nullptr : std::getenv(variable.c_str()); dir && *dir) out.emplace_back(dir);
  const char* xdg = std::getenv("XDG_DATA_DIRS");
  std::stringstream dirs(xdg && *xdg ? xdg : "/usr/local/share:/usr/share");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty()) out.push_back((std::filesystem::path(dir) / "fonts/truetype/dejavu").string());
  return out;
}

bool looksLikeFont(const std::vector<unsigned char>& data) {
  if (data.size() < 12) return false;
  const auto tag = [&](const char* t) { return std::equal(t, t + 4, data.begin()); };
  const bool trueType = data[0] == 0 && data[1] == 1 && data[2] == 0 && data[3] == 0;
  return trueType || tag("true") || tag("OTTO") || tag("ttcf");
}

std::optional<FontBytes> readFontFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open font '" + path + "'";
    return std::nullopt;
  }
  FontBytes font{path, std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})};
  if (!looksLikeFont(font.data)) {
    error = "'" + path + "' is not a TrueType or OpenType font";
    return std::nullopt;
  }
  return font;
}

FontBytes builtInFont() {
  // The atlas unpacks its built-in font into plain TrueType bytes without building anything.
  ImFontAtlas atlas;
  atlas.AddFontDefault();
  const ImFontConfig& config = atlas.ConfigData[0];
  const auto* bytes = static_cast<const unsigned char*>(config.FontData);
  return FontBytes{"built-in", std::vector<unsigned char>(bytes, bytes + config.FontDataSize)};
}

UiFontFiles loadUiFonts() {
  const std::vector<std::string> folders = uiFontFolders();
  UiFontFiles out;
  std::string error;
  auto regular = findFont(folders, kRegularFile, error);
  if (!regular) {
    log::error("UI font: " + error + "; using the small built-in font");
    out.regular = out.bold = builtInFont();
    out.fallback = true;
    return out;
  }
  out.regular = std::move(*regular);
  // Bold falls back to the regular face: text stays readable, only less heavy.
  if (auto bold = findFont(folders, kBoldFile, error)) {
    out.bold = std::move(*bold);
  } else {
    log::error("UI font: " + error + "; bold text uses " + out.regular.name);
    out.bold = out.regular;
  }
  return out;
}

}  // namespace engine
