/*
 * Turns the JSON font list into the FontList that the font system opens its faces from.
 * LoadFontList fetches the document and hands it to ParseFontList, which fills the faces, then the
 * languages, then the fallback names. Faces come out in name order, since the JSON library's
 * default objects sort their keys. Face names under languages and fallback are not checked against
 * the faces here.
 */
#include "engine/render/ttf/FontList.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kListName = "fonts";

// A missing field and one of another type both give an empty string, which the callers take as not
// set.
std::string Str(const nlohmann::json& j, const char* field) {
  const auto it = j.find(field);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> Names(const nlohmann::json& j, std::string_view where) {
  std::vector<std::string> out;
  if (!j.is_array()) {
    Log::Warning("fonts: " + std::string(where) + " is not a list of face names");
    return out;
  }
  for (const auto& n : j) {
    if (n.is_string()) out.push_back(n.get<std::string>());
  }
  return out;
}

}  // namespace

const FontFace* FontList::Face(std::string_view name) const {
  for (const FontFace& f : faces) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

FontList ParseFontList(const nlohmann::json& doc) {
  FontList list;
  if (!doc.is_object()) {
    Log::Warning("fonts: the list is not an object; text uses the built-in glyphs");
    return list;
  }
  if (const auto faces = doc.find("faces"); faces != doc.end() && faces->is_object()) {
    for (const auto& [name, entry] : faces->items()) {
      // An entry that is no object gets an empty file name too, so one test drops both kinds and
      // the look-ups below run on objects only.
      const std::string file = entry.is_object() ? Str(entry, "file") : std::string();
      if (file.empty()) {
        Log::Warning("fonts: face " + name + " names no file");
        continue;
      }
      FontFace f{name, file, 0, Str(entry, "script")};
      if (const auto index = entry.find("face"); index != entry.end()) {
        // Whole numbers from 0 up pass: 2 selects face 2, while -1, 2.0 and "2" are logged and
        // leave 0.
        if (index->is_number_integer() && index->get<long>() >= 0) {
          f.index = index->get<long>();
        } else {
          Log::Warning("fonts: face " + name + " has a bad face number; using 0");
        }
      }
      list.faces.push_back(std::move(f));
    }
  }
  if (const auto langs = doc.find("languages"); langs != doc.end() && langs->is_object()) {
    for (const auto& [tag, entry] : langs->items()) {
      if (!entry.is_object()) {
        Log::Warning("fonts: language " + tag + " is not an object");
        continue;
      }
      LanguageFonts l;
      // A language without a faces list is still kept; its chain is then built from the fallback
      // names.
      if (const auto faces = entry.find("faces"); faces != entry.end()) l.faces = Names(*faces, "language " + tag);
      l.script = Str(entry, "script");
      list.languages.emplace(tag, std::move(l));
    }
  }
  if (const auto fallback = doc.find("fallback"); fallback != doc.end()) list.fallback = Names(*fallback, "fallback");
  if (list.faces.empty()) Log::Warning("fonts: the list names no usable font; text uses the built-in glyphs");
  return list;
}

FontList LoadFontList() {
  const nlohmann::json* doc = LoadTemplate(kListName);
  if (!doc) {
    Log::Warning("fonts: no font list found; text uses the built-in glyphs");
    return {};
  }
  return ParseFontList(*doc);
}

}  // namespace engine
