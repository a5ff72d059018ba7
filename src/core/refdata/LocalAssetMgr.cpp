/*
 * Maps short resource names to paths in fixed folders and loads table texts and JSON templates
 * from them. Each path function builds the path and its failure text together, so a loader only
 * has to log the text when the resource is absent. Table text is delivered through a callback that
 * runs before Load_RefData returns; templates come back as pointers through LoadTemplateAt.
 */
#include "core/refdata/LocalAssetMgr.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/res/Resources.h"

namespace lapyard {
namespace {

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s += p;
  return s;
}

// The failure text is built before `path` is moved into the result; the other way round it could
// lose the path.
LocalAssetMgr::AssetPath Make(std::string path, std::string_view before, std::string_view after = {}) {
  std::string fail = Join({before, path, after});
  return {std::move(path), std::move(fail)};
}

}  // namespace

LocalAssetMgr::AssetPath LocalAssetMgr::RefDataPath(std::string_view name) {
  return Make(Join({basic_refdata, name}), "Failed Load_RefData from ");
}
// Windows and interface templates share a folder and differ by the prefix: "Item" becomes
// "ui/Win_Item" here and "ui/Item" in UITemplatePath.
LocalAssetMgr::AssetPath LocalAssetMgr::UIPath(std::string_view name) {
  return Make(Join({basic_ui, "Win_", name}), "Failed UIPrb_Local from ");
}
// Adds no folder: the name is already the whole path.
LocalAssetMgr::AssetPath LocalAssetMgr::TemplatePath(std::string_view name) {
  return Make(std::string(name), "Failed Load_Template from ");
}
LocalAssetMgr::AssetPath LocalAssetMgr::UITemplatePath(std::string_view name) {
  return Make(Join({basic_ui, name}), "Failed Load_UITemplate from ");
}
// `pack` is a folder: "Shop" and "Coin" give "Atlas/Shop/Coin".
LocalAssetMgr::AssetPath LocalAssetMgr::UISpritePath(std::string_view pack, std::string_view name) {
  return Make(Join({basic_atlas, pack, "/", name}), "Load_UISprite: sprite = ", ", failed!");
}
LocalAssetMgr::AssetPath LocalAssetMgr::MusicPath(std::string_view name) {
  return Make(Join({basic_music, name}), "Failed Load_Music from ");
}
LocalAssetMgr::AssetPath LocalAssetMgr::MaterialPath(std::string_view name) {
  return Make(Join({basic_material, name}), "Failed Load_Material from ");
}
LocalAssetMgr::AssetPath LocalAssetMgr::AvatarPath(std::string_view name) {
  return Make(Join({basic_atlas, "Avatar/", name}), "Failed Load_Avatar from ");
}
LocalAssetMgr::AssetPath LocalAssetMgr::AnimPath(std::string_view name) {
  return Make(Join({basic_atlas, "Anim/", name}), "Failed Load_Anim from ");
}

void LocalAssetMgr::Load_RefData(std::string_view name, const RefDataCallback& callback) {
  const AssetPath where = RefDataPath(name);
  std::optional<std::string> text = engine::Resources::LoadText(where.path);
  if (!text) {
    engine::Log::Error(where.failText);
    // The call with null still matters: BaseRefDataMgr then stores an empty table and lowers
    // `pendings` inside its callback.
    if (callback) callback(nullptr);
    return;
  }
  // The asset is a local, so the callback must copy whatever it wants to keep. It carries the
  // short name, not the path, and that name appears in the parser's errors. A text that exists but
  // is empty arrives here, not as null.
  const TextAsset asset{std::string(name), std::move(*text)};
  if (callback) callback(&asset);
}

const nlohmann::json* LocalAssetMgr::LoadTemplateAt(const AssetPath& where) {
  const nlohmann::json* t = engine::Resources::LoadTemplate(where.path);
  if (!t) engine::Log::Error(where.failText);
  return t;
}

const nlohmann::json* LocalAssetMgr::Load_UI(std::string_view name) { return LoadTemplateAt(UIPath(name)); }
const nlohmann::json* LocalAssetMgr::Load_Template(std::string_view name) { return LoadTemplateAt(TemplatePath(name)); }
const nlohmann::json* LocalAssetMgr::Load_UITemplate(std::string_view name) {
  return LoadTemplateAt(UITemplatePath(name));
}
const nlohmann::json* LocalAssetMgr::Load_Avatar(std::string_view name) { return LoadTemplateAt(AvatarPath(name)); }
const nlohmann::json* LocalAssetMgr::Load_Anim(std::string_view name) { return LoadTemplateAt(AnimPath(name)); }

}  // namespace lapyard
