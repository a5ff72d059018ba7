/*
 * Finds a GL texture by name, uploading it on first use from a built-in image or a PNG file. Get
 * remembers every outcome, failures included, so a file is read and an error logged once per name
 * until Destroy. Upload is independent of the cache, and its caller owns the texture it returns.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

// The name is checked before it is joined to the root. A path that is not a regular file gets
// ".png" added, so "Textures/road" works even beside a folder of that name.
bool LoadPng(std::string_view name, Image& out) {
  if (!Resources::IsSafeName(name)) return false;
  std::filesystem::path path = Resources::Root() / std::filesystem::path(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) path += ".png";
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  // RGBA32 means bytes in the order R, G, B, A on every platform, which is what GL_RGBA with
  // GL_UNSIGNED_BYTE reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  // Rows are copied one by one because the surface's pitch may include padding, while Image is
  // packed at width times 4 bytes.
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4,
                src + static_cast<ptrdiff_t>(y) * rgba->pitch, static_cast<size_t>(out.width) * 4);
  }
  SDL_FreeSurface(rgba);
  return out.width > 0 && out.height > 0;
}

}  // namespace

unsigned GlTextureCache::Upload(const Image& image, bool repeat, int maxLevel) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // Set before generating, since glGenerateMipmap stops at this level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

unsigned GlTextureCache::Get(std::string_view name) {
  if (name.empty()) name = "White";
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  unsigned id = 0;
  if (const Image* builtin = BuiltinImage(name)) {
    // Built-in images clamp at their edges; files repeat, so they can tile across a surface.
    id = Upload(*builtin, false);
  } else {
    Image image;
    if (LoadPng(name, image)) {
      id = Upload(image, true);
    } else {
      Log::Error("texture \"" + std::string(name) + "\" cannot be read; it shows plain white");
      id = White();
    }
  }
  textures_.emplace(std::string(name), id);
  return id;
}

// If "a" failed and shares texture 5 with "White", visiting "a" deletes 5 and zeroes both entries,
// and the later visit skips.
void GlTextureCache::Destroy() {
  // Failed names share the white texture; each texture goes once.
  for (auto& [name, id] : textures_) {
    if (!id) continue;
    const unsigned gone = id;
    glDeleteTextures(1, &gone);
    for (auto& [other, otherId] : textures_) {
      if (otherId == gone) otherId = 0;
    }
  }
  textures_.clear();
}

}  // namespace engine
