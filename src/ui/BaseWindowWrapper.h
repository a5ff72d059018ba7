#pragma once
// The base of a concrete window T, which declares
//   static constexpr std::string_view kName = "SpinWindow";   // its class name
//   static constexpr ChildNeed kNeeds[] = {...};               // or a std::array, may be empty
// Instance() hands the window out before it opens, so a caller can give it its data:
//   if (SpinWindow* w = SpinWindow::Instance()) w->SetData(...);
//   WindowMgr::Instance().OpenWindow<SpinWindow>();
// It loads the window hidden on first use, and is null when the template is missing.

#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

namespace lapyard {

template <class T>
class BaseWindowWrapper : public BaseWindow {
 public:
  static T* Instance() {
    if (!instance_) instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(T::kName));
    return instance_;
  }

  std::string_view WindowName() const override { return T::kName; }
  std::span<const ChildNeed> Needs() const override { return T::kNeeds; }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace lapyard
