/*
 * Turns a saved screenshot into a packed array that is indexed by pixel, and compares colours
 * channel by channel. Load has to succeed before At is used: a failed Load returns early and
 * leaves the earlier size and pixels in place. At indexes directly, so x and y must lie inside
 * width and height, with row 0 at the top.
 */
#pragma once
// A PNG read back as RGB pixels, for checking what the window really drew.

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine::test {

using Rgb = std::array<int, 3>;

struct PngImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;

  bool Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    const auto* src = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < height; ++y) {
      // Surface rows may carry padding, so the source steps by pitch while rgb stays packed at
      // width * 3 bytes.
      const uint8_t* row = src + static_cast<ptrdiff_t>(y) * converted->pitch;
      std::copy(row, row + width * 3, rgb.begin() + static_cast<ptrdiff_t>(y) * width * 3);
    }
    SDL_FreeSurface(converted);
    return true;
  }

  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// A colour as an 8-bit framebuffer stores it.
inline Rgb Bytes(const float c[3]) {
  // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128. Nothing is clamped
  // here.
  return {static_cast<int>(c[0] * 255.0f + 0.5f), static_cast<int>(c[1] * 255.0f + 0.5f),
          static_cast<int>(c[2] * 255.0f + 0.5f)};
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 1) {
  for (size_t i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

}  // namespace engine::test
