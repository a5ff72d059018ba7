/*
 * Opens the listed font files, then measures and draws lines with the faces of the current
 * language. Open fills faces_ with one measuring font per usable file and ends in SetLanguage,
 * which rebuilds the chain of face indices and scripts. An entry number from EntryFor goes into
 * Measure, SizeAt or Draw, and may mean another face once the language changes. Drawing uses a
 * second font per face, resized on demand, so the measuring fonts stay at kMeasureSize.
 */
#include "engine/render/ttf/FontSystem.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/ttf/TextKey.h"
#include "engine/render/ttf/Utf8.h"

namespace engine {
namespace {

TTF_Font* OpenFace(const FontFace& face, int pixels) {
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
  if (!font) return nullptr;
  // Light hinting keeps the advances as designed, so a line drawn at any size is as wide
  // as it was measured.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  return font;
}

void UseScript(TTF_Font* font, const std::string& script) {
  if (!script.empty()) TTF_SetFontScriptName(font, script.c_str());
}

// Control characters, U+0000 to U+001F and U+007F to U+009F, are exempt, so a line break does not
// rule out a face: U+000A needs no glyph, U+00A0 does.
bool NeedsGlyph(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

}  // namespace

FontSystem::~FontSystem() { Close(); }

bool FontSystem::Open(const FontList& list) {
  Close();
  if (list.faces.empty()) return false;
  if (TTF_Init() != 0) {
    Log::Error(std::string("fonts: the font library cannot start: ") + TTF_GetError() +
               "; text uses the built-in glyphs");
    return false;
  }
  ttfInit_ = true;
  // Copied before any face is opened, because Face::source points into list_.faces; changing that
  // vector while faces_ is filled would leave the pointers dangling.
  list_ = list;
  for (const FontFace& listed : list_.faces) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(listed.file, ec)) {
      Log::Warning("fonts: font file missing: " + listed.file.string() + " (face " + listed.name +
                   "); the next font of its languages is used");
      continue;
    }
    Face face{&listed, OpenFace(listed, kMeasureSize)};
    if (!face.measure) {
      Log::Warning("fonts: font file " + listed.file.string() + " (face " + listed.name + ") cannot be opened: " +
                   TTF_GetError());
      continue;
    }
    faces_.push_back(face);
  }
  if (faces_.empty()) {
    Log::Warning("fonts: no font file could be opened; text uses the built-in glyphs");
    Close();
    return false;
  }
  // Names that point nowhere are typing errors in the list: say so once, here.
  auto check = [&](const std::vector<std::string>& names, const std::string& where) {
    for (const std::string& n : names) {
      // Looked up in the list rather than among the opened faces, so a listed face whose file is
      // missing is not reported twice.
      if (!list_.Face(n)) Log::Warning("fonts: " + where + " names an unknown face " + n);
    }
  };
  for (const auto& [tag, fonts] : list_.languages) check(fonts.faces, "language " + tag);
  check(list_.fallback, "the fallback");
  // An unknown script would shape with the defaults: Thai marks and CJK forms go wrong
  // without a word, so it is said here. Tried on a font of its own: a face that names no
  // script keeps measuring with the library's default, as it draws.
  if (TTF_Font* probe = OpenFace(*faces_[0].source, kMeasureSize)) {
    auto checkScript = [&](const std::string& script, const std::string& where) {
      if (!script.empty() && TTF_SetFontScriptName(probe, script.c_str()) != 0) {
        Log::Warning("fonts: " + where + " names an unknown script " + script);
      }
    };
    for (const auto& [tag, fonts] : list_.languages) checkScript(fonts.script, "language " + tag);
    for (const FontFace& listed : list_.faces) checkScript(listed.script, "face " + listed.name);
    TTF_CloseFont(probe);
  }
  SetLanguage("");
  return true;
}

// Fonts must be closed before TTF_Quit. ttfInit_ pairs each TTF_Quit with one successful TTF_Init,
// so calling this again is harmless.
void FontSystem::Close() {
  for (Face& f : faces_) {
    TTF_CloseFont(f.measure);
    if (f.draw) TTF_CloseFont(f.draw);
  }
  faces_.clear();
  chain_.clear();
  language_.clear();
  setupKey_ = 0;
  if (ttfInit_) TTF_Quit();
  ttfInit_ = false;
}

int FontSystem::FaceIndex(std::string_view name) const {
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].source->name == name) return static_cast<int>(i);
  }
  return -1;
}

// Faces that did not open are passed over, and a face already in the chain keeps its first place
// and script. With language faces A, B under script S and fallback B, C, the chain is A and B with
// S, then C with its own script.
void FontSystem::AddToChain(std::string_view name, const std::string& script) {
  const int face = FaceIndex(name);
  if (face < 0) return;
  const auto same = [&](const Entry& e) { return e.face == static_cast<size_t>(face); };
  if (std::any_of(chain_.begin(), chain_.end(), same)) return;
  chain_.push_back({static_cast<size_t>(face), script.empty() ? faces_[static_cast<size_t>(face)].source->script : script});
}

void FontSystem::SetLanguage(std::string_view tag) {
  language_.assign(tag);
  chain_.clear();
  if (const auto it = list_.languages.find(tag); it != list_.languages.end()) {
    for (const std::string& name : it->second.faces) AddToChain(name, it->second.script);
  }
  for (const std::string& name : list_.fallback) AddToChain(name, "");
  // A list whose chains all point at missing faces still draws with what did open.
  if (chain_.empty() && !faces_.empty()) chain_.push_back({0, faces_[0].source->script});
  uint64_t key = 0x6c61707961726431ull;
  // The key so far is folded into each entry's hash, so the order of the chain counts. The tag is
  // left out: two languages with the same chain share one key.
  for (const Entry& e : chain_) key = HashMix(HashBytes(e.script, HashBytes(faces_[e.face].source->name)), key);
  setupKey_ = key;
}

std::string_view FontSystem::chainFaceName(size_t entry) const {
  return entry < chain_.size() ? std::string_view(faces_[chain_[entry].face].source->name) : std::string_view();
}

// Stops at the first character the face lacks. A broken sequence decodes to U+FFFD, which the face
// must then have as well; an empty line is covered by any entry in range.
bool FontSystem::Covers(size_t entry, std::string_view utf8, char32_t* missing) const {
  if (entry >= chain_.size()) return false;
  TTF_Font* font = faces_[chain_[entry].face].measure;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t c = DecodeUtf8(utf8, at);
    if (NeedsGlyph(c) && !TTF_GlyphIsProvided32(font, c)) {
      if (missing) *missing = c;
      return false;
    }
  }
  return true;
}

size_t FontSystem::EntryFor(std::string_view utf8) const {
  for (size_t e = 0; e < chain_.size(); ++e) {
    if (Covers(e, utf8)) return e;
  }
  // Also the answer for an empty chain, where Measure and DrawFont refuse 0 as out of range.
  return 0;
}

bool FontSystem::Measure(size_t entry, const char* text, int& width, int& height) const {
  if (entry >= chain_.size()) return false;
  TTF_Font* font = faces_[chain_[entry].face].measure;
  UseScript(font, chain_[entry].script);
  return TTF_SizeUTF8(font, text, &width, &height) == 0;
}

// Hands out the face's one drawing font, set to this size and script. The face keeps ownership,
// and the next call may resize the same font, so the pointer is for immediate use. A failed open
// is remembered until Close, which limits a bad file to one log line.
TTF_Font* FontSystem::DrawFont(size_t entry, int pixels) {
  if (entry >= chain_.size()) return nullptr;
  Face& face = faces_[chain_[entry].face];
  if (face.drawFailed) return nullptr;
  if (!face.draw) {
    face.draw = OpenFace(*face.source, pixels);
    if (!face.draw) {
      face.drawFailed = true;
      Log::Warning("fonts: font file " + face.source->file.string() + " (face " + face.source->name +
                   ") cannot be opened again to draw: " + TTF_GetError());
      return nullptr;
    }
    face.drawSize = pixels;
  }
  if (face.drawSize != pixels) {
    // On failure drawSize keeps its old value, so the next call tries again.
    if (TTF_SetFontSize(face.draw, pixels) != 0) return nullptr;
    face.drawSize = pixels;
  }
  UseScript(face.draw, chain_[entry].script);
  return face.draw;
}

bool FontSystem::SizeAt(size_t entry, const char* text, int pixels, int& width, int& height) {
  TTF_Font* font = DrawFont(entry, pixels);
  return font && TTF_SizeUTF8(font, text, &width, &height) == 0;
}

SDL_Surface* FontSystem::Draw(size_t entry, const char* text, int pixels) {
  TTF_Font* font = DrawFont(entry, pixels);
  return font ? TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}) : nullptr;
}

int FontSystem::AscentAt(size_t entry, int pixels) {
  TTF_Font* font = DrawFont(entry, pixels);
  return font ? TTF_FontAscent(font) : 0;
}

int FontSystem::LineHeightAt(size_t entry, int pixels) {
  TTF_Font* font = DrawFont(entry, pixels);
  return font ? TTF_FontHeight(font) : 0;
}

float FontSystem::lineHeightPerEm() const {
  if (chain_.empty()) return 1.25f;
  // Dividing by the measuring size gives a ratio: a font height of 80 at 64 pixels per em is 1.25.
  return static_cast<float>(TTF_FontHeight(faces_[chain_[0].face].measure)) / static_cast<float>(kMeasureSize);
}

}  // namespace engine
