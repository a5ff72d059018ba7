#pragma once
// The 24 skins, the free one's cool-down and how a new one is drawn. A skin comes free
// every ten minutes (the cool-down runs in play and while the player is away), for 50
// diamonds at any time, or for a rewarded advert while the free one cools down. The first
// reward is always skin 14, the first five draw five different skins of a fixed eight, and
// later ones draw from all 24, levelling up a skin already owned.
//
//   Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::Diamond));
//   float percent = SkinMgr::Instance().GetSkinInfo(14)->GetFactor();

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "boosters/SkinInfo.h"
#include "core/base/Singleton.h"
#include "core/bus/MsgArgs.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

enum class CatchType : int32_t { Free = 0, Diamond = 1, AD = 2 };
std::string_view CatchTypeName(CatchType type);

class SkinMgr : public Singleton<SkinMgr> {
 public:
  static constexpr int SKIN_COUNT = 24;
  static constexpr float SKIN_COLD_TIME = 600.0f;
  static constexpr int RANDOM_COUNT = 5;
  static constexpr int DIAMOND_UNLOCK = 50;
  static constexpr int FIRST_SKIN = 14;
  static constexpr std::array<int, 8> randomList = {6, 7, 8, 9, 12, 15, 16, 17};
  static constexpr std::string_view GET_NEW_SKIN_TIME = "GET_NEW_SKIN_TIME";
  static constexpr std::string_view FIRST_GET_SKIN = "First_Get_Skin";
  static constexpr std::string_view HAS_CLICK_SKIN = "HAS_CLICK_SKIN";
  static constexpr std::string_view REWARD_COUNT = "RANDOM_SKIN_REWARD_COUNT";

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  // The per-frame step: the cool-down, in whole-second steps.
  void Update();

  // The showroom's root and the station's; shown in turn on OpenNewSkin and CloseNewSkin.
  // Either may be null (nothing to show or hide).
  void SetRoots(engine::GameObject* skinRoot, engine::GameObject* mainRoot);

  float GetNewTime() const { return m_getNewTime; }
  // Kept in [0, 600]; reaching below 0 posts NewSkinReady. Stored, then posts
  // GetNewSkinTimeChange [the kept value].
  void SetGetNewTime(float value);
  bool IsNewSkinReady() const { return m_getNewTime <= 0; }
  bool IsEnoughDiamond() const;

  // count levels on the skin at index; null (and the error log) for an index outside 0..23.
  SkinInfo* AddNewSkin(int index, int count);
  // The whole draw of a new skin obtained this way (the handler of AddNewSkin). A free one
  // is refused while the cool-down runs, a diamond one without 50 diamonds.
  void AddNewSkin(CatchType type);
  // Asks for the NewSkin advert; a skin is drawn once it has been watched.
  void WatchNewSkinAD();
  // The advert's completion.
  void Reward();

  // Owned skins, in index order.
  std::vector<const SkinInfo*> GetUnlockNewSkinList() const;
  int UnlockCount() const;
  // The world on screen has fewer cars than there are owned skins.
  bool IsShowSkinTip() const;

  // null outside 0..23.
  SkinInfo* GetSkinInfo(int index) const;
  const SkinInfo* TempSkinInfo() const { return tempSkinInfo; }
  CatchType LastCatchType() const { return catchType; }
  size_t RandomPoolSize() const { return randomSkinList.size(); }

  bool FirstGetSkin() const { return m_firstGetSkin; }
  void SetFirstGetSkin(bool value);
  bool HasClickSkin() const { return m_hasClickSkin; }
  void SetHasClickSkin(bool value);
  int RewardCount() const { return m_rewardCount; }
  void SetRewardCount(int value);

  double costDiamondNum = DIAMOND_UNLOCK;

 private:
  friend class Singleton<SkinMgr>;
  SkinMgr() = default;

  void InitList();
  void ShowShowroom(bool showroom);

  void OnAddNewSkin(const MsgArgs& args);
  void OnWatchNewSkinAD(const MsgArgs& args);
  void OnAddSignSkin(const MsgArgs& args);
  void OnNewSkinChange(const MsgArgs& args);
  void OnOpenNewSkin(const MsgArgs& args);
  void OnCloseNewSkin(const MsgArgs& args);
  void OnResetSkinCamera(const MsgArgs& args);
  void OnRefreshOfflineTime(const MsgArgs& args);

  std::vector<std::unique_ptr<SkinInfo>> skinInfoList;
  std::vector<SkinInfo*> randomSkinList;
  CatchType catchType = CatchType::Free;
  const SkinInfo* tempSkinInfo = nullptr;
  float curTime = 0;
  float m_getNewTime = 0;
  bool m_firstGetSkin = true;
  bool m_hasClickSkin = false;
  int m_rewardCount = 0;
  engine::ObjectRef skinRootGO, mainRootGO;
};

}  // namespace lapyard
