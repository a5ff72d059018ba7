/*
 * Turns a line of text into an alpha picture, taken from a fixed pool of slots or drawn on a miss.
 * An index maps the hash key to a slot, a doubly linked list through the slots keeps the order of
 * use, and a free list holds the rest. A slot is either free or both indexed and linked, and the
 * byte total follows the pictures held, so these change together. Lines that fail to draw take a
 * slot too, so they are not tried again while they stay cached.
 */
#include "engine/render/ttf/TtfRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/ttf/TextKey.h"

namespace engine {
namespace {

// The start of a refused line for the log, cut at a character boundary.
std::string Excerpt(std::string_view utf8) {
  size_t end = 0;
  for (size_t n = 0; n < 24 && end < utf8.size(); ++n) end = NextCodePoint(utf8, end);
  return std::string(utf8.substr(0, end)) + (end < utf8.size() ? "..." : "");
}

}  // namespace

TtfRaster::TtfRaster(FontSystem& fonts, Limits limits) : fonts_(fonts), limits_(limits) {
  limits_.entries = std::max<size_t>(limits_.entries, 1);
  slots_.resize(limits_.entries);
  free_.reserve(limits_.entries);
  // Pushed in descending order, so that slot 0 is handed out first.
  for (size_t i = limits_.entries; i-- > 0;) free_.push_back(static_cast<uint32_t>(i));
  index_.reserve(limits_.entries);
  scratch_.reserve(256);
}

// The slot must be in the list: for an unlinked one both neighbours are kNone, and head_ and tail_
// would be cleared.
void TtfRaster::Unlink(uint32_t slot) {
  Entry& e = slots_[slot];
  (e.prev == kNone ? head_ : slots_[e.prev].next) = e.next;
  (e.next == kNone ? tail_ : slots_[e.next].prev) = e.prev;
  e.prev = e.next = kNone;
}

void TtfRaster::PushFront(uint32_t slot) {
  Entry& e = slots_[slot];
  e.prev = kNone;
  e.next = head_;
  (head_ == kNone ? tail_ : slots_[head_].prev) = slot;
  head_ = slot;
}

void TtfRaster::Drop(uint32_t slot) {
  Entry& e = slots_[slot];
  Unlink(slot);
  index_.erase(e.key);
  // Must come before the swap below, which leaves alpha empty.
  bytes_ -= e.alpha.size();
  // Give the memory back: a dropped picture may have been a big one.
  std::vector<uint8_t>().swap(e.alpha);
  e.width = e.height = 0;
  free_.push_back(slot);
}

uint32_t TtfRaster::TakeSlot() {
  // With no free slot every slot is linked, and there is at least one, so tail_ is valid here.
  if (free_.empty()) Drop(tail_);
  const uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

bool TtfRaster::Render(std::string_view utf8, FontId font, float pixelSize, TextImage& out) {
  out = TextImage{};
  // Written as a negated comparison so that NaN is refused as well; 0.5 is the smallest size that
  // rounds to 1 pixel.
  if (utf8.empty() || !fonts_.open() || !(pixelSize >= 0.5f)) return false;
  const int pixels = static_cast<int>(std::lround(std::min(pixelSize, static_cast<float>(limits_.maxPixelSize))));
  uint64_t key = HashMix(HashMix(HashMix(HashBytes(utf8), fonts_.setupKey()), static_cast<uint64_t>(pixels)), font);
  key |= 1u;  // zero is no picture

  uint32_t slot = kNone;
  if (const auto it = index_.find(key); it != index_.end()) {
    Entry& e = slots_[it->second];
    if (e.text == utf8 && e.pixels == pixels) {
      Unlink(it->second);
      PushFront(it->second);
      slot = it->second;
    } else {
      Drop(it->second);  // another line with the same hash: make room for this one
    }
  }
  if (slot == kNone) {
    slot = TakeSlot();
    Entry& e = slots_[slot];
    e.key = key;
    e.text.assign(utf8);
    e.pixels = pixels;
    Draw(e, utf8, pixels);
    bytes_ += e.alpha.size();
    index_.emplace(key, slot);
    // The new picture goes to the front first, so the trimming below starts with the oldest and
    // stops at this one, even if it alone exceeds the byte limit.
    PushFront(slot);
    while (bytes_ > limits_.bytes && tail_ != slot) Drop(tail_);
  }
  const Entry& e = slots_[slot];
  if (e.width == 0 || e.height == 0) return false;
  out.width = e.width;
  out.height = e.height;
  // Points into the cache, not at a copy: it holds only until this entry is dropped, which a later
  // Render may do.
  out.alpha = e.alpha.data();
  out.key = e.key;
  return true;
}

void TtfRaster::Draw(Entry& e, std::string_view utf8, int pixels) {
  e.width = e.height = 0;
  e.alpha.clear();
  ++renders_;
  scratch_.assign(utf8);
  const size_t entry = fonts_.EntryFor(utf8);
  int w = 0, h = 0;
  if (!fonts_.SizeAt(entry, scratch_.c_str(), pixels, w, h) || w <= 0) return;
  const int height = fonts_.LineHeightAt(0, pixels);
  // The product is taken in 64 bits: 5,000,000 by 512 pixels would overflow an int. Checking the
  // measured size first means that no surface is made for a refused line.
  if (static_cast<int64_t>(w) * std::max(h, height) > limits_.maxPicturePixels) {
    Log::Warning("text: a line too long to draw (" + std::to_string(w) + " pixels wide) is left out: " + Excerpt(utf8));
    return;
  }
  SDL_Surface* s = fonts_.Draw(entry, scratch_.c_str(), pixels);
  if (!s) {
    Log::Warning(std::string("text: a line cannot be drawn (") + SDL_GetError() + "): " + Excerpt(utf8));
    return;
  }
  if (s->format->BytesPerPixel != 4) {
    Log::Warning("text: the font library drew a line in an unexpected pixel format: " + Excerpt(utf8));
    SDL_FreeSurface(s);
    return;
  }
  // A stand-in face's line sits on the first face's baseline inside the first face's box.
  const int shift = entry == 0 ? 0 : fonts_.AscentAt(entry, pixels) - fonts_.AscentAt(0, pixels);
  e.width = s->w;
  e.height = entry == 0 ? s->h : height;
  e.alpha.assign(static_cast<size_t>(e.width) * static_cast<size_t>(e.height), 0);
  SDL_LockSurface(s);
  const SDL_PixelFormat* f = s->format;
  for (int y = 0; y < e.height; ++y) {
    const int from = y + shift;
    if (from < 0 || from >= s->h) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + from * s->pitch);
    uint8_t* dst = e.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(e.width);
    for (int x = 0; x < e.width; ++x) dst[x] = static_cast<uint8_t>((row[x] & f->Amask) >> f->Ashift);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

}  // namespace engine
