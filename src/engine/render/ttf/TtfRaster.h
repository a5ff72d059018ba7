#pragma once
// Line pictures for the UI pass, drawn by the font system and kept in a bounded cache
// (least recently used goes first) under (text, font, pixel size, font setup): a label that
// does not change is drawn once, and finding its picture again allocates nothing.
//
// Every font id draws with the current language's faces; the id is kept in the key so
// that ids may name fonts of their own later without stale pictures.
//
// A line drawn with a stand-in face keeps the box of the language's first face: same
// height, same baseline, so a mixed list of lines sits on one grid.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/text/TextRaster.h"
#include "engine/render/ttf/FontSystem.h"

namespace engine {

class TtfRaster final : public TextRaster {
 public:
  struct Limits {
    size_t entries = 384;
    size_t bytes = 24u << 20;
    int maxPixelSize = 512;
    int64_t maxPicturePixels = 8 << 20;  // a longer line is refused, not drawn
  };

  explicit TtfRaster(FontSystem& fonts) : TtfRaster(fonts, Limits{}) {}
  TtfRaster(FontSystem& fonts, Limits limits);

  bool Render(std::string_view utf8, FontId font, float pixelSize, TextImage& out) override;

  size_t renders() const { return renders_; }
  size_t entries() const { return index_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Entry {
    uint64_t key = 0;
    std::string text;
    int pixels = 0;
    int width = 0, height = 0;  // 0 × 0: the line could not be drawn
    std::vector<uint8_t> alpha;
    uint32_t prev = kNone, next = kNone;
  };

  void Draw(Entry& e, std::string_view utf8, int pixels);
  void Unlink(uint32_t slot);
  void PushFront(uint32_t slot);
  uint32_t TakeSlot();
  void Drop(uint32_t slot);

  FontSystem& fonts_;
  Limits limits_;
  std::vector<Entry> slots_;
  std::vector<uint32_t> free_;
  std::unordered_map<uint64_t, uint32_t> index_;
  uint32_t head_ = kNone, tail_ = kNone;  // most and least recently used
  size_t bytes_ = 0;
  size_t renders_ = 0;
  std::string scratch_;
};

}  // namespace engine
