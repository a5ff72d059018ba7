#pragma once
// The open font files and the faces the current language draws with. Fonts are found at
// fixed paths from the shipped font list (no font service is asked), so every machine with
// the packages draws the same. A missing file costs one log line and the next font of the
// chain is used; with no font at all the caller keeps the built-in glyphs.
//
// A language has a chain of faces: its own, then the list's fallback faces. A line is drawn
// with the first face that has every one of its characters, shaped with the script of the
// language (its own faces) or of the face (a stand-in), left to right.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ttf/FontList.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class FontSystem {
 public:
  // Widths are measured at this size (pixels per em) and scaled, so a label breaks its lines
  // the same at every window size.
  static constexpr int kMeasureSize = 64;

  FontSystem() = default;
  ~FontSystem();
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  // Opens every face of the list whose file is there; false when none opens (an empty list
  // has said so already). The language starts as the list's fallback alone until
  // SetLanguage.
  bool Open(const FontList& list);
  void Close();
  bool open() const { return !faces_.empty(); }

  // The language by its table column ("Key", "DE", "ZH_TW"); one not listed uses the
  // fallback faces alone.
  void SetLanguage(std::string_view tag);
  const std::string& language() const { return language_; }
  // Equal for equal chains of faces and scripts, so pictures drawn under equal setups may be
  // shared (switching a language back finds its pictures again).
  uint64_t setupKey() const { return setupKey_; }

  size_t chainSize() const { return chain_.size(); }
  std::string_view chainFaceName(size_t entry) const;
  // The chain entry a line is drawn with: the first whose face has every character of it,
  // else the first (the missing characters then show as that font's box).
  size_t EntryFor(std::string_view utf8) const;
  // Whether the entry's face has every character of the line (line breaks and other
  // control characters need no glyph); the first one it lacks goes to `missing`.
  bool Covers(size_t entry, std::string_view utf8, char32_t* missing = nullptr) const;

  // A line's box as the entry's face draws it at the measuring size; false on a shaping
  // error. `text` must end with a NUL.
  bool Measure(size_t entry, const char* text, int& width, int& height) const;
  // The same at `pixels` per em.
  bool SizeAt(size_t entry, const char* text, int pixels, int& width, int& height);
  // The drawn line (32-bit, coverage in the alpha channel), owned by the caller; nullptr
  // on failure (see TTF_GetError).
  SDL_Surface* Draw(size_t entry, const char* text, int pixels);
  // The ascent of the entry's face at `pixels` per em, in pixels; the first entry's line
  // sets a picture's height and baseline.
  int AscentAt(size_t entry, int pixels);
  int LineHeightAt(size_t entry, int pixels);

  // A line's height per em of the language's first face.
  float lineHeightPerEm() const;

 private:
  struct Face {
    const FontFace* source;  // the list entry it was opened from
    _TTF_Font* measure = nullptr;
    // Opened at the first line drawn with it: most faces of a run only stand by.
    _TTF_Font* draw = nullptr;
    int drawSize = 0;
    bool drawFailed = false;
  };
  struct Entry {
    size_t face;
    std::string script;
  };

  int FaceIndex(std::string_view name) const;
  void AddToChain(std::string_view name, const std::string& script);
  _TTF_Font* DrawFont(size_t entry, int pixels);

  FontList list_;
  std::vector<Face> faces_;
  std::vector<Entry> chain_;
  std::string language_;
  uint64_t setupKey_ = 0;
  bool ttfInit_ = false;
};

}  // namespace engine
