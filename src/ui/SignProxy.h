#pragma once
// The sign-in page of the settings window ("Root/proxyRoot/SignRoot"): the seven days, each
// with its reward, and either the two collect buttons (once, or twice after an advert) or
// the countdown to the next day. Driven by the settings window: Init once, OnOpen and
// OnClose with the window, OnUpdate every frame while it is open.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/ChildNeeds.h"

namespace lapyard {

class SignInfo;

// One day of the page.
class SignItemView {
 public:
  explicit SignItemView(engine::GameObject* item);
  void SetData(SignInfo* info);
  void Refresh();
  void ClearData();
  bool IsCanSigned() const;
  SignInfo* signInfo() const { return info_; }

 private:
  engine::GameObject* item_ = nullptr;
  engine::RectTransform* imgTitle_ = nullptr;
  engine::UiImage* plate_ = nullptr;
  engine::GameObject* imgSigned_ = nullptr;
  engine::RectTransform* iconRT_ = nullptr;
  engine::UiImage* imgIcon_ = nullptr;
  engine::GameObject* imgLight_ = nullptr;
  engine::Label* txtDay_ = nullptr;
  engine::Label* txtCount_ = nullptr;
  SignInfo* info_ = nullptr;
};

class SignProxy : public engine::Component {
 public:
  static constexpr std::string_view kItemTemplate = "Root/proxyRoot/SignRoot/Days/item";
  // Below the page.
  static constexpr std::array<ChildNeed, 12> kNeeds = {
      Need<engine::RectTransform>("Days", "RectTransform"),
      Need<engine::UiImage>("Days/item/imgTitle", "Image"),
      Need<engine::RectTransform>("Days/item/imgTitle/imgSigned", "RectTransform"),
      Need<engine::UiImage>("Days/item/imgTitle/imgIcon", "Image"),
      Need<engine::RectTransform>("Days/item/imgTitle/imgBG/imgLight", "RectTransform"),
      Need<engine::Label>("Days/item/imgTitle/txtDay", "Label"),
      Need<engine::Label>("Days/item/imgTitle/txtCount", "Label"),
      Need<engine::RectTransform>("Collect", "RectTransform"),
      Need<engine::Button>("Collect/btnCollect", "Button"),
      Need<engine::Button>("Collect/btnCollectDouble", "Button"),
      Need<engine::RectTransform>("Tips", "RectTransform"),
      Need<engine::Label>("Tips/imgTimeBG/txtTime", "Label"),
  };

  void Init();
  void OnOpen();
  void OnClose();
  void OnUpdate();

  void OnDestroy() override;

  size_t ViewCount() const { return signProxyList.size(); }
  SignItemView* CanSignView() const { return canSignView; }

 private:
  void RefreshList();
  void Refresh();
  static std::string FormatSecondsToMidnight();
  void OnBtnCollect();
  void OnBtnCollectDouble();
  void OnRefresh(const MsgArgs& args);
  void OnNewSignDayTimeChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);

  std::vector<std::unique_ptr<SignItemView>> signProxyList;
  engine::GameObject* transListParent = nullptr;
  engine::GameObject* collectGO = nullptr;
  engine::GameObject* tipGO = nullptr;
  engine::Label* txtTime = nullptr;
  engine::Button* btnCollect = nullptr;
  engine::Button* btnCollectDouble = nullptr;
  engine::UiImage* imgDouble = nullptr;
  SignItemView* canSignView = nullptr;
};

}  // namespace lapyard
