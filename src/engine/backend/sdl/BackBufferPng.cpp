/*
 * Copies the back buffer into memory, turns the picture upright and has SDL_image encode it. It
 * needs the GL context current and must run after drawing but before the buffers are swapped,
 * since a swap leaves the back buffer's content undefined.
 */
#include "engine/backend/sdl/BackBufferPng.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/IntText.h"
#include "engine/base/Log.h"

namespace engine {

bool WriteBackBufferPng(int width, int height, const std::filesystem::path& path) {
  if (width <= 0 || height <= 0) {
    Log::Error("screenshot failed: the window has no pixels to save");
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // The vector has no padding between rows. With the default alignment of 4, a row 5 pixels wide
  // would take 16 bytes instead of 15 and the read would run past the end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    Log::Error("screenshot failed: the back buffer cannot be read (OpenGL error " + IntText(static_cast<long long>(error)) + ")");
    return false;
  }
  // OpenGL's rows run bottom to top; an image's run top to bottom.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    // Rows trade places in pairs towards the middle: for height 5, 0 with 4 and 1 with 3, while
    // row 2 stays.
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(top)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(top + 1)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(bottom)));
  }

  // The surface borrows the pixels without copying them, so the vector must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 24,
                                                            static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    Log::Error(std::string("screenshot failed: ") + SDL_GetError());
    return false;
  }
  const int written = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is tested, so success and failure both release it.
  SDL_FreeSurface(surface);
  if (written != 0) {
    Log::Error("screenshot failed: cannot write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
