#pragma once
// The upper half of the HUD ("Root/TopPanel" of the main window): the gold and diamond
// balances, the level caption with its experience bar (or the level-up button once a
// level-up can be collected), the settings button, and the spin and new-skin buttons that
// slide in when their tutorial steps come. It flies the small tips across the station (a
// customer boarding a car, a refit changing) and the experience sparks into the bar.
//
// The panel is a rectangle one phone screen tall (1334 units) hanging from the top of the
// screen, its pivot at the top centre. The side buttons are anchored at its centre, so
// their slide positions (X from the middle of the screen, Y up from 667 units below the
// top) put them at the same place below the head on every device shape; the tips are
// anchored at its pivot, so their anchored positions are points of the panel's own space
// and the refit tip starts at the top of the screen, under the head. Its handlers and
// button connections exist only while the main window is open.

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/BonusPanelProxy.h"
#include "ui/BonusTimeProxy.h"
#include "ui/BoostPanelProxy.h"
#include "ui/ChildNeeds.h"
#include "ui/NewSkinProxy.h"

namespace lapyard {

class OrderProxy;
class TeachInfo;

class TopPanelProxy : public engine::Component {
 public:
  static constexpr float showPos = 307.0f;
  static constexpr float hidePos = 500.0f;
  static constexpr float showSpinPos = -310.0f;
  static constexpr float hideSpinPos = -450.0f;
  static constexpr float spinUpPos = 350.0f;
  static constexpr float spinDownPos = 145.0f;
  static constexpr float SLIDE_TIME = 0.65f;
  static constexpr float SPIN_MOVE_TIME = 0.25f;
  static constexpr float FILL_TIME = 0.2f;
  static constexpr float TIP_SCALE_TIME = 0.1f;
  static constexpr float EXP_FLY_TIME = 0.65f;
  // Coins of a collected reward: how many, each one's flight, and the gap between two.
  static constexpr int COIN_COUNT = 6;
  static constexpr float COIN_FLY_TIME = 0.55f;
  static constexpr float COIN_GAP = 0.06f;
  // Coins of a lap: a pair from where it was paid. A full lot pays laps faster than they
  // land, so past a handful in the air a lap sends none (its amount still rises on screen).
  static constexpr int LAP_COIN_COUNT = 2;
  static constexpr int MAX_COINS_IN_FLIGHT = 8;
  static constexpr int CHEAT_COUNT = 5;
  // Seconds within which the next tap on the level caption still counts towards CHEAT_COUNT.
  static constexpr double CHEAT_TAP_GAP = 1.5;
  // Boarding tips in flight at once. A full lot sends two dozen cars in one wave; a handful
  // of icons already reads as "they are boarding", and a bounded number of pooled nodes,
  // made when the panel is built, keeps steady play free of allocations.
  static constexpr int MAX_DRIVE_TIPS = 6;
  // Sparks made in advance: one flies per lap while the experience bonus runs.
  static constexpr int SPARKS_READY = 4;

  // What the code finds below the panel; the window template test holds the shipped
  // template to it.
  static constexpr std::array<ChildNeed, 31> kNeeds = {{
      Need<engine::RectTransform>("", "RectTransform"),
      Need<engine::Button>("Head/btnSetting", "Button"),
      Need<engine::UiImage>("Head/btnSetting", "Image"),
      Need<engine::Animator>("Head/btnSetting", "Animator"),
      Need<engine::Button>("Head/btnLevel", "Button"),
      Need<engine::Label>("Head/btnLevel/txtUp", "Label"),
      Need<engine::Button>("Head/bottomGold/txtGold", "Button"),
      Need<engine::Label>("Head/bottomGold/txtGold", "Label"),
      Need<engine::Label>("Head/bottomDiamond/txtSuper", "Label"),
      Need<engine::Button>("btnSpin", "Button"),
      Need<engine::RectTransform>("btnSpin/hand", "RectTransform"),
      Need<engine::Button>("btnNewCar", "Button"),
      Need<engine::RectTransform>("btnNewCar/hand", "RectTransform"),
      Need<engine::RectTransform>("Head/levelProgress", "RectTransform"),
      Need<engine::Label>("Head/levelProgress/txtLevel", "Label"),
      Need<engine::Animator>("Head/levelProgress/imgBG", "Animator"),
      Need<engine::RectTransform>("Head/levelProgress/imgBG", "RectTransform"),
      Need<engine::UiImage>("Head/levelProgress/imgBG/imgFill", "Image"),
      Need<engine::RectTransform>("Order", "RectTransform"),
      Need<engine::RectTransform>("Bonus", "RectTransform"),
      Need<engine::RectTransform>("Boost", "RectTransform"),
      Need<BonusPanelProxy>("Bonus", "BonusPanelProxy"),
      Need<BoostPanelProxy>("Boost", "BoostPanelProxy"),
      Need<BonusTimeProxy>("BonusTime", "BonusTimeProxy"),
      Need<engine::RectTransform>("btnSpin", "RectTransform"),
      Need<engine::RectTransform>("btnNewCar", "RectTransform"),
      Need<NewSkinProxy>("btnNewCar", "NewSkinProxy"),
      Need<engine::Animator>("btnNewCar", "Animator"),
      Need<engine::Label>("btnNewCar/txtTime", "Label"),
      Need<engine::RectTransform>("Head/bottomGold/txtGold", "RectTransform"),
      Need<engine::Button>("Head/levelProgress", "Button"),
  }};


  void Init();
  void OnOpen();
  void OnClose();

  // The gold balance, where flying coins land.
  engine::RectTransform* CurGoldRT() const { return curGoldRT_; }
  // A collected reward's coins fly from a canvas point into the gold balance, one after
  // another, in the tap-effect layer (TopPanelFly.cpp).
  void FlyCoins(glm::vec2 canvasFrom);
  // A lap's coins fly from its point of the station into the gold balance.
  void FlyLapCoins(const glm::vec3& station);
  size_t coinsInFlight() const { return coins_.size(); }
  int ClickCount() const { return m_clickCount; }
  // Above 4 it opens the developer window and starts again from 0.
  void SetClickCount(int count);

  // Tips in flight, for the tests and the console.
  size_t tipCount() const { return tips_.size(); }
  bool fillTweening() const { return expTW.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  struct Tip {
    engine::ObjectRef object;
    engine::Sequence seq;
    bool drive = false;
  };

  // Displays.
  void Refresh();
  void RefreshBtn();
  void SetGold();
  void SetSuper();
  void SetLevel();
  void SetExp();
  void SetLevelActive(bool isCanUpgrade);
  void SetSettingIcon();
  void CheckSignAnim();
  bool SpinShown() const;
  bool SignStepDone() const;
  bool SkinShown() const;

  // Buttons.
  void OnBtnLevelClick();
  void OnBtnSetClick();
  void OnBtnGoldClick();
  void OnBtnCaptionClick();
  void OnBtnSpinClick();

  // The tutorial.
  void ShowTeach(const TeachInfo& step);
  bool ShowBtn(const TeachInfo& step, TeachInfo* teach, engine::RectTransform* rt, float from, float to);
  void ShowPendingSteps();

  // Tips and sparks (TopPanelFly.cpp).
  void CreateUITip(glm::vec2 spawnPos, const glm::vec3& endPoint, std::string_view iconDes, float totalTime,
                   std::string_view imgName);
  void FinishTip(engine::GameObject* tip);
  static void Forget(std::vector<Tip>& list, engine::GameObject* object);
  void ClearTip();
  void FillPool(std::string_view folder, std::string_view name, int count);
  void CreateExpEffect(const glm::vec3& station);
  void FinishSpark(engine::GameObject* spark);
  void FinishCoin(engine::GameObject* coin);
  void FlyCoinsFrom(glm::vec2 start, int count);
  static void OnLapCoins(glm::vec3 station);
  static inline TopPanelProxy* lapCoins_ = nullptr;  // the panel the laps' coins fly to

  void OnGradeChange(const MsgArgs& args);
  void OnDiamondChange(const MsgArgs& args);
  void OnGoldChange(const MsgArgs& args);
  void OnCanGradeUp(const MsgArgs& args);
  void OnExpChange(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnCanShowTeach(const MsgArgs& args);
  void OnMoveBoostRoot(const MsgArgs& args);
  void OnCreateRefitTip(const MsgArgs& args);
  void OnCreateDriveTip(const MsgArgs& args);
  void OnCreateExpEffect(const MsgArgs& args);
  void OnBtnNewCarClick(const MsgArgs& args);
  void OnSignChange(const MsgArgs& args);
  void OnLangChange(const MsgArgs& args);
  void Connect(bool on);

  engine::RectTransform* rt = nullptr;
  engine::Animator* newSignAnim = nullptr;
  engine::UiImage* imgSetting = nullptr;
  engine::Button* btnSetting = nullptr;
  engine::Button* btnLevel = nullptr;
  engine::Button* btnGold = nullptr;
  engine::Button* btnCaption = nullptr;
  engine::Button* btnSpin = nullptr;
  engine::Label* txtGold = nullptr;
  engine::Label* txtSuper = nullptr;
  engine::Label* txtLevel = nullptr;
  engine::Label* txtUp = nullptr;
  engine::RectTransform* spinRT = nullptr;
  engine::RectTransform* curGoldRT_ = nullptr;
  engine::RectTransform* fingerSpinRT = nullptr;
  engine::RectTransform* fingerSkinRT = nullptr;
  engine::RectTransform* levelRT = nullptr;
  engine::UiImage* imgFill = nullptr;
  engine::Animator* expAnim = nullptr;
  engine::RectTransform* expSliderRT = nullptr;
  engine::RectTransform* skinRT = nullptr;
  engine::RectTransform* clickRoot = nullptr;
  OrderProxy* orderProxy_ = nullptr;
  BonusPanelProxy* bonusPanel = nullptr;
  BoostPanelProxy* boostPanel = nullptr;
  BonusTimeProxy* bonusTimes = nullptr;

  TeachInfo* teachSkin = nullptr;
  TeachInfo* teachSpin = nullptr;
  NewSkinProxy* newSkin_ = nullptr;
  bool isSkipFillAnim = true;
  engine::Tween expTW;
  engine::Tween spinMoveTW;
  engine::Tween skinSlideTW;
  engine::Tween spinSlideTW;
  std::vector<Tip> tips_;
  std::vector<Tip> sparks_;
  std::vector<Tip> coins_;
  int m_clickCount = 0;
  double lastCaptionTap_ = 0;
};

}  // namespace lapyard
