#pragma once
// Our sprites: every atlas file under data/Atlas/ (the file's name is the atlas's name)
// is read and packed at load, which is all the UI needs to know sizes and borders; the
// picture itself is drawn on the CPU the first time the UI pass asks for it, so a run
// without a window never pays for it. Install once loaded: Install() makes this the
// sprite source and the picture source.
//
// With a cache folder set, a painted picture is kept there as <atlas>-<key>.rgba, the key
// a hash of the atlas's description, its scale and the painter's version, and read back by
// the next start instead of being painted again (painting was a fifth of the window's
// start-up). A description that changes makes a new key, and the old file goes.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Image.h"
#include "engine/render/UiPictures.h"
#include "engine/render/atlas/AtlasDesc.h"
#include "engine/ui/Sprites.h"

namespace engine {

class SpriteAtlases final : public SpriteSource, public UiPictureSource {
 public:
  // Texels per canvas unit: twice the canvas keeps sprites crisp on a window up to 1500
  // pixels wide, and the smaller mip levels serve smaller windows.
  static constexpr float kDefaultScale = 2.0f;
  static constexpr int kMaxWidth = 2048;

  SpriteAtlases() = default;
  ~SpriteAtlases() override;
  SpriteAtlases(const SpriteAtlases&) = delete;
  SpriteAtlases& operator=(const SpriteAtlases&) = delete;

  // Every <folder>/*.json below the resource root, in name order; returns how many
  // atlases loaded. A file that does not parse logs one line and is skipped.
  int LoadFolder(std::string_view folder = "Atlas", float scale = kDefaultScale);
  // One atlas from its description (replacing one of the same name).
  void Add(std::string_view atlas, const nlohmann::json& doc, float scale = kDefaultScale);

  // Where painted pictures are kept; empty (the default) keeps none.
  void SetCacheDir(std::filesystem::path dir) { cacheDir_ = std::move(dir); }

  void Install();
  // Uninstalls itself when it is the installed source.
  void Uninstall();

  bool Find(std::string_view atlas, std::string_view name, SpriteInfo& out) const override;
  const Image* Picture(uint32_t texture) override;
  void Uploaded(uint32_t texture) override;

  size_t spriteCount() const;

 private:
  struct Atlas {
    std::string name;
    uint32_t texture = 0;
    float scale = kDefaultScale;
    std::vector<SpriteDesc> sprites;
    std::vector<SpriteRegion> regions;
    std::map<std::string, size_t, std::less<>> byName;
    int width = 0, height = 0;
    Image picture;
    bool painted = false;
    uint64_t key = 0;  // of the cached picture
  };

  void Paint(Atlas& a);
  bool ReadCached(Atlas& a) const;
  void WriteCached(const Atlas& a) const;
  std::filesystem::path CachedFile(const Atlas& a) const;

  std::vector<Atlas> atlases_;
  std::filesystem::path cacheDir_;
};

}  // namespace engine
