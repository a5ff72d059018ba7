/*
 * Loads windows on demand and tracks which of them are open. Opening and closing go through
 * GetWindow, which answers from allList_ or has InstantiateWin build, check and place the window.
 * openList_ is changed before DoOpen or DoClose runs, so IsOpen already gives the new state during
 * either. Masks are pooled apart from the windows, in maskItemViewList_, and reused once their
 * state is None.
 */
#include "ui/WindowMgr.h"

#include <algorithm>

#include "core/refdata/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTemplates.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowCatalog.h"
#include "ui/WindowInfo.h"
#include "ui/WindowLinks.h"

namespace lapyard {

// Windows can be loaded before the app's start-up got to registering the template
// components (a test, a tool); registering twice is harmless.
WindowMgr::WindowMgr() {
  engine::RegisterUiComponents();
  RegisterWindowComponents();
  ConnectScreenLinks();
}

void WindowMgr::OpenWindow(std::string_view name) {
  // A failed load has logged its reason; later requests log that the window is missing.
  const bool known = allList_.contains(name);
  // GetWindow adds the name to allList_ even when the load fails, so known has to be read before
  // it. Read afterwards, it would be true on the first failure as well, and that failure would be
  // logged twice.
  BaseWindow* window = GetWindow(name);
  if (!window) {
    if (known) engine::Log::Error("open window fail window is null " + std::string(name));
    return;
  }
  if (window->hasOpen) return;
  const int group = window->windowInfo().group;
  // The new name is not in openList_ yet, so the window cannot close itself here. With Main of
  // group 0 and A of group 2 open, opening B of group 2 turns the list from Main, A into Main, B.
  if (group != 0) CloseGroupWindow(group);
  openList_.emplace_back(name);
  window->gameObject().SetAsLastSibling();
  window->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view winName) {
  const bool known = allList_.contains(winName);
  BaseWindow* window = GetWindow(winName);
  if (!window) {
    if (known) engine::Log::Error("close window fail window is null " + std::string(winName));
    return;
  }
  if (!window->hasOpen) return;
  auto it = std::find(openList_.begin(), openList_.end(), winName);
  if (it != openList_.end()) openList_.erase(it);
  window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
  // A copy: each close takes its name out of the list.
  const std::vector<std::string> open = openList_;
  for (const std::string& name : open) {
    BaseWindow* window = GetWindow(name);
    if (window && window->windowInfo().group == group) window->CloseWindow();
  }
}

bool WindowMgr::IsOpen(std::string_view name) const {
  return std::find(openList_.begin(), openList_.end(), name) != openList_.end();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
  auto it = allList_.find(name);
  if (it != allList_.end()) return it->second;
  BaseWindow* window = InstantiateWin(name);
  // A null is stored too, so a name that failed is not loaded again for the life of the manager.
  allList_.emplace(std::string(name), window);
  return window;
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
  const std::string templateName = "Win_" + std::string(winName);
  const nlohmann::json* tmpl = engine::Resources::LoadTemplate(std::string(LocalAssetMgr::basic_ui) + templateName);
  engine::GameObject* go = tmpl ? engine::InstantiateTemplate(*tmpl, nullptr, templateName, true) : nullptr;
  if (!go) {
    engine::Log::Error("无法获得窗口" + std::string(winName) + "资源！");
    return nullptr;
  }
  go->SetName(templateName);
  BaseWindow* window = go->GetComponent<BaseWindow>();
  // The component must be this window's own: another window's would be handed out under
  // this name.
  if (!window || window->WindowName() != winName) {
    engine::Log::Error("预制上没有挂对应的脚本:" + std::string(winName));
    return nullptr;
  }
  // The outcome of the check is not used here, so Create follows whatever it finds.
  CheckNeeds(templateName, *go, window->Needs());
  window->Create();
  WinSetParent(*window);
  return window;
}

void WindowMgr::WinSetParent(BaseWindow& window) {
  UIRootTwoD::Instance().SortWindow(&window.gameObject(), window.windowInfo().windowType);
}

MaskItemView* WindowMgr::GetMaskView(engine::GameObject* windowRoot) {
  MaskItemView* view = nullptr;
  for (const auto& m : maskItemViewList_) {
    // A view whose object is gone is passed over but stays in the list, so maskCount() still
    // counts it.
    if (m->State == UIMaskState::None && m->ItemGO()) {
      view = m.get();
      break;
    }
  }
  if (!view) {
    const nlohmann::json* tmpl = LocalAssetMgr::Load_UITemplate("WindowMask");
    engine::GameObject* go = tmpl ? engine::InstantiateTemplate(*tmpl, nullptr, "WindowMask", true) : nullptr;
    // Without the template there is no mask and nothing joins the list; callers have to expect
    // null.
    if (!go) return nullptr;
    maskItemViewList_.push_back(std::make_unique<MaskItemView>(go));
    view = maskItemViewList_.back().get();
  }
  view->SetData(windowRoot);
  return view;
}

}  // namespace lapyard
