#pragma once
// Shipped resources by name: each kind has a fixed folder and a fixed text logged when the
// resource is missing. Loading is synchronous; a missing resource logs and yields nothing.
//
//   LocalAssetMgr::Load_RefData("sign", [](const TextAsset* a) { ... });   // a may be null
//   const nlohmann::json* win = LocalAssetMgr::Load_UI("MainWindow");       // "ui/Win_MainWindow"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/refdata/TextAsset.h"
#include "core/base/Singleton.h"

namespace lapyard {

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
 public:
  static constexpr std::string_view basic_ui = "ui/";
  static constexpr std::string_view basic_refdata = "refdata/";
  static constexpr std::string_view basic_music = "Sound/";
  static constexpr std::string_view basic_atlas = "Atlas/";
  static constexpr std::string_view basic_material = "Materials/";

  // Where a resource is looked for and what is logged when it is not there.
  struct AssetPath {
    std::string path;
    std::string failText;
  };
  static AssetPath RefDataPath(std::string_view name);
  static AssetPath UIPath(std::string_view name);
  static AssetPath TemplatePath(std::string_view name);
  static AssetPath UITemplatePath(std::string_view name);
  static AssetPath UISpritePath(std::string_view pack, std::string_view name);
  static AssetPath MusicPath(std::string_view name);
  static AssetPath MaterialPath(std::string_view name);
  static AssetPath AvatarPath(std::string_view name);
  static AssetPath AnimPath(std::string_view name);

  // The callback is always called, with nullptr when the table text is missing.
  using RefDataCallback = std::function<void(const TextAsset*)>;
  static void Load_RefData(std::string_view name, const RefDataCallback& callback);

  // Object templates; nullptr (after the missing text) when absent. Object templates live
  // below the resource root under the path their owner gives (the object pool passes its
  // folder with the name); interface templates below "ui/".
  static const nlohmann::json* Load_UI(std::string_view name);
  static const nlohmann::json* Load_Template(std::string_view name);
  static const nlohmann::json* Load_UITemplate(std::string_view name);
  static const nlohmann::json* Load_Avatar(std::string_view name);
  static const nlohmann::json* Load_Anim(std::string_view name);

 private:
  friend class Singleton<LocalAssetMgr>;
  LocalAssetMgr() = default;
  static const nlohmann::json* LoadTemplateAt(const AssetPath& where);
};

}  // namespace lapyard
