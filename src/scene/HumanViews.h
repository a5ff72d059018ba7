#pragma once
// The current world's customers on screen: one pooled figure ("Human/Human0") per
// customer record, made when the record is created, freed when it is removed, and all of
// them rebuilt for the new world on a world change. Each figure takes the material of its
// record's look ("Human1".."Human3") and animates itself (HumanItemView).
//
//   HumanItemView* v = HumanViews::Instance().ViewOf(record);   // null: not shown

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/base/Random.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
struct Material;
}

namespace lapyard {

class HumanInfo;
class HumanItemView;

class HumanViews : public Singleton<HumanViews> {
 public:
  static constexpr int HUMAN_KINDS = 3;

  // "HumanViewRoot", the three materials, a view for each customer of the current world,
  // and the handlers.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // A view for each record of the current world's list.
  void InitHuman();
  // A free view (or a new figure) bound to the record; the record's own view when it
  // already has one.
  HumanItemView* CreateHumanView(HumanInfo* record);
  // Called by a view that lets its record go: out of the map and back among the free.
  void Release(HumanItemView* view);

  HumanItemView* ViewOf(const HumanInfo* record) const;
  // The material of a look (0..2); a look outside that range takes the first one.
  const std::shared_ptr<engine::Material>& MaterialOf(int skinID) const;
  // Seconds of standing until the next idle gesture, uniform in [2, 4]. The views draw from
  // their own generator: what is on screen must never shift the simulation's draws.
  float IdleWait();

  engine::GameObject* HumanViewRoot() const { return humanViewRoot_.get(); }
  const std::vector<HumanItemView*>& UseViewList() const { return UseViewList_; }
  const std::vector<HumanItemView*>& WaitViewList() const { return WaitViewList_; }

 private:
  friend class Singleton<HumanViews>;
  HumanViews() = default;

  void OnStationChange(const MsgArgs& args);
  void OnRemoveHumanInfo(const MsgArgs& args);
  void OnCurHumanInfoChange(const MsgArgs& args);

  engine::ObjectRef humanViewRoot_;
  std::vector<HumanItemView*> WaitViewList_;
  std::vector<HumanItemView*> UseViewList_;
  using ViewMap = std::unordered_map<const HumanInfo*, HumanItemView*>;
  ViewMap HumanUseViewDic_;
  // Nodes taken out of the map on release and put back in on the next bind, so that
  // customers coming and going allocate nothing.
  std::vector<ViewMap::node_type> spareNodes_;
  std::array<std::shared_ptr<engine::Material>, HUMAN_KINDS> MatList_;
  std::vector<HumanItemView*> scratch_;  // the copy a world change walks, kept for its capacity
  engine::Random random_{0x4875u};
  bool built_ = false;
};

}  // namespace lapyard
