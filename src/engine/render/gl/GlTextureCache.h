#pragma once
// Textures by name: the engine's built-in ones, and PNG files below the resource root
// ("Textures/road" is Textures/road.png). A texture that cannot be read logs one error
// line and shows plain white.

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct Image;

class GlTextureCache {
 public:
  // The GL texture of that name; an empty name is plain white.
  unsigned Get(std::string_view name);
  unsigned White() { return Get("White"); }
  void Destroy();

  // maxLevel: the smallest mip level made (GL's default makes them all).
  static unsigned Upload(const Image& image, bool repeat, int maxLevel = 1000);

 private:
  std::map<std::string, unsigned, std::less<>> textures_;
};

}  // namespace engine
