#pragma once
// Opens and closes the game's windows by name (a window's name is its class name). A window
// is loaded from "ui/Win_" + name the first time it is asked for and kept for the process.
//
//   WindowMgr::Instance().OpenWindow<SpinWindow>();
//   if (SpinWindow* w = SpinWindow::Instance()) w->SetData(...);   // null: no template
//
// A name without a template logs one error per request and the request does nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "ui/BaseWindow.h"
#include "ui/MaskItemView.h"

namespace lapyard {

class WindowMgr : public Singleton<WindowMgr> {
 public:
  template <class T>
  void OpenWindow() {
    OpenWindow(T::kName);
  }
  template <class T>
  void CloseWindow() {
    CloseWindow(T::kName);
  }
  // Closes the other windows of its group first, then opens it on top of its layer. An
  // open window stays as it is.
  void OpenWindow(std::string_view name);
  void CloseWindow(std::string_view winName);
  // Every open window of the group, each with its close animation.
  void CloseGroupWindow(int group);

  // The loaded window, loading it (hidden) when it never was; null when it cannot be.
  BaseWindow* GetWindow(std::string_view name);
  BaseWindow* InstantiateWin(std::string_view winName);
  // Into the UI root's layer of its window type.
  void WinSetParent(BaseWindow& window);
  // A free shared mask, placed under the window (made when none is free).
  MaskItemView* GetMaskView(engine::GameObject* windowRoot);

  // Names of the windows opened and not closed since, in opening order.
  const std::vector<std::string>& openList() const { return openList_; }
  bool IsOpen(std::string_view name) const;
  size_t maskCount() const { return maskItemViewList_.size(); }

 private:
  friend class Singleton<WindowMgr>;
  WindowMgr();

  std::map<std::string, BaseWindow*, std::less<>> allList_;  // null: the load failed
  std::vector<std::string> openList_;
  std::vector<std::unique_ptr<MaskItemView>> maskItemViewList_;
};

}  // namespace lapyard
