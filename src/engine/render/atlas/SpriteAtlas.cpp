#include "engine/render/atlas/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/atlas/AtlasPack.h"
#include "engine/res/Resources.h"

namespace engine {

SpriteAtlases::~SpriteAtlases() { Uninstall(); }

int SpriteAtlases::LoadFolder(std::string_view folder, float scale) {
  if (!Resources::IsSafeName(folder)) return 0;
  const std::filesystem::path dir = Resources::Root() / std::filesystem::path(folder);
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec || files.empty()) {
    Log::Error("no sprite atlases in " + dir.string() + "; images show plain colour");
    return 0;
  }
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& file : files) {
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
      Log::Error("sprite atlas " + file.string() + " is no valid JSON; it is skipped");
      continue;
    }
    Add(file.stem().string(), doc, scale);
    ++loaded;
  }
  return loaded;
}

void SpriteAtlases::Add(std::string_view atlas, const nlohmann::json& doc, float scale) {
  if (!(scale > 0.0f) || scale > 8.0f) scale = kDefaultScale;
  Atlas a;
  a.name.assign(atlas);
  a.texture = NewUiTextureId();
  a.scale = scale;
  a.sprites = ParseAtlas(atlas, doc);
  std::vector<PackBox> boxes;
  boxes.reserve(a.sprites.size());
  for (const SpriteDesc& s : a.sprites) {
    boxes.push_back({static_cast<int>(std::ceil(s.size.x * scale)), static_cast<int>(std::ceil(s.size.y * scale))});
  }
  const PackResult pack = PackShelves(boxes, kMaxWidth);
  a.width = pack.width;
  a.height = pack.height;
  for (size_t i = 0; i < a.sprites.size(); ++i) {
    a.regions.push_back({pack.places[i].x, pack.places[i].y, a.sprites[i].size, scale});
    a.byName.emplace(a.sprites[i].name, i);
  }
  auto same = std::find_if(atlases_.begin(), atlases_.end(), [&](const Atlas& o) { return o.name == atlas; });
  if (same != atlases_.end()) {
    *same = std::move(a);
  } else {
    atlases_.push_back(std::move(a));
  }
  // Images resolve again against what is there now.
  if (GetSpriteSource() == this) SetSpriteSource(this);
}

void SpriteAtlases::Install() {
  SetSpriteSource(this);
  SetUiPictureSource(this);
}

void SpriteAtlases::Uninstall() {
  if (GetSpriteSource() == this) SetSpriteSource(nullptr);
  if (GetUiPictureSource() == this) SetUiPictureSource(nullptr);
}

bool SpriteAtlases::Find(std::string_view atlas, std::string_view name, SpriteInfo& out) const {
  for (const Atlas& a : atlases_) {
    if (a.name != atlas) continue;
    auto it = a.byName.find(name);
    if (it == a.byName.end()) return false;
    const SpriteRegion& r = a.regions[it->second];
    const float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
    out.texture = a.texture;
    // The picture's first row is at the top, and so is texture row 0: the box's bottom
    // edge has the larger v. Half a texel in from every edge, so that filtering never
    // reaches the clear gap around the box: a stretched background keeps its edges.
    const float x0 = static_cast<float>(r.x) + 0.5f, x1 = static_cast<float>(r.x) + r.size.x * r.scale - 0.5f;
    const float y0 = static_cast<float>(r.y) + 0.5f, y1 = static_cast<float>(r.y) + r.size.y * r.scale - 0.5f;
    out.uv = {x0 / w, y1 / h, x1 / w, y0 / h};
    out.size = r.size;
    out.border = a.sprites[it->second].border;
    return true;
  }
  return false;
}

const Image* SpriteAtlases::Picture(uint32_t texture) {
  for (Atlas& a : atlases_) {
    if (a.texture != texture) continue;
    if (!a.painted) Paint(a);
    return &a.picture;
  }
  return nullptr;
}

void SpriteAtlases::Paint(Atlas& a) {
  a.picture.width = a.width;
  a.picture.height = a.height;
  a.picture.rgba.assign(static_cast<size_t>(a.width) * static_cast<size_t>(a.height) * 4, 0);
  for (size_t i = 0; i < a.sprites.size(); ++i) {
    for (const AtlasShape& shape : a.sprites[i].shapes) PaintShape(a.picture, a.regions[i], shape);
  }
  a.painted = true;
}

size_t SpriteAtlases::spriteCount() const {
  size_t n = 0;
  for (const Atlas& a : atlases_) n += a.sprites.size();
  return n;
}

}  // namespace engine
