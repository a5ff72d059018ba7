#pragma once
// The shipped list of fonts ("fonts" under the data folder): named font files, and for each
// language (by its table column) the faces to try in order and the script to shape with.
// Kept as data so a font can be swapped without a rebuild.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct FontFace {
  std::string name;
  std::filesystem::path file;
  long index = 0;      // the face inside a collection file
  std::string script;  // used when the face stands in for another language's faces
};

struct LanguageFonts {
  std::vector<std::string> faces;
  std::string script;
};

struct FontList {
  std::vector<FontFace> faces;
  std::map<std::string, LanguageFonts, std::less<>> languages;
  std::vector<std::string> fallback;

  const FontFace* Face(std::string_view name) const;
};

// A bad entry is logged, one line each, and left out; the rest of the list still counts.
// A list without a usable face says so once.
FontList ParseFontList(const nlohmann::json& doc);
// The shipped list; empty (with one log line) when the file is missing or malformed.
FontList LoadFontList();

}  // namespace engine
