/*
 * Instantiates a layer without a parent and hangs it under the UI root only after its root
 * component was found, so a failed layer never appears among the others.
 */
#include "ui/TopLayer.h"

#include <string>

#include "core/refdata/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "ui/UIRootTwoD.h"

namespace lapyard {

engine::GameObject* MakeTopLayerObject(std::string_view name, std::span<const ChildNeed> needs,
                                       bool (*has)(const engine::GameObject&), std::string_view what) {
  const nlohmann::json* tmpl = LocalAssetMgr::Load_UITemplate(name);
  engine::GameObject* go = tmpl ? engine::InstantiateTemplate(*tmpl, nullptr, name, true) : nullptr;
  if (!go || !has(*go)) {
    std::string line(what);
    line += " could not be made from its template";
    engine::Log::Error(line);
    // The template may load and still lack the component; the object made from it has no parent or
    // owner yet, so it is destroyed here.
    if (go) engine::GameObject::Destroy(go);
    return nullptr;
  }
  go->SetName(std::string(name));
  CheckNeeds(name, *go, needs);
  // Above the four layers of windows.
  go->SetParent(&UIRootTwoD::Instance().gameObject());
  go->SetPersistent(true);
  return go;
}

}  // namespace lapyard
