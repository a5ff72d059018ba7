#include "engine/render/atlas/SpriteAtlas.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/atlas/AtlasPack.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

// Changed whenever the painting changes what it draws from a description: the pictures
// cached by the painter before are then made again.
constexpr uint64_t kPainterVersion = 1;
constexpr char kCacheMagic[8] = {'L', 'Y', 'A', 'T', 'L', 'A', 'S', '1'};

// FNV-1a: enough to tell descriptions apart, and the same on every start.
uint64_t Hash(std::string_view text, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace

// The installed sources are pointers to this object and must not outlive it.
SpriteAtlases::~SpriteAtlases() { Uninstall(); }

int SpriteAtlases::LoadFolder(std::string_view folder, float scale) {
  if (!Resources::IsSafeName(folder)) return 0;
  const std::filesystem::path dir = Resources::Root() / std::filesystem::path(folder);
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop and sets ec instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec || files.empty()) {
    Log::Error("no sprite atlases in " + dir.string() + "; images show plain colour");
    return 0;
  }
  // Directory order is unspecified; sorting makes the load order repeatable.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& file : files) {
    std::ifstream in(file);
    // The last argument turns parse exceptions off; a bad file comes back as a discarded value.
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
  a.key = Hash(doc.dump(), Hash(std::to_string(scale), kPainterVersion));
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
  // Another source may have been installed since; that one is left alone.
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
    // Ordered left, bottom, right, top. A box at texel 4 that is 32 texels wide runs from 4.5 to
    // 35.5 before the division by the picture's width.
    out.uv = {x0 / w, y1 / h, x1 / w, y0 / h};
    out.size = r.size;
    out.border = a.sprites[it->second].border;
    return true;
  }
  return false;
}

// The result points into atlases_, so use it only until the next Add, which may move or replace
// the atlas. An unknown id gives null.
const Image* SpriteAtlases::Picture(uint32_t texture) {
  for (Atlas& a : atlases_) {
    if (a.texture != texture) continue;
    if (!a.painted) Paint(a);
    return &a.picture;
  }
  return nullptr;
}

void SpriteAtlases::Uploaded(uint32_t texture) {
  for (Atlas& a : atlases_) {
    if (a.texture != texture) continue;
    a.picture = Image{};
    a.painted = false;
  }
}

void SpriteAtlases::Paint(Atlas& a) {
  a.picture.width = a.width;
  a.picture.height = a.height;
  a.painted = true;
  if (ReadCached(a)) return;
  a.picture.rgba.assign(static_cast<size_t>(a.width) * static_cast<size_t>(a.height) * 4, 0);
  for (size_t i = 0; i < a.sprites.size(); ++i) {
    for (const AtlasShape& shape : a.sprites[i].shapes) PaintShape(a.picture, a.regions[i], shape);
  }
  WriteCached(a);
}

std::filesystem::path SpriteAtlases::CachedFile(const Atlas& a) const {
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(a.key));
  std::string name = a.name;
  name += '-';
  name += key;
  name += ".rgba";
  return cacheDir_ / name;
}

// The file: the magic, the width and height as 32-bit numbers, then the texels. One of
// another size or cut short is painted over.
bool SpriteAtlases::ReadCached(Atlas& a) const {
  if (cacheDir_.empty() || !Resources::IsSafeName(a.name)) return false;
  std::ifstream in(CachedFile(a), std::ios::binary);
  if (!in) return false;
  char magic[sizeof kCacheMagic];
  uint32_t size[2] = {0, 0};
  in.read(magic, sizeof magic);
  in.read(reinterpret_cast<char*>(size), sizeof size);
  if (!in || !std::equal(magic, magic + sizeof magic, kCacheMagic) || size[0] != static_cast<uint32_t>(a.width) ||
      size[1] != static_cast<uint32_t>(a.height)) {
    return false;
  }
  a.picture.rgba.resize(static_cast<size_t>(a.width) * static_cast<size_t>(a.height) * 4);
  in.read(reinterpret_cast<char*>(a.picture.rgba.data()), static_cast<std::streamsize>(a.picture.rgba.size()));
  return static_cast<size_t>(in.gcount()) == a.picture.rgba.size() && in.peek() == std::char_traits<char>::eof();
}

void SpriteAtlases::WriteCached(const Atlas& a) const {
  if (cacheDir_.empty() || !Resources::IsSafeName(a.name)) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(cacheDir_, ec);
  const fs::path file = CachedFile(a);
  // Written aside and moved in whole: another game starting at the same moment reads the
  // old picture or the new one, never half of one.
  fs::path part = file;
  part += ".part" + std::to_string(::getpid());
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const uint32_t size[2] = {static_cast<uint32_t>(a.width), static_cast<uint32_t>(a.height)};
    out.write(kCacheMagic, sizeof kCacheMagic);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    out.write(reinterpret_cast<const char*>(a.picture.rgba.data()), static_cast<std::streamsize>(a.picture.rgba.size()));
    if (!out.flush()) {
      out.close();
      fs::remove(part, ec);
      Log::Warning("the sprite atlas " + a.name + " cannot be kept in " + cacheDir_.string() + "; it is painted at every start");
      return;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    fs::remove(part, ec);
    return;
  }
  // The pictures of this atlas's earlier descriptions.
  const std::string prefix = a.name + "-";
  for (const auto& entry : fs::directory_iterator(cacheDir_, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path() != file && name.size() == prefix.size() + 16 + 5 && name.rfind(prefix, 0) == 0 &&
        entry.path().extension() == ".rgba") {
      std::error_code ignored;
      fs::remove(entry.path(), ignored);
    }
  }
}

size_t SpriteAtlases::spriteCount() const {
  size_t n = 0;
  for (const Atlas& a : atlases_) n += a.sprites.size();
  return n;
}

}  // namespace engine
