#pragma once
// The super manager's and ultra mode's pages of the facilities window: what the mode does,
// the time a purchase adds, the time left, and the diamond button (saying "Free" for the
// first purchase). The two pages differ only in their mode, its tuning and its features.

#include <string_view>

#include "core/bus/MsgArgs.h"
#include "core/bus/SendType.h"
#include "ui/FacilityProxy.h"

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}

namespace lapyard {

struct JsonInfo;

class ModeProxy : public FacilityProxy {
 public:
  static constexpr std::string_view kBuySprite = "btnCollect";
  static constexpr std::string_view kLockSprite = "btnCollectLock";

  void Init() override;
  void OnOpen() override;
  void OnClose() override;

  void SetDes();
  void Refresh();

 protected:
  // The page's time label below the page ("imgTimeBG/txtTime").
  virtual std::string_view TimePath() const = 0;
  virtual SendType TimeChange() const = 0;
  virtual bool First() const = 0;
  virtual float TimeLeft() const = 0;
  virtual bool CanBuy() const = 0;
  virtual void TryBuy() = 0;
  // The diamond price, the free first time and a bought time, from the tuning.
  virtual float Cost(const JsonInfo& tuning) const = 0;
  virtual float AddTime(const JsonInfo& tuning, bool first) const = 0;
  // The feature lines, joined by line breaks, in the current language.
  virtual std::string Features(const JsonInfo& tuning) const = 0;

 private:
  void OnBtnDiamond();
  void OnSetDes(const MsgArgs& args);
  void OnRefresh(const MsgArgs& args);

  engine::Label* txtDes_ = nullptr;
  engine::Label* txtTip_ = nullptr;
  engine::Label* txtTime_ = nullptr;
  engine::Label* txtDiamond_ = nullptr;
  engine::Button* btnDiamond_ = nullptr;
  engine::UiImage* igmDiamond_ = nullptr;
  engine::GameObject* freeGO_ = nullptr;
  engine::GameObject* costGO_ = nullptr;
  // What the time label shows, in whole seconds, so a frame of the running mode formats
  // nothing when the second has not changed.
  int shownSeconds_ = -1;
};

class ManagerProxy : public ModeProxy {
 protected:
  std::string_view TimePath() const override { return "imgTimeBG/txtTime"; }
  SendType TimeChange() const override { return SendType::SuperMgrTimeChange; }
  bool First() const override;
  float TimeLeft() const override;
  bool CanBuy() const override;
  void TryBuy() override;
  float Cost(const JsonInfo& tuning) const override;
  float AddTime(const JsonInfo& tuning, bool first) const override;
  std::string Features(const JsonInfo& tuning) const override;
};

class UltraProxy : public ModeProxy {
 protected:
  std::string_view TimePath() const override { return "imgTime/txtTime"; }
  SendType TimeChange() const override { return SendType::UltraTimeChange; }
  bool First() const override;
  float TimeLeft() const override;
  bool CanBuy() const override;
  void TryBuy() override;
  float Cost(const JsonInfo& tuning) const override;
  float AddTime(const JsonInfo& tuning, bool first) const override;
  std::string Features(const JsonInfo& tuning) const override;
};

}  // namespace lapyard
