#pragma once
// Every customer of every world: the pool of records, each world's list of customers in
// use, the order in which those who reached the waiting area leave (first in, first out),
// the queue on the enter path, boarding, and the walking speed. Only the current world's
// customers are created and moved; the others keep their places until it is current again.
//
//   int inside = HumanMgr::Instance().GetWaitHuamnCount(world);   // waiting for a car
//   for (HumanInfo* h : *HumanMgr::Instance().GetCurrentInfoList()) draw(h);

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"
#include "station/HumanInfo.h"

namespace lapyard {

class HumanMgr : public Singleton<HumanMgr> {
 public:
  static constexpr float MOVE_END_TIME = HumanInfo::MOVE_END_TIME;
  static constexpr int INIT_HUAMN_COUNT = 4;
  // The gap between two queuing customers, in progress.
  static constexpr float QUEUE_GAP = 0.5f;
  // Records a world's lists are made ready for.
  static constexpr size_t kListRoom = 128;

  // Four head starts, the handlers, and the answers the worlds ask for.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() { SetHumanSpeed(); }
  // The walking step of the current world's customers, in list order.
  void Update();

  // A record from the pool (or a new one), already counted as in use.
  HumanInfo* CreateHumanInfo();
  void CreateEnterHuman(WorldId worldID, float initIndex);
  // The customer who reached the waiting area first walks out.
  void CreateOuterHuman(WorldId worldID);
  void AddOuterHuman(WorldId worldID, HumanInfo* human);
  void RemoveOuterHuman(WorldId worldID, HumanInfo* human);
  // Who walks to the end of the enter path and where the others queue.
  void RefreshEnterHuman(WorldId worldID);
  // Customers walking or inside ahead of the others, each group in its order.
  void SortHumanList(WorldId worldID);
  void SetHumanSpeed();
  // Called by a record's ClearData: out of its world's list and back into the pool.
  void ReleaseHumanInfo(HumanInfo* human);

  int EnterHumanCount(WorldId worldID) const;
  int GetWaitHuamnCount(WorldId worldID) const;
  int GetQueueCount(WorldId worldID) const;
  float GetMaxHumanCount(WorldId worldID) const;
  std::string GetCurHumanCountDes() const;
  float GetVipProb(WorldId worldID) const;
  // Null for an index that is not a world, and before Init.
  std::vector<HumanInfo*>* GetHumanInfoList(WorldId worldID);
  std::vector<HumanInfo*>* GetCurrentInfoList();
  // The world's leave order, head first; empty for an index that is not a world.
  const std::vector<HumanInfo*>& GetWaitOuterList(WorldId worldID) const;
  // Records in use in all worlds, and records in the pool.
  size_t UseCount() const { return UseHumanInfoList.size(); }
  size_t FreeCount() const { return WaitHumanInfoList.size(); }
  // Customers who walked out to the end of the outer path since start-up.
  int64_t ServedCount() const { return servedCount_; }

  engine::GameObject* HumanInfoRoot() const { return humanInfoRoot_.get(); }

  int InitHumanCount = INIT_HUAMN_COUNT;
  float moveSpeed = 1.5f;
  float HumanSpeed = 1;

 private:
  friend class Singleton<HumanMgr>;
  friend class HumanInfo;
  HumanMgr();

  void OnCreateHuman(const MsgArgs& args);
  void OnHumanDrive(const MsgArgs& args);
  void OnRemoveHumanInfo(const MsgArgs& args);
  void OnRefreshHumanQueue(const MsgArgs& args);
  void OnRefreshOuterHuman(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnBottomDataChange(const MsgArgs& args);
  void OnBonusTimeChange(const MsgArgs& args);
  void OnClickTimeChange(const MsgArgs& args);

  // A record put back after it was given no path: it never joined a list nor was shown.
  void DropHumanInfo(HumanInfo* human);
  bool IsWorld(WorldId worldID) const { return built_ && worldID >= 0 && worldID < kWorldCount; }
  // Room inside the world's waiting area; no car of the world pulling out of its space.
  bool HasRoomInside(WorldId worldID) const;
  bool NoCarPullingOut(WorldId worldID) const;

  std::array<std::vector<HumanInfo*>, kWorldCount> humanInfoDic;
  std::array<std::vector<HumanInfo*>, kWorldCount> WaitOuterHumanDic;
  std::vector<HumanInfo*> WaitHumanInfoList;
  std::vector<HumanInfo*> UseHumanInfoList;
  std::vector<std::unique_ptr<HumanInfo>> owned_;
  engine::ObjectRef humanInfoRoot_;
  int64_t servedCount_ = 0;
  bool built_ = false;
};

}  // namespace lapyard
